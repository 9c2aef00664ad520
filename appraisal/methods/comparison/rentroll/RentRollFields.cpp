#include "appraisal/methods/comparison/rentroll/RentRollFields.h"

#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>

namespace {

// The day counts a spreadsheet can hold: 1 January of the year 1 to 31 December 9999.
constexpr double kRentRollFirstSerial = -693593;
constexpr double kRentRollLastSerial = 2958465;

bool IsRentRollCleanedChar(char c) {
  return c == '\x80' || c == '$' || c == '?' || c == '"' || c == '\'' || c == '/';
}

// The text before the next ";", taken off the line with that ";"; empty, leaving the line as
// it is, when no ";" is left.
AnsiString TakeRentRollField(AnsiString& line) {
  const std::size_t end = line.find(';');
  if (end == AnsiString::npos) return {};
  AnsiString field = line.substr(0, end);
  line.erase(0, end + 1);
  return field;
}

// A date, optionally followed by a blank and a time, as a day count from 30 December 1899;
// false for a date or time the parser refuses.
bool ParseRentRollDateTime(const AnsiString& field, double& number) {
  AnsiString datePart = field;
  AnsiString timePart;
  if (field.find(':') != AnsiString::npos) {
    const std::size_t blank = field.rfind(' ');
    if (blank == AnsiString::npos) return false;
    datePart = field.substr(0, blank);
    timePart = field.substr(blank + 1);
  }
  datePart = TrimRentRollText(datePart);
  timePart = TrimRentRollText(timePart);
  TKXDateTime moment;
  if (!moment.DateFromString(TKXString(datePart), edfAny)) return false;
  if (!timePart.empty() && !moment.TimeFromString(TKXString(timePart), etfNone)) return false;
  number = moment.GetVCLDateTime() + 0.5;
  return true;
}

}  // namespace

AnsiString TrimRentRollText(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

// In one pass, so that a long line of quotes costs no more than its length.
void CleanRentRollLine(AnsiString& line) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == 'm' && i + 1 < line.size() && line[i + 1] == '?')
      ++i;
    else if (!IsRentRollCleanedChar(line[i]))
      line[kept++] = line[i];
  }
  line.resize(kept);
}

bool ReadRentRollText(AnsiString& line, AnsiString& text) {
  text = TrimRentRollText(TakeRentRollField(line));
  return true;
}

bool LooksLikeDateTime(const AnsiString& text) {
  if (text.find(':') != AnsiString::npos) return true;
  std::size_t points = 0;
  for (char c : text)
    if (c == '.') ++points;
  return points == 2;
}

AnsiString RemoveNumberSpaces(const AnsiString& text) {
  AnsiString digits;
  digits.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\xA0') digits += c;
  return digits;
}

bool ReadRentRollNumber(AnsiString& line, double& number, const TFormatSettings& settings) {
  number = KX_NaN;
  const AnsiString field = TakeRentRollField(line);
  // A date the parser refuses fails like any other text that is no number, rather than
  // standing for a day two thousand years back.
  if (LooksLikeDateTime(field)) return ParseRentRollDateTime(field, number);
  const AnsiString digits = RemoveNumberSpaces(TrimRentRollText(field));
  if (digits.empty()) return true;
  double value = 0;
  if (!TryStrToFloat(digits, value, settings) || !std::isfinite(value)) return false;
  number = value;
  return true;
}

bool ReadRentRollDate(AnsiString& line, AnsiString& text, const TFormatSettings& settings) {
  text.clear();
  const AnsiString field = TrimRentRollText(TakeRentRollField(line));
  if (field.empty()) return true;
  if (field.find('.') != AnsiString::npos) {
    text = field;
    return true;
  }
  double serial = 0;
  if (!TryStrToFloat(field, serial, settings) || !(serial >= kRentRollFirstSerial && serial <= kRentRollLastSerial))
    return false;
  TKXDateTime date;
  date.SetVCLDate(std::int32_t(std::floor(serial)));
  text = AnsiString(date.DateToString(edfDot));
  return true;
}
