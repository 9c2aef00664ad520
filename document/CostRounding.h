#pragma once

// Rounding of amounts as the appraisal reports them. Half up means towards plus infinity for
// every sign: the value is shifted by one half and the floor is taken. Arguments and results
// are doubles; the work in between runs in extended precision, and the steps that are taken as
// doubles below are rounded to double before the next one, because the reports' figures
// depend on that order. A NaN argument gives NaN.

// floor(x + 0.5), the sum taken as a double.
double RoundHalfUp(double x);
// To n decimals: floor(x * 10^n + 0.5) / 10^n, the sum taken as a double and the division
// last; 10^n is built by multiplying 1 by 10 n times (1 for n of 0 or less).
double RoundToDecimals(double x, int n);
// To hundredths by multiplying the whole number of hundredths by 0.01.
double RoundTo2Decimals(double x);
// To hundredths by dividing by the step 0.01: the quotient and the result taken as doubles.
double RoundByStep(double x);
