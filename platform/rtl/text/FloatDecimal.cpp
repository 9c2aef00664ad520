#include "platform/rtl/text/FloatDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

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

// The decimal exponent written after the "e" of a scientific text, as atoi reads it.
int ScientificExponent(const char* text, const char* end) {
  const bool negative = text < end && *text == '-';
  if (text < end && (*text == '-' || *text == '+')) ++text;
  int exponent = 0;
  for (; text < end && *text >= '0' && *text <= '9'; ++text) exponent = exponent * 10 + (*text - '0');
  return negative ? -exponent : exponent;
}

// A double up to this magnitude, with at most kMostShortFixedDecimals decimals, holds its
// hundredths or thousandths as a whole number of at most 60 bits, which the extended type
// multiplies exactly; beyond either limit the 18 digits decide.
constexpr long double kShortFixedLimit = 1e12L;
constexpr int kMostShortFixedDecimals = 3;
// The 18 digits move a value of that magnitude by less than this many units of its last
// decimal: only a remainder this close to a half could round otherwise than the exact value.
constexpr long double kShortFixedTieMargin = 0.01L;

// A value written with a few decimals, as every description of a rate or an amount is, rounded
// half away from zero straight from its exact value, which gives the digits the 18 rounded
// ones would wherever the remainder is not close to a half; the others answer nothing.
std::optional<TFloatRec> ShortFixedDecimal(long double value, int precision, int decimals) {
  if (decimals < 0 || decimals > kMostShortFixedDecimals || precision < kMaxFloatDigits) return std::nullopt;
  const long double magnitude = std::fabs(value);
  const auto narrow = static_cast<double>(magnitude);
  if (!(magnitude < kShortFixedLimit) || static_cast<long double>(narrow) != magnitude) return std::nullopt;
  long double scale = 1.0L;
  for (int i = 0; i < decimals; ++i) scale *= 10.0L;
  const long double scaled = magnitude * scale;
  auto whole = static_cast<std::uint64_t>(scaled);
  const long double remainder = scaled - static_cast<long double>(whole);
  if (std::fabs(remainder - 0.5L) < kShortFixedTieMargin) return std::nullopt;
  if (remainder > 0.5L) ++whole;
  TFloatRec rec;
  if (whole == 0) return rec;
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
  const int count = int(end - digits);
  const char* last = end;
  while (last[-1] == '0') --last;
  rec.Negative = std::signbit(value);
  rec.Exponent = count - decimals;
  rec.Digits.assign(digits, std::size_t(last - digits));
  return rec;
}

}  // namespace

// The digits are rounded in a buffer and the record takes only those kept, so a short number
// needs no memory of its own.
TFloatRec FloatToDecimal(long double value, int precision, int decimals) {
  if (std::optional<TFloatRec> rec = ShortFixedDecimal(value, precision, decimals)) return *std::move(rec);
  char text[64];
  const auto result = ScientificText(text, text + sizeof text, std::fabs(value));
  // The text is d.ddddddddddddddddde±x...; the digits go after a place kept for a carry.
  const char* e = std::find(text, result.ptr, 'e');
  if (e == result.ptr) return TFloatRec{};
  char digits[kMaxFloatDigits + 1];
  char* first = digits + 1;
  first[0] = text[0];
  const char* fraction = std::min<const char*>(text + 2, e);
  const int fractionDigits = std::min(int(e - fraction), kMaxFloatDigits - 1);
  std::copy(fraction, fraction + fractionDigits, first + 1);
  int count = 1 + fractionDigits;
  int exponent = ScientificExponent(e + 1, result.ptr) + 1;
  // Rounded half away from zero to `keep` digits.
  const int keep = std::min(precision, exponent + decimals);
  if (keep < 0) {
    count = 0;
  } else if (keep < count) {
    const bool up = first[keep] >= '5';
    count = keep;
    int i = count - 1;
    if (up) {
      while (i >= 0 && first[i] == '9') first[i--] = '0';
      if (i >= 0) {
        ++first[i];
      } else {
        *--first = '1';
        ++count;
        ++exponent;
      }
    }
  }
  while (count > 0 && first[count - 1] == '0') --count;
  TFloatRec rec;
  if (count == 0) return rec;
  rec.Negative = std::signbit(value);
  rec.Exponent = exponent;
  rec.Digits.assign(first, std::size_t(count));
  return rec;
}

const char* NonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return nullptr;
}
