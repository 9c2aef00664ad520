/*
 * Checks which row of methodology rules a code leads to, and which codes have the rule for pricing
 * the land of units.
 */
#include "document/methodology/MethodologyRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each flag becomes one digit in the order listed, so the fourth digit is unitLandPriced.
std::string Flags(const MethodologyRulesRow& row) {
  std::string flags;
  for (std::uint8_t flag : {row.landComparison, row.landControl, row.unused, row.unitLandPriced, row.currentLandPrice,
                            row.markedStructuresOnly, row.widerParcelSheet, row.builtUpDiscount})
    flags += std::to_string(flag);
  return flags;
}

TEST(MethodologyRulesTest, FindsTheCodeThenItsGroupThenTheDefaultRow) {
  struct Case {
    std::int16_t code;
    std::int16_t row;
    const char* flags;
  };
  // A code without a row of its own loses its last digit: 1021 finds 102 and 31 finds 3. If that
  // fails too, as for 9 or -5, row 108 answers.
  const Case cases[] = {
      {1, 1, "11101100"},      {11, 1, "11101100"},    {31, 3, "11011000"},  {3, 3, "11011000"},
      {1021, 102, "11101101"}, {1000, 100, "11101100"}, {9991, 999, "11111000"}, {108, 108, "11001000"},
      {9, 108, "11001000"},    {1081, 108, "11001000"}, {-5, 108, "11001000"},  {900, 900, "11001000"},
  };
  for (const Case& c : cases) {
    const MethodologyRulesRow* row = FindMethodologyRules(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(row->code, c.row) << c.code;
    EXPECT_EQ(Flags(*row), c.flags) << c.code;
  }
}

TEST(MethodologyRulesTest, OnlyTheBanksThatPriceTheLandOfUnitsHaveThatRule) {
  // Collecting the codes in one string makes a failure show which codes differ.
  std::string pricing;
  for (std::int16_t code : {1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 104, 105, 900, 999, 106, 107, 108})
    if (FindMethodologyRules(code)->unitLandPriced) pricing += std::to_string(code) + " ";
  EXPECT_EQ(pricing, "3 4 999 ");
}

}  // namespace
