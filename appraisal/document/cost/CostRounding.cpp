/*
 * Rounds prices and quantities to decimals, steps or thousands by adding a half and taking the
 * floor. Halves therefore go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
 */
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

// The steps are doubles, so the step of hundredths is the double nearest to 0.01, not 0.01
// itself.
constexpr double kHundredthStep = 0.01;
constexpr double kUnitStep = 1.0;
constexpr double kThousandStep = 1000.0;

// For n of 0 or less the loop does not run and the factor is 1.
long double PowerOfTen(int n) {
  long double factor = 1.0L;
  for (int i = 0; i < n; ++i) factor *= 10.0L;
  return factor;
}

double RoundToStep(double x, double step) {
  // Narrowed to double before the half is added; keeping it wider could change results at the
  // boundary. With step 1000, 1500 gives 1.5, then 2, then 2000.
  const double quotient = double(x / (long double)step);
  return double(RoundHalfUp(quotient) * (long double)step);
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

double RoundTo3Decimals(double x) { return double(std::floor(x * 1000.0L + 0.5L) * 0.001L); }

double RoundByStep(double x) { return RoundToStep(x, kHundredthStep); }

double RoundByStep2(double x) { return RoundToStep(x, kUnitStep); }

double RoundByStep3(double x) { return RoundToStep(x, kThousandStep); }

double RoundToThousands(double x) { return double(RoundHalfUp(double(x * 0.001L)) * 1000.0L); }

double RoundToTenThousands(double x) { return double(RoundHalfUp(double(x * 0.0001L)) * 10000.0L); }
