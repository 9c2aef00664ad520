// The program ends at once, after the recovery copies were written (the session's end, a save that
// ran out of memory), with the code it was given. Before, it freed the controls' configuration,
// a static object, and the end aborted with "double free or corruption".
#include "program/mainwindow/window/ProcessEnd.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessEndTest, TheProgramEndsWithTheCodeItWasGiven) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int code : {1, 143}) {
    SCOPED_TRACE(code);
    EXPECT_EXIT(
        {
          SetProcessEndAction({});
          EndProcess(code);
        },
        testing::ExitedWithCode(code), "");
  }
}

}  // namespace
