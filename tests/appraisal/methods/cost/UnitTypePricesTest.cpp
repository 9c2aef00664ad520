/*
 * Checks the unit prices of comparables and their average for a unit type. RecomputeTypeComparable
 * turns a comparable's price, area and coefficient into its adjusted price UJC, and
 * RecomputeTypeAverage averages the stored UJC values into the type's item of the same name. The
 * average does not redo the comparables, so they have to be recomputed first.
 */
#include "appraisal/methods/cost/areas/UnitTypePrices.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include <gtest/gtest.h>

namespace {

class UnitTypePricesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  TKXDataObject& AddComparable(TKXDataObject& type, double area, double price, double k1 = 1.0) {
    auto* comparable = new TKXDataClassObject(&DC_PORCS_SROV_ITEM);
    comparable->SetDouble("Plocha", area);
    comparable->SetDouble("Cena", price);
    comparable->SetDouble("K1", k1);
    type.GetList("Jednotky")->Insert(comparable);
    return *comparable;
  }

  TKXDataClassObject shops{&DC_PREHLED_JEDNOTEK_TYP_N};
  TKXDataClassObject garages{&DC_PREHLED_JEDNOTEK_TYP};
};

TEST_F(UnitTypePricesTest, ComparablesOfNonResidentialUnits) {
  struct Case {
    double area, price, k1, unitPrice, coefficient, adjusted;
  };
  // The adjusted price is price / area times the coefficient: 2400000 / 80 = 30000, and times 0.95
  // that is 28500. An empty K1 counts as 0. An empty area, or one as small as 0.01, gives a unit
  // price of 0 instead of a huge or undefined one.
  const Case cases[] = {
      {80, 2400000, 0.95, 30000, 0.95, 28500},
      {80, 2400000, KX_NaN, 30000, 0, 0},
      {0.01, 2400000, 1, 0, 1, 0},
      {KX_NaN, KX_NaN, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    TKXDataObject& comparable = AddComparable(shops, c.area, c.price, c.k1);
    RecomputeTypeComparable(comparable, false);
    EXPECT_DOUBLE_EQ(comparable.GetDouble("JC"), c.unitPrice) << c.area;
    EXPECT_DOUBLE_EQ(comparable.GetDouble("KC"), c.coefficient) << c.k1;
    EXPECT_DOUBLE_EQ(comparable.GetDouble("UJC"), c.adjusted) << c.area;
  }
}

TEST_F(UnitTypePricesTest, GaragesArePricedPerPieceAndAveraged) {
  // With no comparables the average is 0, not the NaN of 0 / 0.
  RecomputeTypeAverage(garages);
  EXPECT_EQ(garages.GetDouble("UJC"), 0);
  TKXDataObject& first = AddComparable(garages, KX_NaN, 350000, 0.9);
  // With true the comparable is priced per piece: the whole price is the unit price and the empty
  // area plays no part.
  RecomputeTypeComparable(first, true);
  EXPECT_DOUBLE_EQ(first.GetDouble("JC"), 350000);
  EXPECT_DOUBLE_EQ(first.GetDouble("KC"), 0.9);
  EXPECT_DOUBLE_EQ(first.GetDouble("UJC"), 315000);
  RecomputeTypeComparable(AddComparable(garages, KX_NaN, 300000), true);
  RecomputeTypeAverage(garages);
  // (315000 + 300000) / 2.
  EXPECT_DOUBLE_EQ(garages.GetDouble("UJC"), 307500);
}

// A comparable without an adjusted price still counts in the number of comparables.
TEST_F(UnitTypePricesTest, TheAverageCountsComparablesWithoutAPrice) {
  AddComparable(shops, 0, 0).SetDouble("UJC", 28500);
  AddComparable(shops, 0, 0).SetDouble("UJC", 31000);
  RecomputeTypeAverage(shops);
  EXPECT_DOUBLE_EQ(shops.GetDouble("UJC"), 29750);
  AddComparable(shops, 0, 0).SetDouble("UJC", KX_NaN);
  RecomputeTypeAverage(shops);
  // 59500 / 3, rounded to two decimals.
  EXPECT_DOUBLE_EQ(shops.GetDouble("UJC"), 19833.33);
}

}  // namespace
