#include "appraisal/document/methodology/ComparisonRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Flags(const ComparisonRulesRow& row) {
  std::string flags;
  for (std::uint8_t flag :
       {row.headerPanels, row.coefficientMode, row.factorMode, row.userDefinitions, row.energyCoefficient,
        row.physicalRisksCoefficient, row.byFloorArea, row.byBuiltUpVolume, row.directComparison,
        row.verbalComparison, row.verbalComparisonOfUnits, row.unused11, row.variationCoefficients,
        row.manualUnitPrice, row.minMaxPrices, row.unused15})
    flags += std::to_string(flag);
  return flags;
}

// Every row as the rules list it, found by its own code: the table is read in its order.
TEST(ComparisonRulesTest, EveryRowHoldsItsFlags) {
  struct Case {
    std::int16_t code;
    const char* flags;
  };
  const Case cases[] = {
      {1, "0101111011111010"},   {2, "0101001000011010"},   {3, "1101101010011010"},   {4, "0101001010011010"},
      {5, "0101001011010000"},   {6, "0101001000011010"},   {7, "0010001000010110"},   {8, "0010001000010110"},
      {100, "0101001011111010"}, {101, "0101001011111010"}, {102, "0101001011111010"}, {104, "1101001000001110"},
      {105, "0101001000011010"}, {900, "0101001011111010"}, {999, "1100001111111010"}, {106, "0101001000011010"},
      {107, "0101001000011010"}, {108, "0101001000011010"},
  };
  for (const Case& c : cases) {
    const ComparisonRulesRow* row = FindComparisonRules(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(row->code, c.code);
    EXPECT_EQ(Flags(*row), c.flags) << c.code;
  }
}

TEST(ComparisonRulesTest, FindsTheCodeThenItsGroupThenTheDefaultRow) {
  const std::pair<std::int16_t, std::int16_t> cases[] = {
      {1049, 104}, {31, 3}, {1021, 102}, {1000, 100}, {10, 1}, {9, 108}, {1081, 108}, {-5, 108}, {9999, 999},
  };
  for (const auto& [code, found] : cases) EXPECT_EQ(FindComparisonRules(code)->code, found) << code;
  // The row itself, never a copy.
  EXPECT_EQ(FindComparisonRules(1049), FindComparisonRules(104));
  EXPECT_EQ(Flags(*FindComparisonRules(1049)), "1101001000001110");
}

}  // namespace
