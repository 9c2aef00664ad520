/*
 * Converts doubles to decimal text and back. FixedText and GeneralText take digits and a decimal
 * exponent from FloatToDecimal and place the point themselves, answering non-finite values
 * beforehand. RoundedToDecimals rounds by writing with FixedText and reading the text back, while
 * ExactText and ReadLeadingNumber rely on the standard character conversions.
 */
#include "core/export/xsd/XsdNumberText.h"

#include "platform/rtl/text/FloatDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace XSD {

namespace {

const char* NonFiniteStreamText(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

// The decimal digit at a position of 0.Digits × 10^Exponent counted from the first digit
// after the point (0) to the left (negative) or right; zero outside the digits.
char DigitAt(const TFloatRec& rec, int position) {
  // With Digits "125" and Exponent 1 (1.25), position -1 gives index 0, the "1", and position 0
  // gives index 1, the "2".
  const int index = position + rec.Exponent;
  return index >= 0 && index < int(rec.Digits.size()) ? rec.Digits[index] : '0';
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipAsciiDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsAsciiDigit(text[at])) ++at;
  return at;
}

}  // namespace

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteStreamText(value);
  decimals = std::max(decimals, 0);
  const TFloatRec rec = FloatToDecimal(value, kMaxFloatDigits, decimals);
  std::string text;
  // A negative value that comes out as zero gets no minus sign.
  if (rec.Negative && !rec.IsZero()) text += '-';
  if (rec.Exponent <= 0 || rec.IsZero()) {
    text += '0';
  } else {
    for (int position = -rec.Exponent; position < 0; ++position) text += DigitAt(rec, position);
  }
  if (decimals > 0) {
    text += '.';
    // With Digits "5" and Exponent -1 (0.05), two decimals read indexes -1 and 0, which gives "05"
    // after the point.
    for (int position = 0; position < decimals; ++position) text += rec.IsZero() ? '0' : DigitAt(rec, position);
  }
  return text;
}

double RoundedToDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const std::string text = FixedText(value, decimals);
  double rounded = value;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

std::string GeneralText(double value) {
  if (!std::isfinite(value)) return NonFiniteStreamText(value);
  const TFloatRec rec = FloatToDecimal(value, 6, kAnyDecimals);
  if (rec.IsZero()) return "0";
  std::string text = rec.Negative ? "-" : "";
  const std::string& digits = rec.Digits;
  // Digits follow the point in 0.Digits, so the exponent for a form with one leading digit is one
  // less. 1234567 has digits "123457" and Exponent 7, hence exponent 6 and the text "1.23457e+06".
  const int exponent = rec.Exponent - 1;
  if (exponent < -4 || exponent >= 6) {
    text += digits[0];
    if (digits.size() > 1) text += '.' + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
  }
  const int point = rec.Exponent;
  // Digits "12" with Exponent -3 give "0.00012"; below, "15" with 4 gives "1500" and "125" with 1
  // gives "1.25".
  if (point <= 0) return text + "0." + std::string(-point, '0') + digits;
  if (int(digits.size()) <= point) return text + digits + std::string(point - digits.size(), '0');
  return text + digits.substr(0, point) + '.' + digits.substr(point);
}

std::string ExactText(double value) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // which fits well within the buffer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Text after the number is ignored, so "12.5kg" reads as 12.5, but leading blanks are not skipped.
// On failure the caller's value stays as it was.
bool ReadLeadingNumber(std::string_view text, double& value) {
  std::size_t at = 0;
  const bool plus = !text.empty() && text[0] == '+';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++at;
  const std::size_t integerEnd = SkipAsciiDigits(text, at);
  std::size_t end = integerEnd;
  bool anyDigit = integerEnd > at;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipAsciiDigits(text, end + 1);
    anyDigit = anyDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  // Digits on one side of the point are enough: ".5" and "5." pass, a lone "." or sign does not.
  if (!anyDigit) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponentAt = end + 1;
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) ++exponentAt;
    const std::size_t exponentEnd = SkipAsciiDigits(text, exponentAt);
    // An exponent mark without digits is left out of the number, so "3e+" reads as 3.
    if (exponentEnd > exponentAt) end = exponentEnd;
  }
  // from_chars takes no "+"; it reads the rest exactly, whatever the locale.
  const std::size_t from = plus ? 1 : 0;
  double read = 0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, read);
  // A number outside the range of double, such as "1e999", is reported as a failure.
  if (result.ec != std::errc() || result.ptr != text.data() + end) return false;
  value = read;
  return true;
}

}  // namespace XSD
