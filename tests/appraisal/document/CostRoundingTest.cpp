/*
 * Pins a family of rounding functions to exact doubles, compared with EXPECT_EQ and without
 * tolerance. The expected values show a half going towards plus infinity, so 2.5 becomes 3 and
 * -2.5 becomes -2. Some functions scale by multiplying and others divide by a step, and the two
 * can part where a decimal half has no exact double. The functions are called with plain numbers
 * and share no state, so the cases can run in any order.
 */
#include "appraisal/document/cost/CostRounding.h"

#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DecimalRoundingCase {
  double x;
  int decimals;
  double expected;
};

TEST(CostRoundingTest, RoundToDecimalsShiftsByHalfTowardsPlusInfinity) {
  // A negative count of decimals acts as zero decimals: 2.5 with -3 gives 3, not a rounding to
  // thousands. For 0.0125 the shift by three places gives 12.5, hence 0.013, while -12.5 goes up
  // to -12.
  const DecimalRoundingCase cases[] = {
      {2.5, 0, 3.0},       {-2.5, 0, -2.0},    {-2.51, 0, -3.0},   {2.5, -3, 3.0},
      {33.3333, 3, 33.333}, {66.6666, 3, 66.667}, {0.0125, 3, 0.013}, {-0.0125, 3, -0.012},
      // 2.0005 is stored a little below itself; the shifted sum becomes a double and reaches
      // the next whole number.
      {2.0005, 3, 2.001},  {1234.5, 1, 1234.5},
  };
  for (const DecimalRoundingCase& c : cases)
    EXPECT_EQ(RoundToDecimals(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
}

TEST(CostRoundingTest, RoundHalfUpAgreesWithNoDecimals) {
  // 0.49999999999999994 is the largest double below a half, where adding 0.5 in double already
  // yields 1. The loop asks only that both functions agree there, without fixing the result.
  for (const double x : {2.5, -2.5, -2.51, 0.49999999999999994, 1e15 + 0.5, 7.0}) {
    EXPECT_EQ(RoundHalfUp(x), RoundToDecimals(x, 0)) << x;
    EXPECT_EQ(RoundHalfUp(x), RoundToDecimals(x, -3)) << x;
  }
  EXPECT_EQ(RoundHalfUp(2.5), 3.0);
  EXPECT_EQ(RoundHalfUp(-2.5), -2.0);
}

TEST(CostRoundingTest, HundredthsByMultiplicationAndByStep) {
  // 1.005 is stored a little below itself, so times 100 it stays under 100.5 and drops to 1.0.
  EXPECT_EQ(RoundTo2Decimals(1.005), 1.0);
  EXPECT_EQ(RoundTo2Decimals(33.333333), 33.33);
  EXPECT_EQ(RoundTo2Decimals(66.666666), 66.67);
  EXPECT_EQ(RoundTo2Decimals(-0.125), -0.12);
  EXPECT_EQ(RoundByStep(0.125), 0.13);
  EXPECT_EQ(RoundByStep(33333.333333333336), 33333.33);
  EXPECT_EQ(RoundByStep(49382.712), 49382.71);
  EXPECT_EQ(RoundByStep(-0.125), -0.12);
}

// 2111.955 is stored a little below itself: multiplying by 100 keeps it below the half, while
// dividing by the step (a double a little above 0.01) reaches the half once taken as a double.
TEST(CostRoundingTest, MultiplyingAndDividingByTheStepDifferAtTheHalf) {
  EXPECT_EQ(RoundTo2Decimals(2111.955), 2111.95);
  EXPECT_EQ(RoundByStep(2111.955), 2111.96);
  // For the negative value both ways agree: whether the quotient lies just above -211195.5 or
  // exactly on it, rounding goes up to -211195.
  EXPECT_EQ(RoundTo2Decimals(-2111.955), -2111.95);
  EXPECT_EQ(RoundByStep(-2111.955), -2111.95);
  EXPECT_EQ(RoundTo2Decimals(1234.5675), 1234.57);
}

TEST(CostRoundingTest, ThousandthsByMultiplication) {
  const DecimalRoundingCase cases[] = {
      {0.0125, 3, 0.013},  {-0.0005, 3, -0.001}, {-1.0005, 3, -1.0},       {33.3335, 3, 33.334},
      {2111.955, 3, 2111.955}, {1.005, 3, 1.005}, {1234.5675, 3, 1234.568}, {2.0005, 3, 2.001},
  };
  for (const DecimalRoundingCase& c : cases) EXPECT_EQ(RoundTo3Decimals(c.x), c.expected) << c.x;
}

TEST(CostRoundingTest, WholeUnitsThousandsAndTenThousands) {
  struct Case {
    double x;
    double units;
    double thousands;
    double tenThousands;
  };
  // Each unit is rounded from the original value, not from a finer result. 1499.5 gives 1500 units
  // but 1000 in thousands, and 14999.99 gives 15000 in thousands but 10000 in ten thousands;
  // rounding in stages would give 2000 and 20000.
  const Case cases[] = {
      {2.5, 3, 0, 0},
      {-2.5, -2, 0, 0},
      {1499.5, 1500, 1000, 0},
      {1500, 1500, 2000, 0},
      {-1500, -1500, -1000, 0},
      {-2500.5, -2500, -3000, 0},
      {14999.99, 15000, 15000, 10000},
      {15000, 15000, 15000, 20000},
      {-15000, -15000, -15000, -10000},
      {1000499.5, 1000500, 1000000, 1000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundByStep2(c.x), c.units) << c.x;
    EXPECT_EQ(RoundByStep2(c.x), RoundHalfUp(c.x)) << c.x;
    EXPECT_EQ(RoundByStep3(c.x), c.thousands) << c.x;
    EXPECT_EQ(RoundToThousands(c.x), c.thousands) << c.x;
    EXPECT_EQ(RoundToTenThousands(c.x), c.tenThousands) << c.x;
  }
}

TEST(CostRoundingTest, NaNStaysWithoutValue) {
  // The one-argument functions share a signature, so a function pointer can walk through them.
  // std::isnan is needed because NaN compares unequal even to itself.
  for (double (*round)(double) : {RoundHalfUp, RoundTo2Decimals, RoundTo3Decimals, RoundByStep, RoundByStep2,
                                  RoundByStep3, RoundToThousands, RoundToTenThousands})
    EXPECT_TRUE(std::isnan(round(KX_NaN)));
  EXPECT_TRUE(std::isnan(RoundToDecimals(KX_NaN, 3)));
}

}  // namespace
