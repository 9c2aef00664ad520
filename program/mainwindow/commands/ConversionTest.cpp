/*
 * Writes a signed and an unsigned 64-bit number next to their floating-point conversions.
 */
#include "ConversionTest.h"

#include "platform/rtl/text/NumberFormat.h"

#include <string>

namespace {

constexpr std::uint64_t kHighBit = std::uint64_t(1) << 63;

}  // namespace

long double QwordToDouble(std::uint64_t value) {
  if (value < kHighBit) return static_cast<long double>(static_cast<std::int64_t>(value));
  // Subtracting 2^63 first makes the rest fit the signed type, and the constant adds it back: 2^63
  // itself becomes 0 and then 9223372036854775808.
  return static_cast<long double>(static_cast<std::int64_t>(value - kHighBit)) + 9223372036854775808.0L;
}

AnsiString ConversionTestText(std::int64_t signedValue, std::uint64_t unsignedValue) {
  return "Test:\r\n"
         "       int64 [" +
         std::to_string(signedValue) + "] ToDouble [" + FloatToStr(static_cast<long double>(signedValue)) +
         "]\r\n"
         "       qword [" +
         std::to_string(unsignedValue) + "] ToDouble [" + FloatToStr(QwordToDouble(unsignedValue)) + "]";
}
