/*
 * Checks the helpers that turn text and the clock into names fit for files. One replaces slashes
 * and hyphens in place, one writes the current local time as digits, and one cuts an outside name
 * down to its last part or answers a given fallback.
 */
#include "appraisal/document/common/FileNameText.h"

#include "platform/rtl/system/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

// The moment of a local date and time.
rtl_clock::TimePoint Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value makes mktime decide by itself whether daylight saving time applied at that
  // moment.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(FileNameTextTest, SlashesAndHyphensBecomeUnderscores) {
  AnsiString text = "V-123/2024-7 a\\b.c";
  // The result counts the characters examined, here all 18, not the three replaced.
  EXPECT_EQ(SanitizeFileNameChars(text), 18u);
  EXPECT_EQ(text, "V_123_2024_7 a\\b.c");

  char buffer[] = "1/2-3/4";
  EXPECT_EQ(SanitizeFileNameChars(buffer, 3), 3u);
  EXPECT_STREQ(buffer, "1_2-3/4") << "only the given length is examined";
  EXPECT_EQ(SanitizeFileNameChars(nullptr, 5), 0u);
}

TEST(FileNameTextTest, TimestampIsFourteenDigitsOfLocalTime) {
  {
    const rtl_clock::FixedTime time(Local(2024, 1, 5, 9, 7, 3));
    EXPECT_EQ(TimestampString(), "20240105090703");
  }
  // The first fixed time ended with its block, so just this one is in force here.
  const rtl_clock::FixedTime time(Local(2023, 12, 31, 23, 59, 59));
  EXPECT_EQ(TimestampString(), "20231231235959");
}

}  // namespace

namespace {

TEST(BareFileNameTest, OutsideNamesBecomeBareSafeNames) {
  // The fallback is the answer when nothing usable is left, as for "..", the empty name and
  // "dir/".
  const struct {
    const char* outside;
    const char* bare;
  } cases[] = {
      {"foto.jpg", "foto.jpg"},       {"../../etc/passwd", "passwd"}, {"C:\\temp\\dum.png", "dum.png"},
      {"..", "foto.jpg"},             {"", "foto.jpg"},               {"a<b>:c\"d|e?f*.jpg", "abcdef.jpg"},
      {" .skryty.jpg. ", "skryty.jpg"}, {"x\ny\x01.jpg", "xy.jpg"},    {"dir/", "foto.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(BareFileName(c.outside, "foto.jpg"), c.bare) << c.outside;
}

}  // namespace
