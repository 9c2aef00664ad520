/*
 * Reads numbers from text. For floating point, NormalizeFloat checks the whole text against the
 * accepted grammar and rewrites it with a point, and the C library then converts it under a fixed
 * "C" locale. Integers are read as an unsigned magnitude and then checked against the signed
 * range. The Try functions do the work and write the result only on success; the raising and Def
 * forms, and those without settings, are built on them.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/NumberFormat.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The "C" locale for the C library's conversions, whatever locale the application set.
locale_t CLocale() {
  // Created once on first use and kept for the life of the process. Without it, a locale with a
  // decimal comma would make strtold_l stop at the point.
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
  return locale;
}

// Checks the text against the float grammar and rewrites it with "." as the decimal point;
// false when it is not a number.
bool NormalizeFloat(const AnsiString& text, char decimal, std::string& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
  int mantissaDigits = 0;
  for (; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) out += text[i];
  if (i < n && text[i] == decimal) {
    out += '.';
    for (++i; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) out += text[i];
  }
  // One digit on either side of the separator is enough: ",5" and "5," pass, a lone sign or
  // separator does not.
  if (mantissaDigits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponentDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) out += text[i];
    // An exponent letter must be followed by digits, so "1E" is refused.
    if (exponentDigits == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  // Anything left over, such as a thousands separator or a unit, makes the text invalid.
  return i == n;
}

[[noreturn]] void ThrowNotFloat(const AnsiString& text) {
  throw EConvertError("'" + text + "'" + " není platné číslo"_cp);
}

[[noreturn]] void ThrowNotInteger(const AnsiString& text) {
  throw EConvertError("'" + text + "'" + " není platné celé číslo"_cp);
}

}  // namespace

bool TryStrToFloat(const AnsiString& text, long double& value, const TFormatSettings& settings) {
  std::string normalized;
  if (!NormalizeFloat(text, settings.DecimalSeparator, normalized)) return false;
  // No end pointer is needed, since the grammar check has already accounted for the whole text. It
  // also keeps out words like "inf" and hexadecimal forms, which the C library would take.
  const long double result = strtold_l(normalized.c_str(), nullptr, CLocale());
  // Overflow comes back as infinity; a value too small for the type is accepted, as zero or a
  // denormal.
  if (std::isinf(result)) return false;
  value = result;
  return true;
}

bool TryStrToFloat(const AnsiString& text, double& value, const TFormatSettings& settings) {
  std::string normalized;
  if (!NormalizeFloat(text, settings.DecimalSeparator, normalized)) return false;
  // Converted straight to double rather than through long double, which avoids rounding twice and
  // applies the range of double: 1E400 is refused.
  const double result = strtod_l(normalized.c_str(), nullptr, CLocale());
  if (std::isinf(result)) return false;
  value = result;
  return true;
}

bool TryStrToFloat(const AnsiString& text, long double& value) {
  return TryStrToFloat(text, value, FormatSettings);
}

bool TryStrToFloat(const AnsiString& text, double& value) {
  return TryStrToFloat(text, value, FormatSettings);
}

long double StrToFloat(const AnsiString& text, const TFormatSettings& settings) {
  long double value = 0;
  if (!TryStrToFloat(text, value, settings)) ThrowNotFloat(text);
  return value;
}

long double StrToFloat(const AnsiString& text) { return StrToFloat(text, FormatSettings); }

long double StrToFloatDef(const AnsiString& text, long double fallback,
                          const TFormatSettings& settings) {
  long double value = fallback;
  return TryStrToFloat(text, value, settings) ? value : fallback;
}

long double StrToFloatDef(const AnsiString& text, long double fallback) {
  return StrToFloatDef(text, fallback, FormatSettings);
}

bool TryStrToInt64(const AnsiString& text, std::int64_t& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Tests for the end first, so a text of blanks or a bare sign is refused without reading past
  // it.
  if (i == n || !IsDigit(text[i])) return false;
  std::uint64_t magnitude = 0;
  const char* end = text.data() + n;
  const auto [ptr, ec] = std::from_chars(text.data() + i, end, magnitude);
  // Fails on a magnitude beyond 64 bits and on anything after the digits, trailing blanks
  // included.
  if (ec != std::errc() || ptr != end) return false;
  // The negative range reaches one further: 9223372036854775808 is accepted only after a minus.
  const std::uint64_t limit = std::uint64_t(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  // Negated while unsigned, where wrapping is defined; the magnitude of the smallest value has no
  // positive signed counterpart.
  value = std::int64_t(negative ? 0 - magnitude : magnitude);
  return true;
}

bool TryStrToInt(const AnsiString& text, int& value) {
  std::int64_t wide = 0;
  // The wide value is checked before narrowing, so 2147483648 is refused instead of wrapping.
  if (!TryStrToInt64(text, wide) || wide < INT_MIN || wide > INT_MAX) return false;
  value = int(wide);
  return true;
}

std::int64_t StrToInt64(const AnsiString& text) {
  std::int64_t value = 0;
  if (!TryStrToInt64(text, value)) ThrowNotInteger(text);
  return value;
}

std::int64_t StrToInt64Def(const AnsiString& text, std::int64_t fallback) {
  std::int64_t value = fallback;
  return TryStrToInt64(text, value) ? value : fallback;
}

int StrToInt(const AnsiString& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) ThrowNotInteger(text);
  return value;
}

int StrToIntDef(const AnsiString& text, int fallback) {
  int value = fallback;
  return TryStrToInt(text, value) ? value : fallback;
}
