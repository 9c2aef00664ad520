/*
 * Checks how RecomputeSimpleCostRow derives the cost "RC" and the value "VH" of a row from its
 * quantity, unit price, completion and wear. The fixture supplies a fresh row to each test, Fill
 * writes the four inputs, and the edit passed to the call decides how much is derived again.
 * Results are read back from the same row, so a cell that the edit does not touch keeps its
 * earlier content.
 */
#include "appraisal/methods/cost/areas/SimpleCostRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SimpleCostRowsTest : public ::testing::Test {
 protected:
  void Fill(double quantity, double unitPrice, double completion, double wear) {
    row.SetDouble("Mnozstvi", quantity);
    row.SetDouble("JC", unitPrice);
    row.SetDouble("Rozestavenost", completion);
    row.SetDouble("Opotrebeni", wear);
  }
  TKXDataClassObject row{&DC_VECNA_OSTATNI};
};

TEST_F(SimpleCostRowsTest, CostFromQuantityPriceAndCompletionAndValueAfterWear) {
  struct Case {
    double quantity, unitPrice, completion, wear, cost, value;
  };
  // First case: 33.3 * 1234.5 = 41108.85, at 80 % completion 32887.08, less 12.5 % wear 28776.195.
  // A wear of 0.05 or an empty one takes nothing off, and 99.95 gives a value of 0 even where the
  // empty completion leaves no cost.
  const Case cases[] = {
      {33.3, 1234.5, 80, 12.5, 32887.08, 28776.195},
      {120, 8500, 100, 25, 1020000, 765000},
      {120, 8500, 100, 0.05, 1020000, 1020000},
      {120, 8500, 100, KX_NaN, 1020000, 1020000},
      {120, 8500, 100, 99.95, 1020000, 0},
      {120, 8500, KX_NaN, 25, KX_NaN, KX_NaN},
      {120, 8500, KX_NaN, 99.95, KX_NaN, 0},
  };
  for (const Case& c : cases) {
    Fill(c.quantity, c.unitPrice, c.completion, c.wear);
    RecomputeSimpleCostRow(row, SimpleCostEdit::UnitPrice);
    if (std::isnan(c.cost)) EXPECT_TRUE(std::isnan(row.GetDouble("RC")));
    else EXPECT_DOUBLE_EQ(row.GetDouble("RC"), c.cost) << c.quantity;
    if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(row.GetDouble("VH")));
    else EXPECT_DOUBLE_EQ(row.GetDouble("VH"), c.value) << c.wear;
  }
}

// Clearing an input no longer applies the completion to the stored cost once more.
TEST_F(SimpleCostRowsTest, ARowWithoutQuantityOrPriceHasNoCostAndNoValue) {
  for (const char* cleared : {"JC", "Mnozstvi"}) {
    Fill(100, 1000, 50, 10);
    RecomputeSimpleCostRow(row, SimpleCostEdit::Quantity);
    ASSERT_DOUBLE_EQ(row.GetDouble("RC"), 50000);
    row.SetDouble(cleared, KX_NaN);
    RecomputeSimpleCostRow(row, cleared[0] == 'J' ? SimpleCostEdit::UnitPrice : SimpleCostEdit::Quantity);
    // A later completion edit must not bring back a cost from the 50000 computed before the input
    // was cleared.
    RecomputeSimpleCostRow(row, SimpleCostEdit::Completion);
    EXPECT_TRUE(std::isnan(row.GetDouble("RC"))) << cleared;
    EXPECT_TRUE(std::isnan(row.GetDouble("VH"))) << cleared;
  }
}

TEST_F(SimpleCostRowsTest, TheWearUsesTheStoredCostAndOtherColumnsChangeNothing) {
  Fill(100, 1000, 100, 10);
  // 2000 contradicts 100 * 1000 on purpose: 1800 is 2000 less 10 %, which proves that a wear edit
  // starts from the stored cost.
  row.SetDouble("RC", 2000);
  RecomputeSimpleCostRow(row, SimpleCostEdit::Wear);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 2000);
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 1800);
  row.SetDouble("RC", 5);
  RecomputeSimpleCostRow(row, SimpleCostEdit::Other);
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 1800);
}

}  // namespace
