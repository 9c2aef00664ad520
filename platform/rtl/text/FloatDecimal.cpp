#include "platform/rtl/text/FloatDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The value's text in scientific form with 18 significant digits. std::to_chars generates
// correctly rounded digits and, unlike printf, ignores the C locale's decimal point. Most
// values are doubles widened, and a double's digits come from the library's own algorithm
// many times faster than the extended type's, which go through printf: both round the exact
// binary value, ties to even, so the digits are the same.
std::to_chars_result ScientificText(char* buffer, char* end, long double magnitude) {
  const auto narrow = static_cast<double>(magnitude);
  if (std::isfinite(narrow) && static_cast<long double>(narrow) == magnitude)
    return std::to_chars(buffer, end, narrow, std::chars_format::scientific, kMaxFloatDigits - 1);
  return std::to_chars(buffer, end, magnitude, std::chars_format::scientific, kMaxFloatDigits - 1);
}

// The 18 significant digits and the exponent of a finite value.
TFloatRec EighteenDigits(long double value) {
  char buffer[64];
  const auto result = ScientificText(buffer, buffer + sizeof buffer, std::fabs(value));
  // The text is d.ddddddddddddddddde±x...
  const std::string_view text(buffer, result.ptr - buffer);
  const std::size_t e = text.find('e');
  TFloatRec rec;
  rec.Negative = std::signbit(value);
  rec.Digits.push_back(text[0]);
  rec.Digits.append(text.substr(2, e - 2));
  rec.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return rec;
}

// Rounds the digits half away from zero, keeping `count` of them.
void RoundDigits(TFloatRec& rec, int count) {
  if (count < 0) {
    rec.Digits.clear();
    return;
  }
  if (count >= int(rec.Digits.size())) return;
  const bool up = rec.Digits[count] >= '5';
  rec.Digits.resize(count);
  if (!up) return;
  int i = count - 1;
  while (i >= 0 && rec.Digits[i] == '9') rec.Digits[i--] = '0';
  if (i >= 0) {
    ++rec.Digits[i];
  } else {
    rec.Digits.insert(rec.Digits.begin(), '1');
    ++rec.Exponent;
  }
}

}  // namespace

TFloatRec FloatToDecimal(long double value, int precision, int decimals) {
  TFloatRec rec = EighteenDigits(value);
  RoundDigits(rec, std::min(precision, rec.Exponent + decimals));
  while (!rec.Digits.empty() && rec.Digits.back() == '0') rec.Digits.pop_back();
  if (rec.Digits.empty()) rec = TFloatRec{};
  return rec;
}

const char* NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return nullptr;
}
