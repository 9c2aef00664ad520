#pragma once

#include "platform/rtl/registry/Registry.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

// The library as the build made it, bound as the program binds it, with a registry and an
// engine runtime of the test's own.
class BuiltWebDeskFixture : public testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir.File("registry"));
    TWebDeskEnvironment environment;
    environment.libraryPath = WEBDESK_BUILT;
    environment.runtimePath = dir.Write("runtime/QtWebEngineProcess", "");
    previous = SetWebDeskEnvironment(environment);
  }
  void TearDown() override {
    SetWebDeskEnvironment(previous);
    SetRegistryFolder("");
  }

  TempDir dir;
  MessageSink messages;
  TWebDeskEnvironment previous;
};
