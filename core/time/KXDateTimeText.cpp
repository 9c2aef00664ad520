/*
 * Converts dates and times between typed text and the value that EncodeDate and EncodeTime store.
 * A date text is trimmed, upper-cased and cut into three parts by SplitDate; a month name is
 * replaced by its number, and the separators, numbers and ranges are then checked in that order. A
 * time text is cut at colons and checked in a similar way. Encoding comes last, and a rejected
 * text leaves through Fail with the message of the first check it broke. The way back decodes the
 * stored value and prints it by format.
 */
#include "core/time/KXDateTime.h"

#include "core/time/KXCalendar.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"


namespace {

const char* const kNoDate = "Není zadáno žádné datum."_cp;
const char* const kBadDateFormat = "Zadané datum je ve špatném formátu."_cp;
const char* const kBadYear = "Zadaný rok je neplatný."_cp;
const char* const kBadMonth = "Zadaný měsíc je neplatný."_cp;
const char* const kBadDay = "Zadaný den je neplatný."_cp;
const char* const kBadTimeFormat = "Zadaný čas je ve špatném formátu."_cp;
const char* const kBadHour = "Zadaná hodina je neplatná."_cp;
const char* const kBadMinute = "Zadané minuty jsou neplatné."_cp;
const char* const kBadSecond = "Zadané sekundy jsou neplatné."_cp;

struct MonthName {
  const char* name;
  int month;
};

// Compared with the upper-cased text, so any case is accepted.
const MonthName kMonthNames[] = {
    {"LEDEN"_cp, 1},     {"LEDNA"_cp, 1},     {"ÚNOR"_cp, 2},       {"ÚNORA"_cp, 2},     {"BŘEZEN"_cp, 3},
    {"BŘEZNA"_cp, 3},    {"DUBEN"_cp, 4},     {"DUBNA"_cp, 4},      {"KVĚTEN"_cp, 5},    {"KVĚTNA"_cp, 5},
    {"ČERVEN"_cp, 6},    {"ČERVNA"_cp, 6},    {"ČERVENEC"_cp, 7},   {"ČERVENCE"_cp, 7},  {"SRPEN"_cp, 8},
    {"SRPNA"_cp, 8},     {"ZÁŘÍ"_cp, 9},      {"ŘÍJEN"_cp, 10},     {"ŘÍJNA"_cp, 10},    {"LISTOPAD"_cp, 11},
    {"LISTOPADU"_cp, 11}, {"PROSINEC"_cp, 12}, {"PROSINCE"_cp, 12},
};

// Indexed by month minus 1, so the order of the entries matters here, unlike in the lookup table
// above.
const char* const kPrintedMonthNames[12] = {
    "Ledna"_cp, "Února"_cp,  "Března"_cp, "Dubna"_cp, "Května"_cp,    "Června"_cp,
    "Července"_cp, "Srpna"_cp, "Září"_cp, "Říjen"_cp, "Listopadu"_cp, "Prosince"_cp,
};

int MonthOfName(const AnsiString& text) {
  for (const MonthName& m : kMonthNames)
    if (text == m.name) return m.month;
  // Months start at 1, so 0 can mean no match and the caller can use the result as a condition.
  return 0;
}

bool IsDateSeparator(char c) { return c == '.' || c == '-' || c == '/'; }
// The separator a format demands; 0 where any of the three will do, -1 for no known format.
int RequiredSeparator(EDateFormat format) {
  switch (format) {
    case edfAny:
    case edfMonthName: return 0;
    case edfDotShortYear:
    case edfDot: return '.';
    case edfSlashShortYear:
    case edfSlash: return '/';
    case edfDashShortYear:
    case edfDash:
    case edfYearMonthDay: return '-';
  }
  // The switch has no default; a value outside the listed formats ends here, and DateFromString
  // rejects it.
  return -1;
}

// The three parts of a date text and the characters that ended the first two (0 for the
// end of the text).
struct DateParts {
  AnsiString first, second, third;
  char separator1 = 0, separator2 = 0;
};

// Reads a text one character at a time. Current gives 0 past the end, so SkipSpaces stops there
// without a check of its own. The text is held by reference and must outlive the cursor.
class Cursor {
 public:
  explicit Cursor(const AnsiString& text) : text_(text) {}
  bool AtEnd() const { return position_ >= text_.size(); }
  char Current() const { return AtEnd() ? 0 : text_[position_]; }
  void Next() { ++position_; }
  void SkipSpaces() {
    while (Current() == ' ') Next();
  }

 private:
  const AnsiString& text_;
  std::size_t position_ = 0;
};

// Day (or year), then after a separator and blanks anything up to a blank or separator, then
// after blanks the digits up to a blank (or, with a zone suffix, a sign). The rest is ignored.
bool SplitDate(const AnsiString& text, bool zoneSuffix, DateParts& parts) {
  Cursor c(text);
  // A sign or letter in the first part fails at once, but an empty first part gets through and is
  // left to the number conversion.
  for (; !c.AtEnd() && !IsDateSeparator(c.Current()); c.Next()) {
    if (!IsDigit(c.Current())) return false;
    parts.first += c.Current();
  }
  if (c.AtEnd()) return false;
  parts.separator1 = c.Current();
  c.Next();

  c.SkipSpaces();
  for (; !c.AtEnd() && c.Current() != ' ' && !IsDateSeparator(c.Current()); c.Next()) parts.second += c.Current();
  // This may be a blank or 0 as well as a separator: "5. BŘEZNA 2024" gives '.' first and ' '
  // second.
  parts.separator2 = c.Current();
  if (!c.AtEnd()) c.Next();

  c.SkipSpaces();
  for (; !c.AtEnd() && c.Current() != ' '; c.Next()) {
    // The sign must be tested before the digit check, which would reject it: "2024-03-05+01:00"
    // ends the third part at "05".
    if (zoneSuffix && (c.Current() == '+' || c.Current() == '-')) break;
    if (!IsDigit(c.Current())) return false;
    parts.third += c.Current();
  }
  return true;
}

}  // namespace

bool TKXDateTime::DateFromString(const TKXString& text, EDateFormat format) {
  TKXString work(text);
  work.Trim();
  work.ToUpper();
  if (work.IsEmpty()) return Fail(kNoDate);

  DateParts parts;
  if (!SplitDate(AnsiString(work), format == edfYearMonthDay, parts)) return Fail(kBadDateFormat);

  if (format == edfAny || format == edfMonthName) {
    if (const int month = MonthOfName(parts.second)) {
      parts.second = IntToStr(month);
      // A name usually ends at a blank, which would fail the comparison of separators below, so
      // the first separator stands in for the second. The name itself becomes digits, and both
      // spellings of a month share the remaining checks.
      parts.separator2 = parts.separator1;
    } else if (format == edfMonthName) {
      return Fail(kBadDateFormat);
    }
  }

  const int required = RequiredSeparator(format);
  // Both separators must agree even where the format leaves the choice open: "5.3.2024" passes for
  // edfAny, "5.3-2024" does not. A text that ends after the second part has 0 as its second
  // separator and fails here too.
  if (required < 0 || parts.separator2 != parts.separator1 || (required > 0 && parts.separator1 != required))
    return Fail(kBadDateFormat);

  int first = 0, second = 0, third = 0;
  if (!TryStrToInt(parts.first, first) || !TryStrToInt(parts.second, second) || !TryStrToInt(parts.third, third))
    return Fail(kBadDateFormat);
  const bool yearFirst = format == edfYearMonthDay;
  const int year = yearFirst ? first : third;
  const int month = second;
  const int day = yearFirst ? third : first;

  if (year < 1 || year > 2999) return Fail(kBadYear);
  if (month < 1 || month > 12) return Fail(kBadMonth);
  // The day comes last because its limit depends on a year and month already known to be in range.
  if (day < 1 || day > kx_calendar::DaysInMonth(year, month)) return Fail(kBadDay);

  // The range checks make the narrowing casts lossless: the year is at most 2999, the month 12 and
  // the day 31.
  EncodeDate(std::uint16_t(year), std::uint8_t(month), std::uint8_t(day));
  return true;
}

TKXString TKXDateTime::DateToString(EDateFormat format) const {
  const TKXDate d = DecodeDate();
  const int shortYear = d.year % 100;
  TKXString text;
  // Numbers are printed without leading zeros, so 5 March 2024 gives "5.3.2024" for edfDot and
  // "2024-3-5" for edfYearMonthDay. edfAny names no layout and leaves the text empty.
  switch (format) {
    case edfDotShortYear: text.PrintF("%d.%d.%d", d.day, d.month, shortYear); break;
    case edfDot: text.PrintF("%d.%d.%d", d.day, d.month, d.year); break;
    case edfSlashShortYear: text.PrintF("%d/%d/%d", d.day, d.month, shortYear); break;
    case edfSlash: text.PrintF("%d/%d/%d", d.day, d.month, d.year); break;
    case edfDashShortYear: text.PrintF("%d-%d-%d", d.day, d.month, shortYear); break;
    case edfDash: text.PrintF("%d-%d-%d", d.day, d.month, d.year); break;
    case edfYearMonthDay: text.PrintF("%d-%d-%d", d.year, d.month, d.day); break;
    case edfMonthName: text.PrintF("%d. %s %d", d.day, kPrintedMonthNames[d.month - 1], d.year); break;
    case edfAny: break;
  }
  return text;
}

// The format argument is ignored: the parts are always split at colons, and the seconds may be
// left out.
bool TKXDateTime::TimeFromString(const TKXString& text, ETimeFormat) {
  TKXString work(text);
  work.Trim();
  TKXString parts[3];
  for (TKXString& part : parts) {
    part = work.RemoveSubStringSep(':');
    part.Trim();
  }
  // Text left after three parts means there were too many, as in "10:20:30:40".
  if (!work.IsEmpty()) return Fail(kBadTimeFormat);

  int hour = 0, minute = 0, second = 0;
  // Hour and minute are required. An empty third part skips the conversion and keeps the seconds
  // at 0, so "10:20" is read as 10:20:00.
  if (!TryStrToInt(AnsiString(parts[0]), hour) || !TryStrToInt(AnsiString(parts[1]), minute) ||
      (!parts[2].IsEmpty() && !TryStrToInt(AnsiString(parts[2]), second)))
    return Fail(kBadTimeFormat);

  if (hour < 0 || hour > 23) return Fail(kBadHour);
  if (minute < 0 || minute > 59) return Fail(kBadMinute);
  if (second < 0 || second > 59) return Fail(kBadSecond);

  EncodeTime(std::uint8_t(hour), std::uint8_t(minute), std::uint8_t(second), 0);
  return true;
}

TKXString TKXDateTime::TimeToString(ETimeFormat format) const {
  const TKXTime t = DecodeTime();
  TKXString text;
  // The precision .2 pads to two digits: 9:05:07 gives "9:5:7" for etfHMS and "09:05:07" for
  // etfHHMMSS. Formats without seconds drop them and do not round. etfNone gives an empty text.
  switch (format) {
    case etfHMS: text.PrintF("%d:%d:%d", t.hour, t.minute, t.second); break;
    case etfHHMMSS: text.PrintF("%.2d:%.2d:%.2d", t.hour, t.minute, t.second); break;
    case etfHM: text.PrintF("%d:%d", t.hour, t.minute); break;
    case etfHHMM: text.PrintF("%.2d:%.2d", t.hour, t.minute); break;
    case etfHHMMUnderscore: text.PrintF("%.2d_%.2d", t.hour, t.minute); break;
    case etfHHMMSSUnderscore: text.PrintF("%.2d_%.2d_%.2d", t.hour, t.minute, t.second); break;
    case etfNone: break;
  }
  return text;
}
