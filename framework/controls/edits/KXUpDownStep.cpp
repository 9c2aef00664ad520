/*
 * Computes the next value for the arrow buttons, without any access to the controls. IntegerStep
 * and RealStep turn the configured step into a signed one, and StepInteger and StepReal add it and
 * hold the sum within the type and the limits.
 */
#include "KXUpDownStep.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRealBound = 1.79e308;

}  // namespace

std::int64_t IntegerStep(double step, eUpDownButton button) {
  // NaN and steps near zero become 1, so an unset step of 0 still moves the value; 2.9 becomes 2.
  const std::int64_t whole = std::isnan(step) || std::fabs(step) < 0.5 ? 1 : std::int64_t(std::trunc(step));
  return button == udDown ? -whole : whole;
}

double RealStep(double step, eUpDownButton button) {
  const double real = std::isnan(step) || std::fabs(step) < 0.005 ? 1 : step;
  return button == udDown ? -real : real;
}

std::int64_t StepInteger(std::int64_t value, std::int64_t step, eIntType type, std::int64_t minValue, std::int64_t maxValue) {
  const TIntTypeRange& range = IntTypeRange(type);
  // Unsigned double words of 64 bits are stepped by their bits.
  const long double current = type == itQWord ? (long double)(std::uint64_t(value)) : (long double)(value);
  // A double word of 64 bits holds no negative numbers, whatever its entries accept.
  const long double lowest = type == itQWord ? 0 : range.low;
  // Added as long double and clamped before the conversion back, so a byte at 250 plus 10 stops at
  // 255 instead of wrapping.
  long double sum = std::clamp(current + step, lowest, range.high);
  const auto low = std::int32_t(minValue);
  const auto high = std::int32_t(maxValue);
  if (low < high) sum = std::clamp(sum, (long double)(low), (long double)(high));
  // Values above the signed maximum must pass through the unsigned type to keep their bits.
  if (type == itQWord) return std::int64_t(std::uint64_t(sum));
  return std::int64_t(sum);
}

double StepReal(double value, double step, double minValue, double maxValue) {
  if (std::isnan(value)) return value;
  // An overflow to infinity is brought back to a finite bound.
  double sum = std::clamp(value + step, -kRealBound, kRealBound);
  if (minValue < maxValue) sum = std::clamp(sum, minValue, maxValue);
  return sum;
}
