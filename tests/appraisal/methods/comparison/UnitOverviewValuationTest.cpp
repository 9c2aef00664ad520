/*
 * Checks two ways of valuing the flats, garages and non-residential units of one unit overview: by
 * yield, from rent, costs and a rate, and by comparison, from a unit price and coefficients. The
 * base fixture holds the overview and the helpers that fill it with types, units and bands, and
 * each derived fixture links its own method record to it in SetUp. A test fills both records, runs
 * a recalculation on the method record, and reads the results from the units and the sums from the
 * method. Units find their type by its id, so Type and Unit must be given the same number.
 */
#include "appraisal/methods/comparison/units/UnitComparisonValuation.h"
#include "appraisal/methods/comparison/units/UnitYieldValuation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A method record linked to its own unit overview.
class UnitOverviewValuationTest : public testing::Test {
 protected:
  // Runs before a fixture is built, because its members are records of the registered classes.
  // Both derived suites inherit it, so the registration happens twice when they run in one
  // process.
  static void SetUpTestSuite() {
    RegisterUnitComparisonYieldRecords();
    RegisterMarketComparisonClasses();
  }

  // Puts the address of the fixture's overview into the method record, so paths such as Prehled
  // jednotek.Byty lead from the method to the units. The overview is a base class member and is
  // therefore built before and destroyed after the method record.
  void Link(TKXDataClassObject& method) { method.GetDataObject("Prehled jednotek") = &overview; }

  static TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
    auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
    // The reference is taken before release hands the element to the list, as the unique_ptr is
    // empty afterwards.
    TKXDataClassObject& added = *element;
    owner.GetList(list)->Insert(element.release());
    return added;
  }

  TKXDataClassObject& Type(const char* list, std::uint16_t id) {
    TKXDataClassObject& type = Append(overview, list);
    type.SetWord("Id", id);
    return type;
  }

  TKXDataClassObject& Unit(const char* list, std::uint16_t type, double area) {
    TKXDataClassObject& unit = Append(overview, list);
    unit.SetWord("Typ prostoru", type);
    // Garages keep their area under another item name than flats and non-residential units do.
    unit.SetDouble(std::string(list) == "Garaze" ? "Plocha" : "Zapocitatelna plocha", area);
    return unit;
  }

  // Adds a row to a coefficient table: the value applies to sizes or floors between the two
  // bounds.
  static void Band(TKXDataObject& owner, const char* list, std::int32_t from, std::int32_t to, double value) {
    TKXDataClassObject& band = Append(owner, list);
    band.SetInt32("Od", from);
    band.SetInt32("Do", to);
    band.SetDouble("Hodnota", value);
  }

  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
};

// --- yield

class UnitOverviewYieldTest : public UnitOverviewValuationTest {
 protected:
  void SetUp() override { Link(yield); }

  // A type with occupancy, maintenance share, other costs and rate.
  TKXDataClassObject& YieldType(const char* list, std::uint16_t id, double occupancy, double share, double other,
                                double rate) {
    TKXDataClassObject& type = Type(list, id);
    type.SetDouble("Procento pronajmuti", occupancy);
    type.SetDouble("Naklady P", share);
    type.SetDouble("ON", other);
    type.SetDouble("Urok", rate);
    return type;
  }

  TKXDataClassObject yield{&DC_VYNOSOVA_TRH};
};

TEST_F(UnitOverviewYieldTest, GarageIsValuedToHundredthsWithoutSizeCoefficient) {
  // Rent is 1000 * 15 = 15000. Costs are 1 % of 200000 plus 10 * 15, that is 2150. Profit is 90 %
  // of the rent less the costs, 13500 - 2150 = 11350, and the value is 11350 / 0.06, rounded to
  // 189167.
  YieldType("Typy garazi", 1, 90, 1, 10, 6);
  TKXDataClassObject& garage = Unit("Garaze", 1, 15);
  garage.SetDouble("ON", 1000);
  garage.SetDouble("RC", 200000);
  RecalcUnitYieldGarages(yield);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Najem"), 15000.00);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Naklady"), 2150.00);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Zisk"), 11350.00);
  EXPECT_DOUBLE_EQ(garage.GetDouble("CV"), 189167);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CNG"), 15000);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CZG"), 11350);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CVG"), 189167);
}

TEST_F(UnitOverviewYieldTest, FlatTakesItsSizeBandAndWholeCrowns) {
  // The area 60 falls into the second band, so the rent is 1800 * 60 * 1.05 = 113400. Costs are
  // 1.5 % of 2000000 plus 20 * 60 = 31200, profit is 107730 - 31200 = 76530, and dividing by 0.05
  // gives 1530600.
  YieldType("Typy bytu", 2, 95, 1.5, 20, 5);
  Band(yield, "Koef byty velikost", 0, 50, 1.2);
  Band(yield, "Koef byty velikost", 50, 80, 1.05);
  TKXDataClassObject& flat = Unit("Byty", 2, 60);
  flat.SetBool("Present", true);
  flat.SetDouble("ON", 1800);
  flat.SetDouble("RC", 2000000);
  RecalcUnitYieldFlats(yield);
  EXPECT_DOUBLE_EQ(flat.GetDouble("KV"), 1.05);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Najem"), 113400);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Naklady"), 31200);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Zisk"), 76530);
  EXPECT_DOUBLE_EQ(flat.GetDouble("CV"), 1530600);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CVB"), 1530600);
}

TEST_F(UnitOverviewYieldTest, FlatNotToBeValuedIsLeftOutButNonResidentialIsNot) {
  YieldType("Typy bytu", 1, 100, 0, 0, 5);
  YieldType("Typy nebytu", 1, 100, 0, 0, 5);
  Band(yield, "Koef byty velikost", 0, 100, 1);
  Band(yield, "Koef nebyty velikost", 0, 100, 1);
  TKXDataClassObject& valued = Unit("Byty", 1, 10);
  valued.SetBool("Present", true);
  valued.SetDouble("ON", 100);
  TKXDataClassObject& skipped = Unit("Byty", 1, 10);
  skipped.SetBool("Present", false);
  skipped.SetDouble("ON", 100);
  // A marker that shows the skipped flat is not written to at all: the 7 must still be there
  // afterwards and CV must still be empty.
  skipped.SetDouble("Najem", 7);
  TKXDataClassObject& space = Unit("Nebyty", 1, 10);
  space.SetBool("Present", false);
  space.SetDouble("ON", 100);
  RecalcUnitYieldFlats(yield);
  RecalcUnitYieldNonResidential(yield);
  EXPECT_TRUE(is_NaN(skipped.GetDouble("CV")));
  EXPECT_DOUBLE_EQ(skipped.GetDouble("Najem"), 7);
  // Only the valued flat counts: 100 * 10 = 1000 of rent, and 1000 / 0.05 = 20000 of value. The
  // non-residential unit gets the same figures although its Present is false.
  EXPECT_DOUBLE_EQ(yield.GetDouble("CNB"), 1000);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CVB"), 20000);
  EXPECT_DOUBLE_EQ(space.GetDouble("CV"), 20000);
  EXPECT_DOUBLE_EQ(yield.GetDouble("CNN"), 1000);
}

TEST_F(UnitOverviewYieldTest, EdgesOfBandsProfitsAndRates) {
  struct Case {
    double area, rent, rc, rate;
    double najem, zisk, cv;
  } cases[] = {
      {120, 1000, 0, 5, 0, 0, 0},           // in no band: coefficient 0, no rent
      {40, 1000, 10000000, 5, 40000, 0, 0}, // costs above the rent: no profit
      {40, 1000, 0, 0.001, 40000, 40000, 0}, // rate too small: no value
  };
  for (const Case& c : cases) {
    // The lists are emptied because each case reuses type id 3 and the same band table; a type
    // left from the case before could be found in place of the new one.
    overview.GetList("Byty")->Clear(true);
    overview.GetList("Typy bytu")->Clear(true);
    yield.GetList("Koef byty velikost")->Clear(true);
    YieldType("Typy bytu", 3, 100, 1, 0, c.rate);
    Band(yield, "Koef byty velikost", 0, 100, 1);
    TKXDataClassObject& flat = Unit("Byty", 3, c.area);
    flat.SetBool("Present", true);
    flat.SetDouble("ON", c.rent);
    flat.SetDouble("RC", c.rc);
    RecalcUnitYieldFlats(yield);
    EXPECT_DOUBLE_EQ(flat.GetDouble("Najem"), c.najem) << c.area;
    EXPECT_DOUBLE_EQ(flat.GetDouble("Zisk"), c.zisk) << c.rc;
    EXPECT_DOUBLE_EQ(flat.GetDouble("CV"), c.cv) << c.rate;
  }
}

TEST_F(UnitOverviewYieldTest, MonthlyRentAndTypeRentSetTheUnitRent) {
  TKXDataClassObject& type = YieldType("Typy nebytu", 4, 100, 0, 0, 5);
  type.SetDouble("OC", 900);
  TKXDataClassObject& space = Unit("Nebyty", 4, 40);
  TKXDataClassObject& other = Unit("Nebyty", 5, 40);
  // A year's rent per unit of area: 5000 * 12 / 40 = 1500.
  space.SetDouble("MN", 5000);
  ASSERT_TRUE(UnitRentFromMonthlyRent(space, "Zapocitatelna plocha"));
  EXPECT_DOUBLE_EQ(space.GetDouble("ON"), 1500);
  // With this tiny area and no monthly rent set, the function returns false and must leave the old
  // ON of 7 alone.
  other.SetDouble("Zapocitatelna plocha", 0.004);
  other.SetDouble("ON", 7);
  EXPECT_FALSE(UnitRentFromMonthlyRent(other, "Zapocitatelna plocha"));
  EXPECT_DOUBLE_EQ(other.GetDouble("ON"), 7);
  // Type 4 has a rent of 900, which replaces the 1500 worked out before. There is no type 5, so
  // the other unit keeps its 7.
  ApplyTypeRents(yield, "Prehled jednotek.Nebyty", "Prehled jednotek.Typy nebytu");
  EXPECT_DOUBLE_EQ(space.GetDouble("ON"), 900);
  EXPECT_DOUBLE_EQ(other.GetDouble("ON"), 7);
  MarkAllUnitsValued(yield, "Prehled jednotek.Nebyty");
  EXPECT_TRUE(space.GetBool("Present"));
  EXPECT_TRUE(other.GetBool("Present"));
}

// --- comparison

class UnitOverviewComparisonTest : public UnitOverviewValuationTest {
 protected:
  void SetUp() override { Link(comparison); }

  TKXDataClassObject& Comparable(double area, double price, double k1) {
    TKXDataClassObject& comparable = Append(comparison, "Srovnavaci byty");
    comparable.SetDouble("Plocha", area);
    comparable.SetDouble("Cena", price);
    // All seven coefficients need a value, since a missing one brings the result to 0. K1 is set
    // after the loop, which would otherwise overwrite it with 1.
    for (const char* k : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"}) comparable.SetDouble(k, 1);
    comparable.SetDouble("K1", k1);
    return comparable;
  }

  TKXDataClassObject comparison{&DC_POROVNAVACI_TRH};
};

TEST_F(UnitOverviewComparisonTest, NonResidentialUnitIsPricedFromItsType) {
  // The price of the type is 30000 and the coefficient 0.9 * 1.1 = 0.99, so the unit price is
  // 29700 and the unit costs 29700 * 40 = 1188000. Floor and orientation have no tables here and
  // count as 1.
  Type("Typy nebytu", 1).SetDouble("UJC", 30000);
  Band(comparison, "Koef nebyty velikost", 0, 100, 0.9);
  TKXDataClassObject& space = Unit("Nebyty", 1, 40);
  space.SetDouble("Koef vybaveni", 1.1);
  space.SetDouble("Plocha zahrada", 0);
  comparison.SetDouble("JCPN", 0);
  RecalcUnitComparisonNonResidential(comparison);
  EXPECT_DOUBLE_EQ(space.GetDouble("JC"), 30000);
  EXPECT_DOUBLE_EQ(space.GetDouble("KC"), 0.99);
  EXPECT_DOUBLE_EQ(space.GetDouble("UJC"), 29700);
  EXPECT_DOUBLE_EQ(space.GetDouble("UC"), 1188000);
  EXPECT_DOUBLE_EQ(space.GetDouble("Koef podlazi"), 1);
  EXPECT_DOUBLE_EQ(space.GetDouble("Koef orientace"), 1);
}

TEST_F(UnitOverviewComparisonTest, ComparablesGiveTheAverageThatPricesEveryFlat) {
  // The adjusted prices are 5000000 / 100 = 50000 and 3600000 / 60 * 0.9 = 54000, with an average
  // of 52000.
  TKXDataClassObject& first = Comparable(100, 5000000, 1);
  TKXDataClassObject& second = Comparable(60, 3600000, 0.9);
  RecomputeComparableFlat(first);
  RecomputeComparableFlat(second);
  EXPECT_DOUBLE_EQ(first.GetDouble("UJC"), 50000);
  EXPECT_DOUBLE_EQ(second.GetDouble("JC"), 60000);
  EXPECT_DOUBLE_EQ(second.GetDouble("KC"), 0.9);
  EXPECT_DOUBLE_EQ(second.GetDouble("UJC"), 54000);
  AverageComparableFlats(comparison);
  EXPECT_DOUBLE_EQ(comparison.GetDouble("SJC byty"), 52000);

  TKXDataClassObject& incomplete = Comparable(50, 1000000, 1);
  // One empty coefficient makes the whole product 0. The flat still counts in the average, which
  // drops to (50000 + 54000 + 0) / 3 = 34666.67.
  incomplete.SetDouble("K3", std::nan(""));
  RecomputeComparableFlat(incomplete);
  EXPECT_DOUBLE_EQ(incomplete.GetDouble("KC"), 0);
  EXPECT_DOUBLE_EQ(incomplete.GetDouble("UJC"), 0);
  AverageComparableFlats(comparison);
  EXPECT_DOUBLE_EQ(comparison.GetDouble("SJC byty"), 34666.67);

  comparison.GetList("Srovnavaci byty")->Clear(true);
  AverageComparableFlats(comparison);
  EXPECT_DOUBLE_EQ(comparison.GetDouble("SJC byty"), 0);
}

TEST_F(UnitOverviewComparisonTest, FlatTakesItsCoefficientsAndGarden) {
  // Flats start from this average price and not from a price of their type. The coefficients give
  // 0.95 * 1.0 * 1.02 * 1.0 * 1.05 = 1.01745, which is rounded to 1.02 before use: 52000 * 1.02 =
  // 53040. The garden is added at the end: 53040 * 70 + 20 * 1000 = 3732800.
  comparison.SetDouble("SJC byty", 52000);
  comparison.SetDouble("JCP", 1000);
  Band(comparison, "Koef byty velikost", 50, 80, 0.95);
  Band(comparison, "Koef byty podlazi", 0, 3, 1.0);
  TKXDataClassObject& south = Append(comparison, "Koef byty orientace");
  south.SetWord("Id", 1);
  south.SetDouble("Hodnota", 1.02);
  TKXDataClassObject& flat = Unit("Byty", 1, 70);
  flat.SetInt8("Podlazi", 1);
  flat.SetWord("Orientace", 1);
  flat.SetDouble("Koef typu", 1.0);
  flat.SetDouble("Koef vybaveni", 1.05);
  flat.SetDouble("Plocha zahrada", 20);
  // Size 200 and floor 7 are in no band and the orientation is indifferent, so all three
  // coefficients are 1. The yield method differs here: a size outside its bands gives 0 and with
  // it no rent.
  TKXDataClassObject& plain = Unit("Byty", 1, 200);
  plain.SetInt8("Podlazi", 7);
  plain.SetWord("Orientace", kOrientationIndifferent);
  plain.SetDouble("Koef typu", 1.0);
  plain.SetDouble("Koef vybaveni", 1.0);
  plain.SetDouble("Plocha zahrada", 0);
  RecalcUnitComparisonFlats(comparison);
  EXPECT_DOUBLE_EQ(flat.GetDouble("JC"), 52000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("KC"), 1.02);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UJC"), 53040);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 3732800);
  for (const char* k : {"Koef velikost", "Koef podlazi", "Koef orientace"}) EXPECT_DOUBLE_EQ(plain.GetDouble(k), 1) << k;

  // Empties the orientation of units that refer to id 1. The next recalculation then uses 1 in
  // place of 1.02.
  ClearUnitOrientation(comparison, "Prehled jednotek.Byty", 1);
  EXPECT_TRUE(is_NaN(flat.GetWord("Orientace")));
  RecalcUnitComparisonFlats(comparison);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef orientace"), 1);
}

TEST_F(UnitOverviewComparisonTest, EmptyEquipmentCoefficientLeavesThePriceEmpty) {
  Type("Typy nebytu", 1).SetDouble("UJC", 30000);
  TKXDataClassObject& space = Unit("Nebyty", 1, 40);
  // An empty equipment coefficient carries through to KC and UC, so the unit shows no price. This
  // differs from a comparable flat, where an empty coefficient gives 0.
  space.SetDouble("Koef vybaveni", std::nan(""));
  RecalcUnitComparisonNonResidential(comparison);
  EXPECT_TRUE(is_NaN(space.GetDouble("KC")));
  EXPECT_TRUE(is_NaN(space.GetDouble("UC")));
}

TEST_F(UnitOverviewComparisonTest, GarageIsPricedPerPiece) {
  // The area of 18 plays no part: 350000 * 1.1 = 385000 is both the unit price and the full price.
  Type("Typy garazi", 2).SetDouble("UJC", 350000);
  TKXDataClassObject& garage = Unit("Garaze", 2, 18);
  garage.SetDouble("Koef vybaveni", 1.1);
  // No garage type has id 9, so the unit price is 0 and the result is 0, not empty.
  TKXDataClassObject& untyped = Unit("Garaze", 9, 18);
  untyped.SetDouble("Koef vybaveni", 1);
  RecalcUnitComparisonGarages(comparison);
  EXPECT_DOUBLE_EQ(garage.GetDouble("UJC"), 385000);
  EXPECT_DOUBLE_EQ(garage.GetDouble("UC"), 385000);
  EXPECT_DOUBLE_EQ(untyped.GetDouble("JC"), 0);
  EXPECT_DOUBLE_EQ(untyped.GetDouble("UC"), 0);
}

// An empty table starts at 1. Otherwise the next id is the greatest one plus one, here 4 + 1 = 5,
// with the record being numbered passed as the last argument while its own id is still 0.
TEST_F(UnitOverviewComparisonTest, OrientationIdsFollowTheGreatest) {
  EXPECT_EQ(NextOrientationId(comparison, "Koef byty orientace", nullptr), 1);
  Append(comparison, "Koef byty orientace").SetWord("Id", 4);
  TKXDataClassObject& added = Append(comparison, "Koef byty orientace");
  added.SetWord("Id", 0);
  EXPECT_EQ(NextOrientationId(comparison, "Koef byty orientace", &added), 5);
}

}  // namespace
