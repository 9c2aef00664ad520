#pragma once

// Rounding of amounts as the appraisal reports them. Half up means towards plus infinity for
// every sign: the value is shifted by one half and the floor is taken. Arguments and results
// are doubles; the work in between runs in extended precision, and the steps that are taken as
// doubles below are rounded to double before the next one, because the reports' figures
// depend on that order (multiplying by 0.01 and dividing by 100 do not give the same double
// for every input). A NaN argument gives NaN.

// floor(x + 0.5), the sum taken as a double.
double RoundHalfUp(double x);
// To n decimals: floor(x * 10^n + 0.5) / 10^n, the sum taken as a double and the division
// last; 10^n is built by multiplying 1 by 10 n times (1 for n of 0 or less).
double RoundToDecimals(double x, int n);
// To hundredths by multiplying the whole number of hundredths by 0.01.
double RoundTo2Decimals(double x);
// To thousandths by multiplying the whole number of thousandths by 0.001.
double RoundTo3Decimals(double x);
// To a multiple of a step by dividing by it: RoundHalfUp(x / step) * step, the quotient and
// the result taken as doubles. The steps are 0.01 (RoundByStep), 1 (RoundByStep2) and 1000
// (RoundByStep3).
double RoundByStep(double x);
double RoundByStep2(double x);
double RoundByStep3(double x);
// To a multiple of 1000 by multiplying by 0.001: RoundHalfUp(x * 0.001) * 1000. It may differ
// from RoundByStep3 in the last bit where the quotient is not exact.
double RoundToThousands(double x);
// RoundHalfUp(x * 0.0001) * 10000.
double RoundToTenThousands(double x);
