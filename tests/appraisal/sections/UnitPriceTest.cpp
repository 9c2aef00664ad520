/*
 * Checks the price per m² in the recapitulation record, from finding the objects it is based on to
 * the rounded result. With a document, the inputs are first copied into the "JCZP" items; the
 * computation then works on those items and writes its results beside them. Without a document the
 * items are taken as the test set them, which lets the arithmetic be tried alone. An empty number
 * is a NaN throughout, for inputs as for results.
 */
#include "appraisal/sections/recap/UnitPrice.h"

#include "RecapitulationFixture.h"

#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class UnitPriceTest : public testing::Test {
 protected:
  TKXDataObject& Recap() { return appraisal.Recap(); }
  double Item(const char* name) { return Recap().GetDouble(name); }

  recaptest::RecapAppraisal appraisal;
};

// The flag picks the state: false gives the first of the two ordinary objects, true passes over
// both and gives the one added with true. A null document, or a code without objects, gives null.
TEST_F(UnitPriceTest, TheFirstMethodOfTheFirstObjectOfTheCodeAndStateIsFound) {
  EXPECT_EQ(FindFirstMethodData(appraisal.document.get(), "SG_OBJEKTY", false), nullptr);
  EXPECT_EQ(FindFirstMethodData(nullptr, "SG_OBJEKTY", false), nullptr);
  TKXDataObject& first = appraisal.AddObject("SG_OBJEKTY");
  appraisal.AddObject("SG_OBJEKTY");
  TKXDataObject& future = appraisal.AddObject("SG_OBJEKTY", true);
  EXPECT_EQ(FindFirstMethodData(appraisal.document.get(), "SG_OBJEKTY", false), &first);
  EXPECT_EQ(FindFirstMethodData(appraisal.document.get(), "SG_OBJEKTY", true), &future);
  EXPECT_EQ(FindFirstMethodData(appraisal.document.get(), "SG_POZEMKY", false), nullptr);
}

// The share of 10 % makes 300000 of the usual price 3000000. Less that and the land's 500000,
// 2200000 remain, and over 100 m² this is 22000 per m².
TEST_F(UnitPriceTest, NormalModeTakesTheUsualPriceLandAndAreaAndDerivesTheUnitPrice) {
  appraisal.AddObject("SG_OBJEKTY").SetDouble("Zapocitatelna plocha", 100);
  appraisal.AddObject("SG_POZEMKY").SetDouble("Celkova cena", 500000);
  Recap().SetDouble("Obvykla cena SS", 3000000);
  Recap().SetDouble("JCZP Venkovni upravy sazba", 10);
  EXPECT_DOUBLE_EQ(ComputeUnitPrice(appraisal.document.get(), Recap(), false), 22000.00);
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 3000000);
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 300000);
  EXPECT_DOUBLE_EQ(Item("JCZP Pozemky"), 500000);
  EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 2200000);
  EXPECT_DOUBLE_EQ(Item("JCZP Plocha"), 100);
  EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), 22000.00);
}

// The first line holds the inputs, the second the results. outdoorAfter is what the outdoor works
// item holds after the computation, which may have replaced the amount put in.
struct PriceCase {
  double usual, garages, share, outdoorWorks, land, area;
  double adjusted, unitPrice, outdoorAfter;
};

// Inputs given straight in the record (no appraisal): the computation alone.
TEST_F(UnitPriceTest, TheAdjustedAndUnitPricesFollowTheInputs) {
  const double nan = KX_NaN;
  // Row 1: 5 % of 2000000 is 100000, so 1450000 remain, and over 120.5 m² that is 12033.195,
  // rounded to 12033.20. Row 2: 7.5 % gives 92592.525, rounded to the whole 92593 before it is
  // subtracted. Row 3: garages dearer than the whole price stop at 0, not below. Rows 4 and 5: a
  // typed amount of 200000 holds without a share, but a share of 10 replaces it by 100000. Row 6:
  // a share of no price is 0. The last two rows: an area of 0 or none leaves the unit price empty.
  const PriceCase cases[] = {
      {2000000, 150000, 5, nan, 300000, 120.5, 1450000, 12033.20, 100000},
      {1234567, nan, 7.5, nan, nan, 10, 1234567 - 92593, 114197.40, 92593},
      {1000000, 2000000, nan, nan, nan, 50, 0, 0, nan},
      {1000000, nan, nan, 200000, nan, 100, 800000, 8000, 200000},
      {1000000, nan, 10, 200000, nan, 100, 900000, 9000, 100000},
      {nan, nan, 10, nan, nan, 100, 0, 0, 0},
      {1000000, nan, nan, nan, 100000, 0, 900000, nan, nan},
      {1000000, nan, nan, nan, 100000, nan, 900000, nan, nan},
  };
  for (const PriceCase& test : cases) {
    // The rows share one record and the computation writes into the outdoor works item, so each
    // pass sets all six inputs again, the empty ones included.
    Recap().SetDouble("JCZP Obvykla cena", test.usual);
    Recap().SetDouble("JCZP Garaze", test.garages);
    Recap().SetDouble("JCZP Venkovni upravy sazba", test.share);
    Recap().SetDouble("JCZP Venkovni upravy", test.outdoorWorks);
    Recap().SetDouble("JCZP Pozemky", test.land);
    Recap().SetDouble("JCZP Plocha", test.area);
    const double unitPrice = ComputeUnitPrice(nullptr, Recap(), false);
    EXPECT_DOUBLE_EQ(Item("JCZP Cena"), test.adjusted) << test.usual << " " << test.area;
    // NaN compares unequal even to itself, so an expected empty result needs isnan instead of
    // EXPECT_DOUBLE_EQ.
    if (std::isnan(test.unitPrice)) {
      EXPECT_TRUE(std::isnan(unitPrice)) << test.usual << " " << test.area << ": " << unitPrice;
      EXPECT_TRUE(std::isnan(Item("JCZP Jednotkova cena"))) << Item("JCZP Jednotkova cena");
    } else {
      EXPECT_DOUBLE_EQ(unitPrice, test.unitPrice) << test.usual << " " << test.area;
      EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), test.unitPrice);
    }
    if (std::isnan(test.outdoorAfter))
      EXPECT_TRUE(std::isnan(Item("JCZP Venkovni upravy")));
    else
      EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), test.outdoorAfter);
  }
}

// Only the area comes from the appraisal here. The 9999999 and the land's 500000 are not copied
// over the entered 4000000 and 80000, and the outdoor works stay as entered without being
// subtracted: 3920000 over 80 m² is 49000.
TEST_F(UnitPriceTest, FrontGardenModeSubtractsTheGardensButNoOutdoorWorks) {
  appraisal.AddObject("SG_OBJEKTY").SetDouble("Zapocitatelna plocha", 80);
  appraisal.AddObject("SG_POZEMKY").SetDouble("Celkova cena", 500000);
  Recap().SetDouble("Obvykla cena SS", 9999999);
  Recap().SetDouble("JCZP Obvykla cena", 4000000);
  Recap().SetDouble("JCZP Venkovni upravy", 300000);
  Recap().SetDouble("JCZP Venkovni upravy sazba", 10);
  Recap().SetDouble("JCZP Pozemky", 80000);
  EXPECT_DOUBLE_EQ(ComputeUnitPrice(appraisal.document.get(), Recap(), true), 49000);
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 4000000);
  EXPECT_DOUBLE_EQ(Item("JCZP Pozemky"), 80000);
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 300000);
}

// A flat valued by comparison has no building with a counted area, or one whose area nobody
// gave: its usual price is no price per m², and an area of 0 m² is no area either.
TEST_F(UnitPriceTest, AFlatWithoutACountedAreaHasNeitherAreaNorUnitPrice) {
  appraisal.Configure(21, 21, 0);
  Recap().SetDouble("JCZP Obvykla cena", 6000000);
  const double nan = KX_NaN;
  const struct {
    const char* flat;
    double area;
    double unitPrice;
  } cases[] = {
      {"without a building", nan, nan},
      {"with a building of 0 m2", 0, nan},
      {"with a building without an area", nan, nan},
      {"with a building of 80 m2", 80, 75000},
  };
  // Stays null through the first pass, which therefore runs without a building. The object is
  // added at the end of that pass, and the later ones only change its area.
  TKXDataObject* building = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flat);
    if (building) building->SetDouble("Zapocitatelna plocha", c.area);
    const double unitPrice = ComputeUnitPrice(appraisal.document.get(), Recap(), true);
    EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 6000000);
    if (std::isnan(c.unitPrice)) {
      EXPECT_TRUE(std::isnan(unitPrice)) << unitPrice;
      EXPECT_TRUE(std::isnan(Item("JCZP Jednotkova cena"))) << Item("JCZP Jednotkova cena");
      // The area of 0 in the second case is expected back as empty, not as 0.
      EXPECT_TRUE(std::isnan(Item("JCZP Plocha"))) << Item("JCZP Plocha");
    } else {
      EXPECT_DOUBLE_EQ(unitPrice, c.unitPrice);
      EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), c.unitPrice);
      EXPECT_DOUBLE_EQ(Item("JCZP Plocha"), c.area);
    }
    if (!building) building = &appraisal.AddObject("SG_OBJEKTY");
  }
}

// Price and land change together, but the building changes later: 0 takes the SS price, the plain
// land price and the first building, 2 already takes the BS price and the B land price but still
// the 100 m², and 4 also takes the building added with true, of 150 m².
TEST_F(UnitPriceTest, TheBuildingClassChoosesTheStateOfPriceLandAndBuilding) {
  appraisal.AddObject("SG_OBJEKTY").SetDouble("Zapocitatelna plocha", 100);
  appraisal.AddObject("SG_OBJEKTY", true).SetDouble("Zapocitatelna plocha", 150);
  TKXDataObject& land = appraisal.AddObject("SG_POZEMKY");
  land.SetDouble("Celkova cena", 100000);
  land.SetDouble("Celkova cena B", 200000);
  Recap().SetDouble("Obvykla cena SS", 1000000);
  Recap().SetDouble("Obvykla cena BS", 2000000);
  struct Case {
    std::uint32_t buildingState;
    double usual, land, area;
  };
  for (const Case& test : {Case{0, 1000000, 100000, 100}, Case{2, 2000000, 200000, 100}, Case{4, 2000000, 200000, 150}}) {
    appraisal.Title().SetDword("Typ stavby", test.buildingState);
    FillUnitPriceInputs(appraisal.document.get(), Recap(), false);
    EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), test.usual) << test.buildingState;
    EXPECT_DOUBLE_EQ(Item("JCZP Pozemky"), test.land) << test.buildingState;
    EXPECT_DOUBLE_EQ(Item("JCZP Plocha"), test.area) << test.buildingState;
  }
}

// Without a building the filling leaves the items alone, so the 5 and 7 stay. Once there is one,
// the missing land counts as a price of 0 and overwrites the 5, so that no older land price is
// subtracted.
TEST_F(UnitPriceTest, WithoutLandTheLandIsZeroAndWithoutBuildingNothingIsCopied) {
  Recap().SetDouble("Obvykla cena SS", 1000000);
  Recap().SetDouble("JCZP Pozemky", 5);
  Recap().SetDouble("JCZP Obvykla cena", 7);
  FillUnitPriceInputs(appraisal.document.get(), Recap(), false);
  EXPECT_DOUBLE_EQ(Item("JCZP Pozemky"), 5);
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 7);
  appraisal.AddObject("SG_OBJEKTY").SetDouble("Zapocitatelna plocha", 100);
  FillUnitPriceInputs(appraisal.document.get(), Recap(), false);
  EXPECT_DOUBLE_EQ(Item("JCZP Pozemky"), 0);
  EXPECT_DOUBLE_EQ(Item("JCZP Obvykla cena"), 1000000);
}

}  // namespace
