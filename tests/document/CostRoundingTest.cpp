/*
 * Checks the rounding helpers for costs on halves, negative numbers, values that binary cannot
 * hold exactly, and NaN. Halves go towards plus infinity, so positive and negative amounts are not
 * treated alike.
 */
#include "document/CostRounding.h"

#include "core/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundingCase {
  double x;
  int decimals;
  double expected;
};

// Half a unit is added before rounding down: -2.5 becomes -2, but -2.51 becomes -3. A negative
// number of decimals acts as zero, so 2.5 with -3 gives 3.
TEST(CostRoundingTest, RoundToDecimalsShiftsByHalfTowardsPlusInfinity) {
  const RoundingCase cases[] = {
      {2.5, 0, 3.0},       {-2.5, 0, -2.0},    {-2.51, 0, -3.0},   {2.5, -3, 3.0},
      {33.3333, 3, 33.333}, {66.6666, 3, 66.667}, {0.0125, 3, 0.013}, {-0.0125, 3, -0.012},
      // 2.0005 is stored a little below itself; the shifted sum becomes a double and reaches
      // the next whole number.
      {2.0005, 3, 2.001},  {1234.5, 1, 1234.5},
  };
  for (const RoundingCase& c : cases)
    EXPECT_EQ(RoundToDecimals(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
}

TEST(CostRoundingTest, RoundHalfUpAgreesWithNoDecimals) {
  for (const double x : {2.5, -2.5, -2.51, 0.49999999999999994, 1e15 + 0.5, 7.0}) {
    EXPECT_EQ(RoundHalfUp(x), RoundToDecimals(x, 0)) << x;
    EXPECT_EQ(RoundHalfUp(x), RoundToDecimals(x, -3)) << x;
  }
  EXPECT_EQ(RoundHalfUp(2.5), 3.0);
  EXPECT_EQ(RoundHalfUp(-2.5), -2.0);
}

TEST(CostRoundingTest, HundredthsByMultiplicationAndByStep) {
  // The double nearest to 1.005 lies slightly below it, so times 100 it stays under 100.5 and
  // rounds to 1.0. By contrast 0.125 is exact, a true half.
  EXPECT_EQ(RoundTo2Decimals(1.005), 1.0);
  EXPECT_EQ(RoundTo2Decimals(33.333333), 33.33);
  EXPECT_EQ(RoundTo2Decimals(66.666666), 66.67);
  EXPECT_EQ(RoundTo2Decimals(-0.125), -0.12);
  EXPECT_EQ(RoundByStep(0.125), 0.13);
  EXPECT_EQ(RoundByStep(33333.333333333336), 33333.33);
  EXPECT_EQ(RoundByStep(49382.712), 49382.71);
  EXPECT_EQ(RoundByStep(-0.125), -0.12);
}

// NaN never equals itself, so the results are tested with isnan.
TEST(CostRoundingTest, NaNStaysWithoutValue) {
  EXPECT_TRUE(std::isnan(RoundHalfUp(KX_NaN)));
  EXPECT_TRUE(std::isnan(RoundToDecimals(KX_NaN, 3)));
  EXPECT_TRUE(std::isnan(RoundTo2Decimals(KX_NaN)));
  EXPECT_TRUE(std::isnan(RoundByStep(KX_NaN)));
}

}  // namespace
