/*
 * Checks how the reproduction cost of a building is spread over its units and how single rows are
 * recomputed after an edit. The method record holds the cost, wear and completion, and it points
 * to the overview record whose lists hold the units. RecomputeUnitValuation takes a unit price
 * from the total area, writes it and the derived values into the rows, and returns it.
 * RecomputeUnitValuationRow and SetUnitsCompletion work on the rows alone, without the method
 * record.
 */
#include "appraisal/methods/cost/areas/UnitCostValuation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class UnitCostValuationTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is constructed, so the records are registered by the time
  // the members below are created.
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  void SetUp() override { method.GetDataObject("Prehled jednotek") = &overview; }
  // The overview is a member of the fixture and not a heap object, so the link is cut before the
  // method record is destroyed.
  void TearDown() override { method.GetDataObject("Prehled jednotek") = nullptr; }

  // Garages keep their area in "Plocha", the other lists in "Upravena plocha". The cost starts as
  // NaN so that a test can tell a row that was skipped from one that was given 0.
  TKXDataObject& AddUnit(const char* list, double area, const char* building = "") {
    auto* row = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
    row->SetDouble(std::string(list) == "Garaze" ? "Plocha" : "Upravena plocha", area);
    row->SetString("Objekt", building);
    row->SetDouble("RC", KX_NaN);
    overview.GetList(list)->Insert(row);
    return *row;
  }

  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  TKXDataClassObject method{&DC_VECNA_THU};
};

TEST_F(UnitCostValuationTest, SpreadsTheReproductionCostOverFlatsAndGarages) {
  method.SetDouble("Reprodukcni cena", 12345678);
  method.SetDouble("Opotrebeni.Opotrebeni", 17.3);
  method.SetDouble("Rozestavenost", 62.5);
  TKXDataObject& first = AddUnit("Byty", 55.5);
  TKXDataObject& second = AddUnit("Byty", 44.5);
  TKXDataObject& garage = AddUnit("Garaze", 15);
  TKXDataObject& unmeasured = AddUnit("Nebyty", KX_NaN);
  // A garage counts with 0.7 of its area: 55.5 + 44.5 + 10.5 = 110.5, and 12345678 / 110.5 is
  // rounded to 111726. The unit without a measured area adds nothing to the sum.
  EXPECT_DOUBLE_EQ(RecomputeUnitValuation(method, {}), 111726);
  EXPECT_DOUBLE_EQ(first.GetDouble("JRC"), 111726);
  EXPECT_DOUBLE_EQ(first.GetDouble("RC"), 6200793);
  EXPECT_DOUBLE_EQ(first.GetDouble("Opotrebeni"), 17.3);
  // 6200793 less 17.3 % is 5128055.8, rounded to 5128056; 62.5 % of that rounded value is 3205035.
  EXPECT_DOUBLE_EQ(first.GetDouble("VHB"), 5128056);
  EXPECT_DOUBLE_EQ(first.GetDouble("Rozestavenost"), 62.5);
  EXPECT_DOUBLE_EQ(first.GetDouble("VHS"), 3205035);
  EXPECT_DOUBLE_EQ(second.GetDouble("RC"), 4971807);
  EXPECT_DOUBLE_EQ(garage.GetDouble("JRC"), 78208);
  // The garage cost uses the unrounded price: 15 * 78208.2 = 1173123, whereas the displayed 78208
  // would give 1173120.
  EXPECT_DOUBLE_EQ(garage.GetDouble("RC"), 1173123);
  EXPECT_TRUE(std::isnan(unmeasured.GetDouble("RC")));
}

TEST_F(UnitCostValuationTest, PricesFromTheTypedPriceTheFilterAndAnEmptyCompletion) {
  struct Case {
    bool manual, severalBuildings;
    const char* filter;
    double price, flatA, flatB;
  };
  // Without a filter 10000000 / 100 = 100000. Filter "A" leaves 60 m2, so the price is rounded to
  // 166667 and flat A costs 10000020, while B is not written. Several buildings without a filter
  // give the price 0 and no row is touched. The manual price of 30000 replaces the division.
  const Case cases[] = {
      {false, false, "", 100000, 6000000, 4000000},
      {false, true, "A", 166667, 10000020, KX_NaN},
      {false, true, "", 0, KX_NaN, KX_NaN},
      {true, false, "", 30000, 1800000, 1200000},
  };
  for (const Case& c : cases) {
    // Rows of the previous case would otherwise enlarge the total area. The references to the rows
    // are taken anew after this.
    overview.GetList("Byty")->Clear(true);
    TKXDataObject& a = AddUnit("Byty", 60, "A");
    TKXDataObject& b = AddUnit("Byty", 40, "B");
    method.SetDouble("Reprodukcni cena", 10000000);
    method.SetDouble("Rozestavenost", KX_NaN);
    method.SetBool("Manualni cena jednotky", c.manual);
    method.SetDouble("MCJC", 30000);
    method.SetDouble("Opotrebeni.Opotrebeni", 20);
    const double price = RecomputeUnitValuation(method, {c.severalBuildings, c.filter});
    EXPECT_DOUBLE_EQ(price, c.price) << c.filter;
    if (!std::isnan(c.flatA)) {
      EXPECT_DOUBLE_EQ(a.GetDouble("RC"), c.flatA);
      EXPECT_DOUBLE_EQ(a.GetDouble("VHB"), c.flatA * 0.8);
      EXPECT_DOUBLE_EQ(a.GetDouble("VHS"), c.flatA * 0.8);
      // The empty completion of the method counts as 100, which is why VHS equals VHB above.
      EXPECT_DOUBLE_EQ(a.GetDouble("Rozestavenost"), 100);
    } else {
      EXPECT_TRUE(std::isnan(a.GetDouble("RC")));
    }
    if (std::isnan(c.flatB)) EXPECT_TRUE(std::isnan(b.GetDouble("RC")));
    else EXPECT_DOUBLE_EQ(b.GetDouble("RC"), c.flatB);
  }
}

TEST_F(UnitCostValuationTest, WithoutAnyAreaTheUnitsGetNothingButTheManualPriceStillApplies) {
  TKXDataObject& flat = AddUnit("Byty", 0);
  method.SetDouble("Reprodukcni cena", 5000000);
  EXPECT_EQ(RecomputeUnitValuation(method, {}), 0);
  // The row started with NaN, so 0 shows that it was written, unlike the rows that a filter skips.
  EXPECT_EQ(flat.GetDouble("RC"), 0);
  EXPECT_EQ(flat.GetDouble("VHS"), 0);
}

TEST_F(UnitCostValuationTest, RowEditsRecomputeWhatFollowsFromTheEditedCell) {
  // Both factors are rounded first: 60.00 * 100000 = 6000000. Keeping the raw area would give
  // 6000400, keeping the raw price 6000024.
  TKXDataObject& flat = AddUnit("Byty", 60.004);
  flat.SetDouble("JRC", 100000.4);
  flat.SetDouble("Opotrebeni", 20);
  flat.SetDouble("Rozestavenost", 50);
  RecomputeUnitValuationRow(flat, false, UnitValuationEdit::UnitPrice);
  EXPECT_DOUBLE_EQ(flat.GetDouble("RC"), 6000000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHB"), 4800000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), 2400000);
  flat.SetDouble("Opotrebeni", 50);
  // A wear edit starts from the stored RC: half of 6000000 is 3000000, and half of that is
  // 1500000.
  RecomputeUnitValuationRow(flat, false, UnitValuationEdit::Wear);
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHB"), 3000000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), 1500000);
  flat.SetDouble("Rozestavenost", KX_NaN);
  RecomputeUnitValuationRow(flat, false, UnitValuationEdit::Completion);
  // In a single row an empty completion empties the current value; it does not count as 100 here.
  EXPECT_TRUE(std::isnan(flat.GetDouble("VHS")));
  // A price of 1 would bring the cost down to 60 if this edit recomputed anything.
  flat.SetDouble("JRC", 1);
  RecomputeUnitValuationRow(flat, false, UnitValuationEdit::Other);
  EXPECT_DOUBLE_EQ(flat.GetDouble("RC"), 6000000);

  TKXDataObject& garage = AddUnit("Garaze", 15);
  garage.SetDouble("JRC", 21000);
  garage.SetDouble("Opotrebeni", 0);
  garage.SetDouble("Rozestavenost", 100);
  // The flag makes the row take its area from "Plocha". The price is used as entered, without the
  // 0.7: 15 * 21000 = 315000.
  RecomputeUnitValuationRow(garage, true, UnitValuationEdit::UnitPrice);
  EXPECT_DOUBLE_EQ(garage.GetDouble("RC"), 315000);
  EXPECT_DOUBLE_EQ(garage.GetDouble("VHS"), 315000);
}

// The completion buttons leave no stale value at the current completion behind.
TEST_F(UnitCostValuationTest, SettingTheCompletionBringsTheCurrentValueUpToDate) {
  TKXDataObject& flat = AddUnit("Byty", 60);
  flat.SetDouble("VHB", 4800000);
  flat.SetDouble("VHS", 2400000);
  SetUnitsCompletion(overview.GetList("Byty"), 0);
  EXPECT_EQ(flat.GetDouble("Rozestavenost"), 0);
  EXPECT_EQ(flat.GetDouble("VHS"), 0);
  SetUnitsCompletion(overview.GetList("Byty"), 100);
  // The value is taken from VHB and not scaled from the old VHS, otherwise it could not return
  // from 0.
  EXPECT_EQ(flat.GetDouble("VHS"), 4800000);
}

}  // namespace
