/*
 * Tests for a fraction of two 64-bit integers that carries a flag saying whether its results are
 * reduced. Tables of cases run through construction and the four operators, and the stored
 * numerator and denominator are compared as they are, so 1/2 and 2/4 count as different outcomes.
 * The later tests follow the flag: the left operand's flag rules a result, assignment leaves the
 * target's flag alone, and copy construction takes it over.
 */
#include "core/numbers/KXFraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Parts {
  std::int64_t numerator;
  std::int64_t denominator;
};

void ExpectParts(const TKXFraction& f, Parts expected) {
  EXPECT_EQ(f.GetNumerator(), expected.numerator);
  EXPECT_EQ(f.GetDenominator(), expected.denominator);
}

struct ConstructCase {
  std::int64_t numerator;
  std::int64_t denominator;
  bool simplify;
  Parts stored;
};

enum class Op { Add, Sub, Mul, Div };

struct ArithmeticCase {
  Parts left;
  Op op;
  Parts right;
  bool simplify;
  Parts result;
};

TKXFraction Apply(const TKXFraction& a, Op op, const TKXFraction& b) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return a / b;
  }
  // Reached only for a value outside the four enumerators.
  return a;
}

}  // namespace

TEST(KXFraction, ConstructionStoresAndReduces) {
  // A zero denominator is stored as 1. Reduction divides by a divisor that may be negative, so the
  // minus can end up below: -2/4 has the divisor -2 and becomes 1/-2.
  const std::vector<ConstructCase> cases = {
      {2, 0, false, {2, 1}},   {2, 0, true, {2, 1}},    {2, 4, false, {2, 4}},
      {2, 4, true, {1, 2}},    {-2, 4, true, {1, -2}},  {-4, 6, true, {-2, 3}},
      {0, 5, true, {0, 1}},    {6, -9, true, {-2, 3}},  {7, 7, true, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator << " simplify " << c.simplify);
    ExpectParts(TKXFraction(c.numerator, c.denominator, c.simplify), c.stored);
  }
  // A single bool is the flag and not a number, so the fraction is 0/1.
  ExpectParts(TKXFraction(true), {0, 1});
}

TEST(KXFraction, GreatestCommonDivisorTakesTheRemaindersSign) {
  EXPECT_EQ(TKXFraction::GCD(12, 18), 6);
  // The sign comes from C++ remainders: -2 % 4 is -2 and 4 % -2 is 0, which leaves -2. For -4 and
  // 6 the remainders are -4, 2 and 0, which leaves 2.
  EXPECT_EQ(TKXFraction::GCD(-2, 4), -2);
  EXPECT_EQ(TKXFraction::GCD(-4, 6), 2);
  EXPECT_EQ(TKXFraction::GCD(0, 5), 5);
  EXPECT_EQ(TKXFraction::LCM(4, 6), 12);
  // The divisor of 0 and 0 is no usable divisor, so this case must not divide by it.
  EXPECT_EQ(TKXFraction::LCM(0, 0), 0);
}

TEST(KXFraction, ArithmeticFollowsTheLeftOperandsFlag) {
  // Sums use the least common denominator: 1/6 + 1/3 is 1/6 + 2/6 = 3/6 unreduced, not 9/18.
  const std::vector<ArithmeticCase> cases = {
      {{1, 2}, Op::Add, {1, 3}, true, {5, 6}},   {{1, 6}, Op::Add, {1, 3}, true, {1, 2}},
      {{1, 6}, Op::Add, {1, 3}, false, {3, 6}},  {{1, 2}, Op::Sub, {1, 3}, true, {1, 6}},
      {{1, 3}, Op::Sub, {1, 2}, false, {-1, 6}}, {{3, 4}, Op::Mul, {2, 3}, true, {1, 2}},
      {{3, 4}, Op::Mul, {2, 3}, false, {6, 12}}, {{3, 4}, Op::Div, {3, 8}, true, {2, 1}},
      {{3, 4}, Op::Div, {3, 8}, false, {24, 12}},
      // Division by a zero fraction: the zero denominator becomes 1.
      {{3, 4}, Op::Div, {0, 1}, false, {3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left.numerator << "/" << c.left.denominator << " op " << int(c.op) << " "
                                    << c.right.numerator << "/" << c.right.denominator);
    const TKXFraction left(c.left.numerator, c.left.denominator, c.simplify);
    // The right operand gets the opposite flag, so a result that followed it would differ wherever
    // reduction matters. These fractions are already in lowest terms, so building them reduced
    // changes nothing.
    const TKXFraction right(c.right.numerator, c.right.denominator, !c.simplify);
    ExpectParts(Apply(left, c.op, right), c.result);
  }
}

TEST(KXFraction, OverflowWrapsInsteadOfTrapping) {
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  // The negated minimum does not fit in 64 bits and wraps to itself, while -1 becomes 1.
  ExpectParts(TKXFraction(min, -1, true), {min, 1});
  const TKXFraction big(std::int64_t(1) << 62, 1, false);
  // 2^62 * 4 is 2^64, which wraps to 0.
  ExpectParts(big * TKXFraction(4, 1, false), {0, 1});
  const TKXFraction wide(1, std::int64_t(1) << 32, false);
  // The denominator 2^32 * 2^32 also wraps to 0 and is then stored as 1.
  ExpectParts(wide * wide, {1, 1});
}

TEST(KXFraction, ComparesCrossProducts) {
  for (const bool simplify : {false, true}) {
    const TKXFraction half(1, 2, simplify);
    // Unreduced values are equal as well, since 1 * 4 equals 2 * 2.
    EXPECT_TRUE(half == TKXFraction(2, 4, simplify));
    EXPECT_FALSE(half != TKXFraction(2, 4, simplify));
  }
  const TKXFraction third(1, 3, false);
  const TKXFraction half(1, 2, false);
  EXPECT_TRUE(third < half);
  EXPECT_TRUE(third <= half);
  EXPECT_TRUE(half > third);
  EXPECT_TRUE(half >= third);
  EXPECT_FALSE(half < third);
  EXPECT_TRUE(half <= TKXFraction(2, 4, false));
  EXPECT_TRUE(half >= TKXFraction(2, 4, false));
}

TEST(KXFraction, FloatConstructionTruncatesHundredThousandths) {
  ExpectParts(TKXFraction(0.5L, true), {1, 2});
  ExpectParts(TKXFraction(0.5L, false), {50000, 100000});
  // As a float 0.7 lies slightly below 0.7, so 69999.99 is cut to 69999 and not rounded.
  ExpectParts(TKXFraction(0.7f, true), {69999, 100000});
  // -125000/100000 has the divisor -25000, which moves the minus to the denominator.
  ExpectParts(TKXFraction(-1.25L, true), {5, -4});
  // Neither NaN nor 1e30 fits the integer type; both give the smallest value as numerator.
  ExpectParts(TKXFraction(std::numeric_limits<long double>::quiet_NaN(), false),
              {std::numeric_limits<std::int64_t>::min(), 100000});
  ExpectParts(TKXFraction(1e30L, false), {std::numeric_limits<std::int64_t>::min(), 100000});
  EXPECT_DOUBLE_EQ(double(TKXFraction(3, 8, false).fractofloat()), 0.375);
}

TEST(KXFraction, FlagChangesActOnLaterResultsOnly) {
  TKXFraction f(2, 4, false);
  f.SetEnableSimplify(true);
  // Setting the flag leaves the stored parts alone; a later product or simplify() reduces them.
  ExpectParts(f, {2, 4});
  ExpectParts(f * TKXFraction(1, 1, false), {1, 2});
  f.simplify();
  ExpectParts(f, {1, 2});
}

TEST(KXFraction, AssignmentKeepsTheTargetsFlag) {
  TKXFraction source(2, 4, false);
  source.SetEnableSimplify(true);
  TKXFraction plain(false);
  plain = TKXFraction(1, 1, true) * TKXFraction(2, 4, false);
  ExpectParts(plain, {1, 2});
  plain = source;
  ExpectParts(plain, {2, 4});
  // Adding 0/1 keeps the value and brings out the flag: plain still does not reduce, although the
  // source assigned to it did.
  ExpectParts(plain + TKXFraction(0, 1, true), {2, 4});
  plain = 0.25L;
  ExpectParts(plain, {25000, 100000});

  TKXFraction reducing(true);
  reducing = source;
  // Assigned parts are taken unreduced even when the target's flag is on; the next result is
  // reduced.
  ExpectParts(reducing, {2, 4});
  ExpectParts(reducing + TKXFraction(0, 1, false), {1, 2});
  reducing = 0.25L;
  ExpectParts(reducing, {1, 4});
}

TEST(KXFraction, CopyTakesTheFlagAlong) {
  const TKXFraction source(2, 4, false);
  const TKXFraction copy(source);
  // The copy took the flag false from its source, so the product stays 2/4 despite the right
  // operand's true.
  ExpectParts(copy * TKXFraction(1, 1, true), {2, 4});
}
