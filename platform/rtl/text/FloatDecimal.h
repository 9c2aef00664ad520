#pragma once

#include <string>

// The decimal digits of a finite value, as every number-to-text conversion obtains them:
// value = ±0.Digits × 10^Exponent, Digits without trailing zeros, empty for zero.
struct TFloatRec {
  int Exponent = 0;
  bool Negative = false;
  std::string Digits;

  bool IsZero() const { return Digits.empty(); }
};

// Significant digits the value is first reduced to, as the platform's extended precision gave.
inline constexpr int kMaxFloatDigits = 18;
// A decimals limit that never binds.
inline constexpr int kAnyDecimals = 9999;

// The value reduced to 18 significant digits (correctly rounded), then rounded half away from
// zero to at most `precision` significant digits and at most `decimals` digits after the
// decimal point. A value that rounds to zero is zero without sign.
TFloatRec FloatToDecimal(long double value, int precision, int decimals);

// "NAN", "INF" or "-INF" for a value that is not finite; nullptr for a finite one.
const char* NonFiniteText(long double value);
