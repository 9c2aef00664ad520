/*
 * Checks how the recapitulation of a development project prices its house rows and units and adds
 * them up. Each test fills unit lists, space types and house rows through the fixture's appraisal,
 * calls one pricing or totalling command, and reads the results back from the same records. The
 * price commands take the space types' VAT rates and the building state from the appraisal and
 * also refresh the overview and recapitulation sums. So types, units and the building state must
 * be in place before a command runs. Empty numbers are NaN, hence the isnan checks.
 */
#include "appraisal/sections/recap/DevelopmentTotals.h"
#include "appraisal/sections/recap/DevelopmentUnits.h"
#include "appraisal/sections/recap/FamilyHouseRows.h"

#include "DevelopmentFixture.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using developtest::DevelopAppraisal;

// GoogleTest builds a new fixture for each test, so every test starts with its own appraisal in
// building state 0, with no unit, type or house row added by another test.
class DevelopmentRecapTest : public testing::Test {
 protected:
  DevelopAppraisal appraisal;
  TKXDataObject& Root() { return appraisal.Root(); }
  TKXDataObject& Recap() { return appraisal.Recap(); }
  TKXDataObject& Overview() { return appraisal.Overview(); }
};

// The house row's figures for the coefficient columns 4, 8 and 11 in turn.
struct HouseRowCase {
  // True when the land price comes on top of the house price in POH, false when POH already
  // contains it.
  bool separate;
  double coefficient;
  double current;
  double finished;
  double finishedNet;
};

// Worked example for the separate case: 5000000 / 1.12 + 1000000 / 1.21 = 5290732 without VAT.
// When the land is included, the house is worth 4000000, and 4000000 / 1.12 + 1000000 / 1.21 =
// 4397875. The coefficient multiplies that finished sum, so 0.95 gives 4177981; taking it off the
// house part alone would give a different figure.
TEST_F(DevelopmentRecapTest, AHouseRowSplitsItsPriceWithoutVatIntoTheHouseAndTheLandAt21PerCent) {
  const HouseRowCase cases[] = {
      {true, 1, 3500000, 6000000, 5290732},
      {false, 1, 3000000, 5000000, 4397875},
      {false, 0.95, 3000000, 4750000, 4177981},
  };
  for (const HouseRowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.separate << " " << c.coefficient);
    TKXDataObject& row = appraisal.AddHouseRow("RD 1");
    row.SetDouble("SazbaDPH", 12);
    row.SetDouble("Rozestavenost", 50);
    row.SetDouble("POH", 5000000);
    row.SetDouble("Cena pozemku", 1000000);
    row.SetDouble("Koeficient", c.coefficient);
    // Each call recomputes the prices governed by one coefficient column, so all three are needed
    // before the whole row can be checked.
    for (int column : {kHouseCoefficientColumn, kLandCoefficientColumn, kTotalCoefficientColumn})
      RecomputeFamilyHouseRow(row, column, c.separate);
    EXPECT_DOUBLE_EQ(row.GetDouble("OC Stavba BS"), 5000000);
    // Progress reduces only the house, never the land: 5000000 * 50 % + 1000000 = 3500000 when
    // separate, 4000000 * 50 % + 1000000 = 3000000 when included. The coefficient leaves this
    // figure alone.
    EXPECT_DOUBLE_EQ(row.GetDouble("OC Stavba SS"), c.current);
    EXPECT_DOUBLE_EQ(row.GetDouble("OC Pozemek"), 1000000);
    EXPECT_DOUBLE_EQ(row.GetDouble("OC"), c.separate ? 6000000 : 5000000);
    EXPECT_DOUBLE_EQ(row.GetDouble("OCB"), c.finished);
    EXPECT_DOUBLE_EQ(row.GetDouble("OCB bez DPH"), c.finishedNet);
  }
}

// A zero value and an empty coefficient must stay distinguishable: the first gives real zeros, the
// second gives NaN in the prices with and without VAT.
TEST_F(DevelopmentRecapTest, AHouseRowWithoutValueGivesZerosAndAnEmptyCoefficientEmptyPrices) {
  TKXDataObject& row = appraisal.AddHouseRow("RD 0");
  row.SetDouble("SazbaDPH", 21);
  row.SetDouble("POH", 0);
  RecomputeFamilyHouseRow(row, kHouseCoefficientColumn, true);
  for (const char* item : {"OC", "OCB", "OCB bez DPH", "OCS", "OCS bez DPH"})
    EXPECT_DOUBLE_EQ(row.GetDouble(item), 0) << item;
  row.SetDouble("POH", 1000000);
  row.SetDouble("Rozestavenost", 100);
  row.SetDouble("Koeficient", KX_NaN);
  RecomputeFamilyHouseRow(row, kHouseCoefficientColumn, true);
  for (const char* item : {"OCB", "OCB bez DPH", "OCS", "OCS bez DPH"})
    EXPECT_TRUE(std::isnan(row.GetDouble(item))) << item;
  // Column 5 is not a coefficient column, so recomputing for it must leave the marker value 7 in
  // place.
  row.SetDouble("OCB", 7);
  RecomputeFamilyHouseRow(row, 5, true);
  EXPECT_DOUBLE_EQ(row.GetDouble("OCB"), 7);
}

// The price source decides which item is read: UC for comparison, CV for yield and VHS for cost.
// Rounding goes to the nearest 10000 with the half going up, so 1214999 gives 1210000, 3125000
// gives 3130000 and 3124999 gives 3120000.
TEST_F(DevelopmentRecapTest, TheCommandsRoundToTenThousandsAndPriceTheCurrentStateByProgressInClassTwo) {
  appraisal.AddType("Typy bytu", 3, 10);
  // A second type with the same id and another rate. With 21 % the price without VAT is 1210000 /
  // 1.21 = 1000000; the first rate would give 1100000.
  appraisal.AddType("Typy bytu", 3, 21);
  appraisal.AddType("Typy nebytu", 1, 21);
  TKXDataObject& flat = appraisal.AddUnit("Byty", "A", "1", 1);
  flat.SetWord("Typ prostoru", 3);
  flat.SetDouble("UC", 1214999);
  flat.SetDouble("CV", 3125000);
  flat.SetDouble("Rozestavenost", 55);
  TKXDataObject& other = appraisal.AddUnit("Byty", "A", "2", 1);
  // No type has the id 9, so this flat has no VAT rate to take off.
  other.SetWord("Typ prostoru", 9);
  other.SetDouble("UC", KX_NaN);
  other.SetDouble("CV", 3124999);
  other.SetDouble("Rozestavenost", 33);
  TKXDataObject& shop = appraisal.AddUnit("Nebyty", "A", "N1", 0);
  shop.SetWord("Typ prostoru", 1);
  shop.SetDouble("VHS", 2000000);
  shop.SetDouble("Rozestavenost", 55);

  SetUsualPricesFromSource(Root(), TUnitKind::flats, TUnitPriceSource::comparison);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 1210000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCBDPH"), 1000000);  // the last type of the id counts
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCS"), 1210000);     // class 1: no progress
  EXPECT_TRUE(std::isnan(other.GetDouble("OCB")));
  EXPECT_TRUE(std::isnan(other.GetDouble("OCSDPH")));

  // Building state 2 makes progress count from here on; the prices set above are not touched until
  // the next command runs.
  appraisal.Configure(11, 173, 2);
  SetUsualPricesFromSource(Root(), TUnitKind::flats, TUnitPriceSource::yield);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 3130000);
  EXPECT_DOUBLE_EQ(other.GetDouble("OCB"), 3120000);
  EXPECT_DOUBLE_EQ(other.GetDouble("OCBDPH"), 3120000);  // no type: no VAT
  // 3120000 * 33 % = 1029600, which is rounded to 1030000 like the finished price.
  EXPECT_DOUBLE_EQ(other.GetDouble("OCS"), 1030000);
  SetUsualPricesFromSource(Root(), TUnitKind::nonResidential, TUnitPriceSource::cost);
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCB"), 2000000);
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCS"), 1100000);
  // The price without VAT is left unrounded, unlike the price it is derived from.
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCSDPH"), 1100000 / 1.21);
  EXPECT_DOUBLE_EQ(Overview().GetDouble("NOCS"), 1100000);
  EXPECT_DOUBLE_EQ(Recap().GetDouble("Summa OCB"), 3130000 + 3120000 + 2000000);
}

// For flats, 940000 against 1000000 is 6 % lower and the comparison value wins, while 9510000
// against 10000000 is 4.9 % lower and the purchase price stays. The same 490000 gap is too wide
// for a garage, yet 10000 on 300000 is accepted. Without a comparison value a flat keeps its
// purchase price, but a non-residential unit gets an empty one.
TEST_F(DevelopmentRecapTest, TheAutomaticPriceTakesThePurchasePriceOnlyWhenTheComparisonValueIsCloseEnough) {
  struct Case {
    TUnitKind kind;
    double purchase;
    double comparison;
    double expected;
  };
  const Case cases[] = {
      {TUnitKind::flats, 1000000, 940000, 940000},
      {TUnitKind::flats, 10000000, 9510000, 10000000},
      {TUnitKind::nonResidential, 10000000, 9510000, 9510000},
      {TUnitKind::garages, 10000000, 9510000, 9510000},
      {TUnitKind::garages, 300000, 290000, 300000},
      {TUnitKind::flats, 2000000, KX_NaN, 2000000},
      {TUnitKind::nonResidential, 2000000, KX_NaN, KX_NaN},
      {TUnitKind::flats, 1, 500000, 500000},
      {TUnitKind::flats, KX_NaN, 500000, 500000},
  };
  for (const Case& c : cases) {
    const double base = AutomaticUsualPriceBase(c.kind, c.purchase, c.comparison);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(base));
    else
      EXPECT_DOUBLE_EQ(base, c.expected) << int(c.kind) << " " << c.purchase << " " << c.comparison;
  }
  TKXDataObject& flat = appraisal.AddUnit("Byty", "A", "1", 1);
  flat.SetDouble("KupniCena", 1000000);
  flat.SetDouble("UC", 940000);
  SetUsualPricesAutomatically(Root(), TUnitKind::flats);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 940000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCS"), 940000);
  EXPECT_DOUBLE_EQ(Overview().GetDouble("BKC"), 1000000);
}

// The value 5 is a marker: it would be overwritten if typing the OCB price also recomputed the OCS
// side.
TEST_F(DevelopmentRecapTest, ATypedPriceChangesOnlyItsOwnPriceWithoutVat) {
  appraisal.AddType("Typy garazi", 2, 21);
  TKXDataObject& garage = appraisal.AddUnit("Garaze", "A", "G1", 0);
  garage.SetWord("Typ prostoru", 2);
  garage.SetDouble("OCB", 1210000);
  garage.SetDouble("OCSDPH", 5);
  UsualPriceTyped(Overview(), TUnitKind::garages, garage, true);
  EXPECT_DOUBLE_EQ(garage.GetDouble("OCBDPH"), 1000000);
  EXPECT_DOUBLE_EQ(garage.GetDouble("OCSDPH"), 5);
}

TEST_F(DevelopmentRecapTest, TheTotalsSkipEmptyValuesAndAddTheHousesToTheRecapitulatedSums) {
  RecomputeUnitTotals(Root());
  for (const char* total : {"BKC", "BOCS", "NOC", "GOCbezDPH", "SBCelkem", "SGPlocha"})
    EXPECT_DOUBLE_EQ(Overview().GetDouble(total), 0) << total;

  appraisal.AddUnit("Byty", "A", "1", 1).SetDouble("OCS", 1000000);
  appraisal.AddUnit("Byty", "A", "2", 1).SetDouble("Upravena plocha", 54.5);
  TKXDataObject& shop = appraisal.AddUnit("Nebyty", "A", "N1", 0);
  shop.SetDouble("OCS", 500000);
  shop.SetDouble("OCSDPH", 400000);
  appraisal.AddUnit("Garaze", "A", "G1", 0).SetDouble("Plocha", 15);
  // Empties the second flat's price explicitly, so the sums prove that a NaN is skipped and does
  // not turn the whole total into NaN.
  static_cast<TKXDataObject*>(Overview().GetList("Byty")->GetItem(1))->SetDouble("OCS", KX_NaN);
  RecomputeUnitTotals(Root());
  EXPECT_DOUBLE_EQ(Recap().GetDouble("Summa OCS"), 1500000);
  TKXDataObject& house = appraisal.AddHouseRow("RD");
  house.SetDouble("OCS", 250000);
  house.SetDouble("OCS bez DPH", 200000);
  RecomputeUnitTotals(Root());
  EXPECT_DOUBLE_EQ(Overview().GetDouble("BOCS"), 1000000);
  EXPECT_DOUBLE_EQ(Overview().GetDouble("SBCelkem"), 54.5);
  EXPECT_DOUBLE_EQ(Overview().GetDouble("SGPlocha"), 15);
  EXPECT_DOUBLE_EQ(appraisal.Develop().GetDouble("Celkem OCS"), 250000);
  EXPECT_DOUBLE_EQ(Recap().GetDouble("Summa OCS"), 1750000);
  EXPECT_DOUBLE_EQ(Recap().GetDouble("Summa OCS bez DPH"), 400000);
}

// A limit of 0 means that nothing is limited: the recapitulated price then keeps the value set
// before the call. Type 173 in state 0 lowers both prices, type 174 in state 2 only the future
// one, and type 171 neither.
TEST_F(DevelopmentRecapTest, ApartmentProjectsLimitTheRecapitulatedPricesToTheSums) {
  appraisal.AddUnit("Byty", "A", "1", 1).SetDouble("OCS", 1000000);
  static_cast<TKXDataObject*>(Overview().GetList("Byty")->GetItem(0))->SetDouble("OCB", 2000000);
  struct Case {
    std::uint16_t type;
    std::uint32_t buildingState;
    double current;
    double future;
    double currentLimit;
  };
  const Case cases[] = {
      {173, 0, 1000000, 2000000, 1000000},
      {174, 2, 5000000, 2000000, 0},
      {171, 0, 5000000, 6000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    appraisal.Configure(11, c.type, c.buildingState);
    // Both prices are set again for each case because the previous case may have lowered them.
    Recap().SetDouble("Obvykla cena SS", 5000000);
    Recap().SetDouble("Obvykla cena BS", 6000000);
    const TUsualPriceLimits limits = RecomputeUnitTotals(Root());
    EXPECT_DOUBLE_EQ(limits.current, c.currentLimit);
    EXPECT_DOUBLE_EQ(limits.future, c.type == 171 ? 0 : 2000000);
    EXPECT_DOUBLE_EQ(Recap().GetDouble("Obvykla cena SS"), c.current);
    EXPECT_DOUBLE_EQ(Recap().GetDouble("Obvykla cena BS"), c.future);
  }
}

}  // namespace
