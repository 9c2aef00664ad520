/*
 * Checks that the program's clock can be replaced for a while, by a FixedTime in a scope or by a
 * function given to SetSource, and then runs on system time again.
 */
#include "platform/rtl/system/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

TEST(Clock, AFixedTimeHoldsWhileItLivesAndNestedOnesUnwind) {
  const system_clock::time_point first = sys_days{2000y / 1 / 1};
  const system_clock::time_point second = sys_days{2024y / 2 / 29} + 12h;
  {
    const rtl_clock::FixedTime outer(first);
    EXPECT_EQ(rtl_clock::Now(), first);
    {
      const rtl_clock::FixedTime inner(second);
      EXPECT_EQ(rtl_clock::Now(), second);
    }
    EXPECT_EQ(rtl_clock::Now(), first);
  }
  const auto now = rtl_clock::Now();
  EXPECT_LT(abs(now - system_clock::now()), minutes(1));
}

TEST(Clock, AnEmptySourceRestoresTheSystemClock) {
  int asked = 0;
  const auto previous = rtl_clock::SetSource([&asked] {
    ++asked;
    return system_clock::time_point{};
  });
  EXPECT_EQ(rtl_clock::Now(), system_clock::time_point{});
  EXPECT_EQ(asked, 1);
  rtl_clock::SetSource(previous);
  EXPECT_GT(rtl_clock::Now(), system_clock::time_point{} + years(50));
  // The count stays at one, so the replaced function, which refers to a local variable, is no
  // longer called.
  EXPECT_EQ(asked, 1);
}

}  // namespace
