/*
 * Checks that installing the form creates no window, that the first BeginItems does, and that a
 * second install and run reuse it. Windows are counted among the application's top-level widgets
 * by object name. The window installed beforehand is set aside at the start and put back at the
 * end, since KatastrEvalWindow() serves the whole process.
 */
#include "appraisal/identification/forms/KatastrEval.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QWidget*> VerificationWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "FKatastrEval") windows.push_back(window);
  return windows;
}

// The program starts without the verification window; the first verification makes it, and
// every later one talks through the same window.
TEST(KatastrEvalOnDemand, TheWindowIsMadeWhenAVerificationFirstNeedsItAndOnlyOnce) {
  TKatastrEvalWindow* previous = InstallKatastrEvalWindow(nullptr);
  const std::size_t before = VerificationWindows().size();
  InstallKatastrEvalForm();
  EXPECT_EQ(VerificationWindows().size(), before) << "installing makes no window";

  KatastrEvalWindow().BeginItems(2);
  const std::vector<QWidget*> made = VerificationWindows();
  ASSERT_GE(made.size(), 1u);
  // A window made earlier in the same process may already be counted, so the run adds one or none.
  EXPECT_LE(made.size(), before + 1);
  QWidget* shown = nullptr;
  for (QWidget* window : made)
    if (window->isVisible()) shown = window;
  ASSERT_NE(shown, nullptr) << "the verification shows its window";
  KatastrEvalWindow().SetItemNumber(2);
  EXPECT_EQ(KatastrEvalWindow().PromptParcelChoice(), -1);

  InstallKatastrEvalForm();
  KatastrEvalWindow().BeginItems(1);
  EXPECT_EQ(VerificationWindows(), made) << "no second window";
  EXPECT_TRUE(shown->isVisible());
  KatastrEvalWindow().EndItems();
  EXPECT_FALSE(shown->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  InstallKatastrEvalWindow(previous);
}

}  // namespace
