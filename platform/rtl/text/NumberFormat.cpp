/*
 * Turns numbers into text. For floating point, FloatToStrF limits the requested digits, has
 * FloatToDecimal round the value to a decimal record, and passes that record to the general,
 * exponential or fixed writer. These writers do no rounding of their own; they place the point and
 * add zeros, sign and separators. A record's Exponent is the number of digits before the decimal
 * point, zero or negative for values below 0.1 or 1. Integers bypass the record and go through
 * to_chars.
 */
#include "platform/rtl/text/NumberFormat.h"

#include "platform/rtl/text/FloatDecimal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

AnsiString ExponentDigits(int exponent, int minDigits) {
  AnsiString text = std::to_string(std::abs(exponent));
  if (int(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
  return text;
}

AnsiString Sign(const TFloatRec& rec) { return rec.Negative ? "-" : ""; }

// Takes the mantissa digits separately from the record so that Exponential can pass a zero-padded
// copy.
AnsiString Scientific(const TFloatRec& rec, const AnsiString& mantissaDigits, bool plusSign,
                      int expDigits, char decimal) {
  AnsiString text = Sign(rec) + mantissaDigits.substr(0, 1);
  if (mantissaDigits.size() > 1) text += decimal + mantissaDigits.substr(1);
  // Exponent places the point before the first digit, while the mantissa has one digit ahead of
  // it, hence one less. 1234 has Exponent 4 and is written with E3. Zero gets exponent 0.
  const int exponent = rec.IsZero() ? 0 : rec.Exponent - 1;
  text += 'E';
  if (exponent < 0)
    text += '-';
  else if (plusSign)
    text += '+';
  return text + ExponentDigits(exponent, expDigits);
}

AnsiString General(const TFloatRec& rec, int precision, int expDigits, char decimal) {
  // Returning here keeps a sign away from zero.
  if (rec.IsZero()) return "0";
  // 0.0001 has Exponent -3 and is still written out; 0.00001 has -4 and becomes "1E-5".
  if (rec.Exponent > precision || rec.Exponent < -3)
    return Scientific(rec, rec.Digits, false, expDigits, decimal);
  if (rec.Exponent <= 0) return Sign(rec) + "0" + decimal + AnsiString(-rec.Exponent, '0') + rec.Digits;
  AnsiString integer = rec.Digits.substr(0, rec.Exponent);
  // Restores integer zeros that Digits does not hold: "12" with Exponent 4 becomes "1200".
  integer.resize(rec.Exponent, '0');
  const AnsiString fraction = rec.Digits.size() > std::size_t(rec.Exponent)
                                  ? decimal + rec.Digits.substr(rec.Exponent)
                                  : AnsiString();
  return Sign(rec) + integer + fraction;
}

AnsiString Exponential(const TFloatRec& rec, int precision, int expDigits, char decimal) {
  AnsiString digits = rec.Digits;
  // Pads to the full precision, so 1.5 with precision 4 has the mantissa digits "1500".
  digits.resize(precision, '0');
  return Scientific(rec, digits, true, expDigits, decimal);
}

// The digit at a place counted from the first significant one; the places before it and after
// the last are zeros.
char FixedDigit(const TFloatRec& rec, int place) {
  return place >= 0 && place < int(rec.Digits.size()) ? rec.Digits[std::size_t(place)] : '0';
}

// Written into one text, since a recomputation writes a fixed number into many of its texts.
AnsiString Fixed(const TFloatRec& rec, int decimals, char thousands, char decimal) {
  const int integerDigits = std::max(rec.Exponent, 0);
  AnsiString text;
  // An estimate that leaves room for sign, point and separators, to avoid repeated growth.
  text.reserve(std::size_t(2 + 2 * integerDigits + decimals));
  if (rec.Negative) text += '-';
  if (integerDigits == 0) text += '0';
  for (int i = 0; i < integerDigits; ++i) {
    // Separators go before a digit when the digits left, itself included, are a multiple of three:
    // with 7 digits, at i = 1 and i = 4.
    if (thousands != 0 && i > 0 && (integerDigits - i) % 3 == 0) text += thousands;
    text += FixedDigit(rec, i);
  }
  if (decimals <= 0) return text;
  text += decimal;
  // The places can start below zero. For 0.05 with two decimals Exponent is -1, so places -1 and 0
  // give "05".
  for (int i = 0; i < decimals; ++i) text += FixedDigit(rec, rec.Exponent + i);
  return text;
}

template <typename T>
AnsiString DecimalDigits(T value) {
  // The longest 64-bit value takes 20 characters including a minus, so to_chars cannot run out of
  // room. It writes no terminating null, hence the end pointer in the result.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return AnsiString(buffer, result.ptr);
}

AnsiString UpperHexDigits(unsigned long long value, int digits) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  // to_chars writes hexadecimal letters in lower case.
  std::transform(buffer, end, buffer, [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
  AnsiString text(buffer, end);
  if (int(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings) {
  if (const char* text = NonFiniteText(value)) return text;
  // Done before the switch because the writers compare Exponent with this same limit.
  precision = std::clamp(precision, 1, kMaxFloatDigits);
  const char decimal = settings.DecimalSeparator;
  switch (format) {
    case ffGeneral:
      // Here digits means the least exponent digits; in the fixed formats below it means decimals,
      // which is why the limits differ.
      return General(FloatToDecimal(value, precision, kAnyDecimals), precision,
                     std::clamp(digits, 0, 4), decimal);
    case ffExponent:
      return Exponential(FloatToDecimal(value, precision, kAnyDecimals), precision,
                         std::clamp(digits, 0, 4), decimal);
    case ffFixed:
    case ffNumber: {
      digits = std::clamp(digits, 0, kMaxFloatDigits);
      const TFloatRec rec = FloatToDecimal(value, precision, digits);
      // The integer part has more digits than were kept, so writing it out would show zeros as if
      // they were exact. 12345.678 with precision 4 gives "1.235E4" when the decimal separator is
      // a point.
      if (rec.Exponent > precision) return General(rec, precision, 0, decimal);
      return Fixed(rec, digits, format == ffNumber ? settings.ThousandSeparator : char(0),
                   decimal);
    }
  }
  // Reached when format holds none of the enumerators.
  return AnsiString();
}

AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings);
}

AnsiString FloatToStr(long double value, const TFormatSettings& settings) {
  // Fifteen digits hide the binary remainder of a double: 0.1 + 0.2 is written as 0.3.
  return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

AnsiString FloatToStr(long double value) { return FloatToStr(value, FormatSettings); }

AnsiString IntToStr(int value) { return DecimalDigits(value); }
AnsiString IntToStr(unsigned value) { return DecimalDigits(value); }
AnsiString IntToStr(long value) { return DecimalDigits(value); }
AnsiString IntToStr(unsigned long value) { return DecimalDigits(value); }
AnsiString IntToStr(long long value) { return DecimalDigits(value); }
AnsiString IntToStr(unsigned long long value) { return DecimalDigits(value); }

// Converted to unsigned in its own width first; widening a negative int directly would extend the
// sign, and -1 would give sixteen F digits instead of eight.
AnsiString IntToHex(int value, int digits) { return UpperHexDigits(unsigned(value), digits); }
AnsiString IntToHex(unsigned value, int digits) { return UpperHexDigits(value, digits); }
AnsiString IntToHex(long value, int digits) { return UpperHexDigits((unsigned long)(value), digits); }
AnsiString IntToHex(unsigned long value, int digits) { return UpperHexDigits(value, digits); }
AnsiString IntToHex(long long value, int digits) {
  return UpperHexDigits((unsigned long long)(value), digits);
}
AnsiString IntToHex(unsigned long long value, int digits) { return UpperHexDigits(value, digits); }
