#include "document/CostRounding.h"

#include <cmath>

namespace {

// The step of RoundByStep is a double, so it is the double nearest to 0.01, not 0.01 itself.
constexpr double kHundredthStep = 0.01;

long double PowerOfTen(int n) {
  long double factor = 1.0L;
  for (int i = 0; i < n; ++i) factor *= 10.0L;
  return factor;
}

}  // namespace

double RoundHalfUp(double x) {
  const double shifted = x + 0.5;
  return std::floor(shifted);
}

double RoundToDecimals(double x, int n) {
  const long double factor = PowerOfTen(n);
  const double shifted = double(x * factor + 0.5L);
  return double(std::floor(shifted) / factor);
}

double RoundTo2Decimals(double x) { return double(std::floor(x * 100.0L + 0.5L) * 0.01L); }

double RoundByStep(double x) {
  const double quotient = double(x / (long double)kHundredthStep);
  return double(RoundHalfUp(quotient) * (long double)kHundredthStep);
}
