/*
 * Checks how the valuation year is taken from a date text, with the clock as fallback, and that
 * clearing the main reporter reaches the installed callback.
 */
#include "program/startup/ApplicationServices.h"

#include "platform/rtl/system/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationServicesTest, ValuationYearFromTheDateOrToday) {
  // 15 June 2031, noon UTC.
  const rtl_clock::FixedTime now(std::chrono::system_clock::time_point(std::chrono::seconds(1939291200)));
  struct YearCase {
    const char* date;
    int year;
  };
  // A date that cannot exist, such as 31.2.2024, counts as no date and gives the fixed clock's
  // 2031, not its own 2024.
  const YearCase cases[] = {{"1.2.2024", 2024}, {"31. 12. 1999", 1999}, {"1/5/2019", 2019},
                            {"", 2031},         {"31.2.2024", 2031},    {"zítra", 2031}};
  for (const YearCase& c : cases) EXPECT_EQ(ValuationYearOfDate(c.date), c.year) << c.date;
  EXPECT_EQ(ValuationYearOf(nullptr), 2031);
}

TEST(ApplicationServicesTest, ClearMainReporterCallsWhatTheMainWindowInstalled) {
  ClearMainReporter();
  int cleared = 0;
  // The callback captures a local counter, so the previous one must be put back before the test
  // ends.
  const auto previous = SetMainReporterClear([&] { ++cleared; });
  ClearMainReporter();
  EXPECT_EQ(cleared, 1);
  SetMainReporterClear(previous);
}

}  // namespace
