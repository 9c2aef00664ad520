/*
 * Runs the comparisons and kind checks for one-byte methodology codes over two tables of cases.
 * The comparisons drop bit 0x80 and weigh the lower seven bits, while the kind and range checks
 * take the whole byte.
 */
#include "appraisal/document/methodology/MethodologyCode.h"

#include <gtest/gtest.h>

namespace {

struct PairCase {
  std::uint8_t code;
  std::uint8_t other;
  bool equal, upTo, from;
};

TEST(MethodologyCodeTestsTest, CompareNumbersIgnoringTheMarketBit) {
  // 147 is 128 + 19, so it equals 19 once the bit is dropped, and 5 | 0x80 still comes before 6.
  const PairCase cases[] = {
      {147, 19, true, true, true},
      {3, 3, true, true, true},
      {4, 3, false, false, true},
      {3 | 0x80, 3, true, true, true},
      {6, 6, true, true, true},
      {5, 6, false, true, false},
      {5 | 0x80, 6, false, true, false},
      {6, 6 | 0x80, true, true, true},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(MetodikaEqual(c.code, c.other), c.equal) << int(c.code) << " " << int(c.other);
    EXPECT_EQ(MetodikaUpTo(c.code, c.other), c.upTo) << int(c.code) << " " << int(c.other);
    EXPECT_EQ(MetodikaFrom(c.code, c.other), c.from) << int(c.code) << " " << int(c.other);
  }
}

struct KindCase {
  std::uint8_t code;
  bool decree, market, range32to36;
};

TEST(MethodologyCodeTestsTest, KindAndRange) {
  // Both ends, 32 and 36, belong to the range; 160 (128 + 32) does not, because here the bit
  // counts.
  const KindCase cases[] = {
      {128, false, true, false}, {127, true, false, false}, {0, true, false, false},
      {32, true, false, true},   {36, true, false, true},   {31, true, false, false},
      {37, true, false, false},  {160, false, true, false},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(IsVyhlaskovaMetodika(c.code), c.decree) << int(c.code);
    EXPECT_EQ(IsTrzniMetodika(c.code), c.market) << int(c.code);
    EXPECT_EQ(IsMetodika32to36(c.code), c.range32to36) << int(c.code);
  }
}

}  // namespace
