#pragma once

#include "platform/rtl/text/Format.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cmath>

// What the formula functions share: the written-out formula and heights from angles.

// The value of π in the formulas (the expression evaluator's PI is shorter).
inline constexpr long double kCalcPi = 3.14159265358979L;
// The quadrilateral's angles use the full double value.
inline constexpr long double kCalcAnglePi = 3.141592653589793L;

// The template with each "%.2f" replaced by the next value, two decimals and a point.
template <typename... Values>
AnsiString CalcFormulaText(const char* pattern, Values... values) {
  return Format(TFormatSettings::Invariant(), pattern, static_cast<long double>(values)...);
}

// A height from the slope of a face rising over the given horizontal length (degrees).
inline long double CalcHeightFromAngle(long double degrees, long double length) {
  return std::tan(degrees * kCalcPi / 180) * length;
}

// The answer of a way of measurement that does not exist: no formula and no value.
inline long double CalcNoFormula(AnsiString& text) {
  text.clear();
  return 0;
}
