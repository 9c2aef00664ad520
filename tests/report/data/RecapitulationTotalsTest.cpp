/*
 * Drives the totals of a recapitulation record through three steps: a start that stores the type
 * and its heading, items added one after another, and a reset between sections. The record carries
 * the whole state, so each test calls the functions on the same record and reads the results back
 * by item name. The type selects which of an item's six prices goes into the section and grand
 * totals, while the depreciation totals gather the same two prices whatever the type.
 */
#include "report/data/RecapitulationTotals.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/report/data/ReportRecordStandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using reportdatatest::ReportRecord;
using reportdatatest::kNoValue;

// Each price different, so that the type decides which one is listed.
constexpr MethodPriceSummary kPrices{100.0, 200.0, 300.0, 400.0, 500.0, 600.0};

class RecapitulationTotalsTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no total carries over from one test to the
  // next; within a test the record is shared by all cases of a loop.
  TKXDataClassObject record = ReportRecord("DC_REKAPITULACE_V");
};

TEST_F(RecapitulationTotalsTest, InitChoosesTheDefaultRecapitulationsAndZeroesTheDepreciationTotals) {
  // Set to the opposite of the expected value first, so that the false read back must have been
  // written by InitRecapitulation and is not just the item's initial state. The 5.0 in the totals
  // serves the same end.
  for (const char* flag : {"IsRekapitulaceCM", "IsRekapitulaceCMN", "IsRekapitulaceCO", "IsRekapitulaceCON"})
    record.SetBool(flag, true);
  for (const char* total : {"CenaBO", "CenaVO", "CenaCBO", "CenaCVO"}) record.SetDouble(total, 5.0);
  InitRecapitulation(record);
  for (const char* flag : {"IsRekapitulaceCM", "IsRekapitulaceCMN", "IsRekapitulaceCO", "IsRekapitulaceCON"})
    EXPECT_FALSE(record.GetBool(flag)) << flag;
  EXPECT_TRUE(record.GetBool("IsRekapitulaceCN"));
  EXPECT_TRUE(record.GetBool("IsRekapitulaceCC"));
  for (const char* total : {"CenaBO", "CenaVO", "CenaCBO", "CenaCVO"}) EXPECT_EQ(record.GetDouble(total), 0.0) << total;
}

TEST_F(RecapitulationTotalsTest, EachTypeHasItsHeadingAndListsItsPrice) {
  const struct {
    RecapitulationType type;
    const char* heading;
    double price;
  } cases[] = {
      {rtWithoutAdjustments, "Rekapitulace cen bez úprav"_cp, 100.0},
      {rtCostWithoutAdjustments, "Rekapitulace nákladových cen bez úprav"_cp, 200.0},
      {rtWithoutDepreciation, "Rekapitulace cen bez odpočtu opotřebení"_cp, 300.0},
      {rtCostWithoutDepreciation, "Rekapitulace nákladových cen bez odpočtu opotřebení"_cp, 400.0},
      {rtResulting, "Rekapitulace výsledných cen"_cp, 500.0},
      {rtCostWithoutKp, "Rekapitulace nákladových cen (bez koeficientu Kp)"_cp, 600.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    StartRecapitulation(record, c.type);
    EXPECT_EQ(record.GetString("Nadpis"), c.heading);
    EXPECT_EQ(record.GetString("Popisek"), "Cena celkem");
    EXPECT_EQ(record.GetByte("Typ"), c.type);
    // Two equal items tell the last price from the sums: for rtResulting CenaItem is 500 while
    // CenaSection and CenaCelkem are 1000. As the record is reused, the start must also clear the
    // sums, or the second type would end at 200 + 400 = 600 instead of 400.
    AddRecapitulationItem(record, kPrices);
    AddRecapitulationItem(record, kPrices);
    EXPECT_EQ(record.GetDouble("CenaItem"), c.price);
    EXPECT_EQ(record.GetDouble("CenaSection"), 2 * c.price);
    EXPECT_EQ(record.GetDouble("CenaCelkem"), 2 * c.price);
    EXPECT_EQ(record.GetDouble("CenaBO"), 300.0);
    EXPECT_EQ(record.GetDouble("CenaVO"), 500.0);
  }
}

TEST_F(RecapitulationTotalsTest, SectionsSubtotalWhileTheGrandTotalRunsOn) {
  StartRecapitulation(record, rtResulting);
  AddRecapitulationItem(record, kPrices);
  ResetRecapitulationSection(record);
  // The selected fifth price gives a subtotal of 70 and a grand total of 500 + 70 = 570; the
  // depreciation totals become 300 + 30 = 330 and 500 + 70 = 570, untouched by the section reset.
  AddRecapitulationItem(record, {0, 0, 30.0, 0, 70.0, 0});
  EXPECT_EQ(record.GetDouble("CenaSection"), 70.0);
  EXPECT_EQ(record.GetDouble("CenaCelkem"), 570.0);
  EXPECT_EQ(record.GetDouble("CenaCBO"), 330.0);
  EXPECT_EQ(record.GetDouble("CenaCVO"), 570.0);
}

TEST_F(RecapitulationTotalsTest, OnlyTheCostRecapitulationWithoutAdjustmentsKeepsTheDepreciationTotals) {
  const std::pair<RecapitulationType, bool> cases[] = {
      {rtCostWithoutAdjustments, true}, {rtWithoutAdjustments, false}, {rtWithoutDepreciation, false},
      {rtCostWithoutDepreciation, false}, {rtResulting, false},          {rtCostWithoutKp, false},
  };
  for (const auto& [type, keeps] : cases) {
    SCOPED_TRACE(int(type));
    // This type clears the depreciation totals, so each case enters the second start with exactly
    // 300 and 500, even after the case that kept them.
    StartRecapitulation(record, rtWithoutAdjustments);
    AddRecapitulationItem(record, kPrices);
    StartRecapitulation(record, type);
    EXPECT_EQ(record.GetDouble("CenaCBO"), keeps ? 300.0 : 0.0);
    EXPECT_EQ(record.GetDouble("CenaCVO"), keeps ? 500.0 : 0.0);
    EXPECT_EQ(record.GetDouble("CenaCelkem"), 0.0);
    EXPECT_EQ(record.GetDouble("CenaSection"), 0.0);
  }
}

TEST_F(RecapitulationTotalsTest, AnEmptyPriceLeavesItsTotalsEmptyUntilTheNextRecapitulation) {
  StartRecapitulation(record, rtWithoutAdjustments);
  AddRecapitulationItem(record, kPrices);
  // NaN marks an empty price and spreads through every sum it is added to. It never equals itself,
  // hence std::isnan in place of EXPECT_EQ.
  AddRecapitulationItem(record, {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue});
  for (const char* item : {"CenaItem", "CenaBO", "CenaVO", "CenaSection", "CenaCelkem", "CenaCBO", "CenaCVO"})
    EXPECT_TRUE(std::isnan(record.GetDouble(item))) << item;
  AddRecapitulationItem(record, kPrices);
  EXPECT_TRUE(std::isnan(record.GetDouble("CenaCelkem")));
  // A new section starts its subtotal afresh; a new recapitulation starts every total.
  ResetRecapitulationSection(record);
  AddRecapitulationItem(record, kPrices);
  EXPECT_EQ(record.GetDouble("CenaSection"), 100.0);
  StartRecapitulation(record, rtWithoutAdjustments);
  AddRecapitulationItem(record, kPrices);
  EXPECT_EQ(record.GetDouble("CenaCelkem"), 100.0);
  EXPECT_EQ(record.GetDouble("CenaCVO"), 500.0);
}

TEST_F(RecapitulationTotalsTest, ATypeOutOfRangeListsNothing) {
  StartRecapitulation(record, rtResulting);
  // Must follow the start, which stores its own type in the same item. No price belongs to 6, so
  // nothing is listed, yet the depreciation total still takes its 500.
  record.SetByte("Typ", 6);
  AddRecapitulationItem(record, kPrices);
  EXPECT_EQ(record.GetDouble("CenaItem"), 0.0);
  EXPECT_EQ(record.GetDouble("CenaCelkem"), 0.0);
  EXPECT_EQ(record.GetDouble("CenaCVO"), 500.0);
}

}  // namespace
