#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/ConvertError.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cstdint>

// Numbers to text and back, with the platform's names and results. Every conversion without
// settings of its own uses the process-wide FormatSettings.
//
// Rounding: a value is first reduced to its 18 significant decimal digits (correctly rounded,
// as the platform's extended precision gave them), and those decimal digits are then rounded
// half away from zero. So 0.125 gives 0,13 and -2.5 gives -3, while the double nearest 2.675
// (2.67499999999999982...) gives 2,67. A result that rounds to zero carries no minus sign.
// Values that are not finite are written "NAN", "INF" and "-INF".

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// ffGeneral: the shortest form with at most `precision` significant digits; scientific
//   ("1,5E-7", exponent of at least `digits` digits, 0 to 4) when the value has more than
//   `precision` integer digits or is below 0.0001.
// ffExponent: "-d,dddE+ddd" with `precision` digits and an exponent of at least `digits` digits.
// ffFixed: "-ddd,dd" with exactly `digits` decimals (0 to 18), at most `precision` significant
//   digits; the general form when the integer part has more than `precision` digits.
// ffNumber: as ffFixed, with the integer digits grouped by the thousands separator.
// The precision is limited to 1 to 18.
AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
AnsiString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings);

// The general format with 15 significant digits.
AnsiString FloatToStr(long double value);
AnsiString FloatToStr(long double value, const TFormatSettings& settings);

// The platform's picture language: "0" digit or zero, "#" digit or nothing, the first "."
// places the decimal separator, any "," groups the integer digits by thousands,
// "E+00"/"E-00" (or "e") scientific with at least as many exponent digits as zeros (up to 4;
// "+" always writes the exponent's sign, "-" only a minus), text in '...' or "..." and any
// other character are copied. Up to three sections separated by ";": positive, negative
// (written without an automatic minus), zero; an empty or missing section falls back to the
// first. An empty picture gives FloatToStr.
AnsiString FormatFloat(const AnsiString& pattern, long double value);
AnsiString FormatFloat(const AnsiString& pattern, long double value,
                       const TFormatSettings& settings);

AnsiString IntToStr(int value);
AnsiString IntToStr(unsigned value);
AnsiString IntToStr(long value);
AnsiString IntToStr(unsigned long value);
AnsiString IntToStr(long long value);
AnsiString IntToStr(unsigned long long value);

// Upper-case hexadecimal with at least `digits` digits; a negative value as its two's
// complement in its own width (IntToHex(-1, 2) is "FFFFFFFF").
AnsiString IntToHex(int value, int digits);
AnsiString IntToHex(unsigned value, int digits);
AnsiString IntToHex(long value, int digits);
AnsiString IntToHex(unsigned long value, int digits);
AnsiString IntToHex(long long value, int digits);
AnsiString IntToHex(unsigned long long value, int digits);

// Text to floating point: leading and trailing blanks, an optional sign, digits with the
// settings' decimal separator (no thousands separators), an optional exponent "E"/"e" with
// sign. Anything else, or a value beyond the type's range, is not a number: StrToFloat raises
// EConvertError, the Try forms return false and leave the value unchanged.
long double StrToFloat(const AnsiString& text);
long double StrToFloat(const AnsiString& text, const TFormatSettings& settings);
long double StrToFloatDef(const AnsiString& text, long double fallback);
long double StrToFloatDef(const AnsiString& text, long double fallback,
                          const TFormatSettings& settings);
bool TryStrToFloat(const AnsiString& text, long double& value);
bool TryStrToFloat(const AnsiString& text, long double& value, const TFormatSettings& settings);
bool TryStrToFloat(const AnsiString& text, double& value);
bool TryStrToFloat(const AnsiString& text, double& value, const TFormatSettings& settings);

// Text to integer: leading blanks, an optional sign and decimal digits, within the type's
// range. StrToInt and StrToInt64 raise EConvertError for any other text.
int StrToInt(const AnsiString& text);
int StrToIntDef(const AnsiString& text, int fallback);
bool TryStrToInt(const AnsiString& text, int& value);
std::int64_t StrToInt64(const AnsiString& text);
std::int64_t StrToInt64Def(const AnsiString& text, std::int64_t fallback);
bool TryStrToInt64(const AnsiString& text, std::int64_t& value);
