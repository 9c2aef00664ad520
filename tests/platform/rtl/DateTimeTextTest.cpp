/*
 * Checks that date and time patterns are filled in from a std::tm, with quoted text copied
 * unchanged, and that the default regional patterns are Czech.
 */
#include "platform/rtl/text/DateTimeText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeText, PatternsWriteTheirFieldsAndLeaveTheRestAsItStands) {
  std::tm time{};
  // std::tm counts years from 1900 and months from zero, so a month of 2 is March.
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 4;
  time.tm_sec = 9;
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"d.M.yyyy", "5.3.2024"},
      {"dd.MM.yyyy", "05.03.2024"},
      {"H:mm:ss", "7:04:09"},
      {"HH:mm:ss", "07:04:09"},
      {"M/d/yy", "3/5/24"},
      {"yyyy-MM-dd'T'HH:mm", "2024-03-05T07:04"},
      {"h 'hod.' m", "7 hod. 4"},
      {"'nedokončeno", "nedokončeno"},
      {"", ""},
  };
  // The cases include a quote left open, which runs to the end of the pattern.
  for (const auto& [pattern, text] : cases) EXPECT_EQ(DateTimeText(pattern, time), text) << pattern;
}

TEST(DateTimeText, TheRegionalPatternsAreTheCzechOnesUntilSet) {
  const TDateTimeFormats czech;
  EXPECT_STREQ(czech.ShortDate, "d.M.yyyy");
  EXPECT_STREQ(czech.LongTime, "H:mm:ss");
}

}  // namespace
