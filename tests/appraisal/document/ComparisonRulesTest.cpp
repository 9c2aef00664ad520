/*
 * Checks which comparison rules a methodology code leads to. The rules found for a code are
 * flattened into a string of fourteen digits and compared with a table, and a second test compares
 * the returned pointers to show that codes of one group share one object.
 */
#include "appraisal/document/methodology/BankSectionRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The test program registers the program's banks at its start.

std::string Flags(const TBankComparison& rules) {
  // A digit's place is the flag's place in the braces, so reordering them invalidates the whole
  // table. For code 71, 00100010000011 means factorMode, byFloorArea, manualUnitPrice and
  // minMaxPrices.
  std::string flags;
  for (bool flag : {rules.headerPanels, rules.coefficientMode, rules.factorMode, rules.userDefinitions,
                    rules.energyCoefficient, rules.physicalRisksCoefficient, rules.byFloorArea, rules.byBuiltUpVolume,
                    rules.directComparison, rules.verbalComparison, rules.verbalComparisonOfUnits,
                    rules.variationCoefficients, rules.manualUnitPrice, rules.minMaxPrices})
    flags += flag ? '1' : '0';
  return flags;
}

// Every bank's rules by one of its codes, an unlisted code of its group and codes no bank
// answers for (the defaults).
TEST(ComparisonRulesTest, EachMethodologyHasItsBanksRules) {
  struct Case {
    std::int16_t code;
    const char* flags;
  };
  const Case cases[] = {
      {11, "01011110111101"},
      {25, "01010010000101"},
      {21, "01010010000101"},
      {31, "11011010100101"},
      {41, "01010010100101"},
      {51, "01010010110000"},
      {61, "01010010000101"},
      {71, "00100010000011"},
      {81, "00100010000011"},
      {1001, "01010010111101"},
      {1011, "01010010111101"},
      {1021, "01010010111101"},
      {1041, "11010010000111"},
      {1049, "11010010000111"},
      {1051, "01010010000101"},
      {9001, "01010010111101"},
      {9999, "11000011111101"},
      {1061, "01010010000101"},
      {1071, "01010010000101"},
      {1081, "01010010000101"},
      {9, "01010010000101"},
      {1031, "01010010000101"},
      {-5, "01010010000101"},
  };
  // The result is dereferenced directly, so even codes such as 9 or -5 must yield rules and not
  // null.
  for (const Case& c : cases) EXPECT_EQ(Flags(*FindComparisonRules(c.code)), c.flags) << c.code;
}

TEST(ComparisonRulesTest, TheCodesOfAGroupShareTheirBanksRules) {
  // Equal addresses prove more than equal flags, because separate banks can have the same flags.
  EXPECT_EQ(FindComparisonRules(1049), FindComparisonRules(1041));
  EXPECT_EQ(FindComparisonRules(25), FindComparisonRules(21));
  EXPECT_EQ(FindComparisonRules(-5), FindComparisonRules(1031));
}

}  // namespace
