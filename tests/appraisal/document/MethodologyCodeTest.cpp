/*
 * Checks the predicates on a one-byte methodology code, in which bit 0x80 marks the market kind
 * and the remaining bits hold the number.
 */
#include "appraisal/document/methodology/MethodologyCode.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct CodeCase {
  std::uint8_t code;
  bool market;
  bool from4;
  bool from13;
  bool in32to36;
};

TEST(MethodologyCodeTest, MarketBitAndNumber) {
  // MetodikaFrom drops the market bit before comparing, so 0x80 | 3 counts as 3 and stays below 4.
  // IsMetodika32to36 keeps it, so 0x80 | 32 is 160 and lies outside the range.
  const CodeCase cases[] = {
      {0, false, false, false, false},     {3, false, false, false, false},
      {4, false, true, false, false},      {13, false, true, true, false},
      {0x80 | 3, true, false, false, false}, {0x80 | 13, true, true, true, false},
      {32, false, true, true, true},       {36, false, true, true, true},
      {37, false, true, true, false},      {0x80 | 32, true, true, true, false},
  };
  for (const CodeCase& c : cases) {
    // The cast prints the code as a number, since a std::uint8_t would be streamed as a character.
    EXPECT_EQ(IsTrzniMetodika(c.code), c.market) << int(c.code);
    EXPECT_EQ(MetodikaFrom(c.code, 4), c.from4) << int(c.code);
    EXPECT_EQ(MetodikaFrom(c.code, 13), c.from13) << int(c.code);
    EXPECT_EQ(IsMetodika32to36(c.code), c.in32to36) << int(c.code);
  }
  // The number compared with is taken without its market bit too.
  EXPECT_TRUE(MetodikaFrom(5, 0x80 | 5));
}

}  // namespace
