/*
 * Decides whether a text is a date by trying two grammars in turn, day first with dots and year
 * first with hyphens. Each attempt starts its own DateCursor at the beginning of the text, takes
 * the date, checks it against the calendar, takes an optional time and accepts only if nothing is
 * left over. Steps that fail may already have moved the cursor, so an attempt is abandoned instead
 * of resumed.
 */
#include "RuianDate.h"

#include "platform/rtl/text/AsciiDigit.h"

namespace {

// Reads the text from left to right; every step either takes what it expects or fails.
class DateCursor {
 public:
  explicit DateCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  bool Next(char c) const { return at_ < text_.size() && text_[at_] == c; }

  bool Take(char c) {
    if (!Next(c)) return false;
    ++at_;
    return true;
  }

  // Between fewest and most digits.
  bool Number(unsigned fewest, unsigned most, unsigned& value) {
    // Digits beyond the most allowed stay in the text for the next step to reject: with a limit of
    // two, "123." gives 12 and the dot is then missing. The largest limit used here is nine
    // digits, which fits a 32-bit unsigned.
    value = 0;
    unsigned count = 0;
    while (count < most && at_ < text_.size() && IsDigit(text_[at_])) {
      value = value * 10 + unsigned(text_[at_++] - '0');
      ++count;
    }
    return count >= fewest;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsDay(unsigned year, unsigned month, unsigned day) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes the table below.
  if (year == 0 || month < 1 || month > 12 || day < 1) return false;
  // February gains a day in leap years: 29 passes for 2000 and 2024 but not for 1900.
  return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// "H:MM" or "H:MM:SS"; with twoDigitHour the hour has two digits, and seconds may carry a
// fraction.
bool TakeTime(DateCursor& cursor, bool twoDigitHour) {
  unsigned hour = 0, minute = 0, second = 0;
  if (!cursor.Number(twoDigitHour ? 2 : 1, 2, hour) || !cursor.Take(':') || !cursor.Number(2, 2, minute)) return false;
  // Seconds may be absent, but once the colon is taken two digits must follow.
  if (cursor.Take(':') && !cursor.Number(2, 2, second)) return false;
  if (twoDigitHour && cursor.Take('.')) {
    unsigned fraction = 0;
    if (!cursor.Number(1, 9, fraction)) return false;
  }
  return hour < 24 && minute < 60 && second < 60;
}

// "Z", "+01:00" or nothing after an ISO time.
bool TakeZone(DateCursor& cursor) {
  if (cursor.Take('Z')) return true;
  if (!cursor.Take('+') && !cursor.Take('-')) return true;
  unsigned hour = 0, minute = 0;
  return cursor.Number(2, 2, hour) && cursor.Take(':') && cursor.Number(2, 2, minute) && hour < 24 && minute < 60;
}

bool IsCzechDate(std::string_view text) {
  DateCursor cursor(text);
  unsigned day = 0, month = 0, year = 0;
  if (!cursor.Number(1, 2, day) || !cursor.Take('.')) return false;
  // The result is ignored because the blank is optional; a second blank makes the next Number
  // fail.
  cursor.Take(' ');
  if (!cursor.Number(1, 2, month) || !cursor.Take('.')) return false;
  cursor.Take(' ');
  if (!cursor.Number(4, 4, year) || !IsDay(year, month, day)) return false;
  // A blank after the year commits to a time, so a date with a trailing blank is refused.
  if (cursor.Take(' ') && !TakeTime(cursor, false)) return false;
  return cursor.AtEnd();
}

bool IsIsoDate(std::string_view text) {
  DateCursor cursor(text);
  unsigned day = 0, month = 0, year = 0;
  if (!cursor.Number(4, 4, year) || !cursor.Take('-') || !cursor.Number(2, 2, month) || !cursor.Take('-') ||
      !cursor.Number(2, 2, day) || !IsDay(year, month, day))
    return false;
  if ((cursor.Take('T') || cursor.Take(' ')) && !(TakeTime(cursor, true) && TakeZone(cursor))) return false;
  return cursor.AtEnd();
}

}  // namespace

bool IsRuianDate(std::string_view text) { return IsCzechDate(text) || IsIsoDate(text); }
