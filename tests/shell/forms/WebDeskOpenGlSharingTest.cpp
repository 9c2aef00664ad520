/*
 * Checks that ShareOpenGLContextsForWebDesk leaves Qt's context sharing attribute on when the
 * browser's library file exists and off when it does not. The parameter decides whether SetUp
 * writes that file, and the same value is the expected attribute.
 */
#include "platform/webdesk/WebDeskEnvironment.h"
#include "shell/forms/ProgramStartup.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The browser's library beside the program, or none; the program's attribute as it was before
// and the environment are given back afterwards.
class WebDeskOpenGlSharingTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    TWebDeskEnvironment environment;
    environment.libraryPath = dir_.File("libwebdesk.so");
    if (GetParam()) dir_.Write("libwebdesk.so", "library");
    previous_ = SetWebDeskEnvironment(environment);
    // Starting from false means that in the true case the attribute can only come from the call
    // under test.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
  }
  void TearDown() override {
    SetWebDeskEnvironment(previous_);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, attribute_);
  }

  TempDir dir_;
  TWebDeskEnvironment previous_;
  // Initialised while the fixture is constructed, before SetUp clears the attribute, so it holds
  // the earlier value.
  bool attribute_ = QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
};

TEST_P(WebDeskOpenGlSharingTest, ContextsAreSharedExactlyWhenTheBrowserIsThere) {
  ShareOpenGLContextsForWebDesk();
  EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts), GetParam());
}

INSTANTIATE_TEST_SUITE_P(LibraryBesideTheProgram, WebDeskOpenGlSharingTest, ::testing::Bool());

}  // namespace
