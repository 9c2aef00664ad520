/*
 * Checks the area and price calculations of a unit record DC_VECNA_THU: room totals with the
 * balcony limit, the choice of space and area types, the front garden price and the garage choice.
 * Rooms are added with a kind, an area text and sometimes a coefficient. RecalcUnitTotals then
 * rewrites balcony coefficients as well as totals, so the tests read the rooms again after it.
 * Table tests build a new record per case to keep the cases independent.
 */
#include "appraisal/methods/cost/areas/UnitAreas.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using arearecords::AddRoom;

class UnitAreasTest : public ::testing::Test {
 protected:
  TKXDataClassObject unit{&DC_VECNA_THU};
};

TEST_F(UnitAreasTest, BalconyLimitTotalsAndPriceOfTheUnit) {
  struct Case {
    const char* living;
    const char* balcony;
    double price, coefficient, counted, heated, value;
  };
  // A balcony counts by one half, but at most with a fifth of the other area. 45 allows 9, and 9 /
  // 25 = 0.36, so 54 m2 * 35000 = 1890000. 40 allows 8, and 8 / 30 is rounded to 0.27, which gives
  // 40 + 8.1 = 48.1. With 60 the limit is 12, and 10 * 0.5 = 5 stays below it.
  const Case cases[] = {
      {"45", "25", 35000, 0.36, 54, 45, 1890000},
      {"40", "30", 30000, 0.27, 48.1, 40, 1443000},
      {"60", "10", 1000, 0.5, 65, 60, 65000},
  };
  for (const Case& c : cases) {
    TKXDataClassObject record(&DC_VECNA_THU);
    AddRoom(record, 0, c.living);
    TKXDataObject& balcony = AddRoom(record, 8, c.balcony, 0.5);
    record.SetDouble("JC jednotka", c.price);
    RecalcUnitTotals(record);
    EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), c.coefficient);
    EXPECT_DOUBLE_EQ(record.GetDouble("Zapocitatelna plocha"), c.counted);
    EXPECT_DOUBLE_EQ(record.GetDouble("Vytapena plocha"), c.heated);
    EXPECT_DOUBLE_EQ(record.GetDouble("Podlahova plocha"), double(std::stoi(c.living) + std::stoi(c.balcony)));
    EXPECT_DOUBLE_EQ(record.GetDouble("Cena plochy jednotky"), c.value);
  }
}

TEST_F(UnitAreasTest, ALoweredBalconyGoesBackToOneHalfAndReducedRoomsDoNotCountAsOthers) {
  TKXDataObject& living = AddRoom(unit, 0, "60");
  TKXDataObject& balcony = AddRoom(unit, 8, "10", 0.2);
  RecalcUnitTotals(unit);
  // The entered 0.2 is not kept: half of 10 is 5, within the limit of 60 / 5 = 12.
  EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), 0.5);
  living.SetDouble("Koeficient", 0.5);
  RecalcUnitTotals(unit);
  // The living room now has a coefficient of 0.5 and no longer counts as other area, so the limit
  // and the balcony's coefficient drop to 0.
  EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), 0);
}

// The space ids of the choice lists do not fit the byte kind; they are stored as the space
// codes of the rooms import, so that residential space never turns into a balcony.
TEST_F(UnitAreasTest, ChoosingASpaceStoresItsSpaceCodeAndKeepsTheRoomHeated) {
  TKXDataObject& room = AddRoom(unit, 0, "30");
  room.SetDword("Typ_vymery_ex", 1300);
  ChooseUnitAreaType(room, 0, nullptr);
  EXPECT_EQ(room.GetByte("Typ_vymery"), 100);
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "Obytné prostory"_cp);
  // The second room gives other area to measure against. If the first were taken for a balcony,
  // its 30 m2 would get 0.5 and drop out of the heated 130.
  AddRoom(unit, 0, "100");
  RecalcUnitTotals(unit);
  EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), 1.0);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Vytapena plocha"), 130);
}

TEST_F(UnitAreasTest, ChoosingAnAreaTypeTakesItsCoefficientAndTheTerraceKeepsItsText) {
  TKXDataObject& room = AddRoom(unit, 0, "20");
  room.SetDword("Typ_vymery_ex", 26);
  ChooseUnitAreaType(room, 1, nullptr);
  // The same number has to go to the choice and to the recount. Here 20 * 0.5 = 10.
  RecountUnitRoom(room, 1);
  EXPECT_EQ(room.GetByte("Typ_vymery"), 8);
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "terasa");
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 10);

  room.SetDword("Typ_vymery_ex", 2);
  ChooseUnitAreaType(room, 3, nullptr);
  room.SetDouble("Plocha Pod", 5);
  RecountUnitRoom(room, 3);
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 15);

  room.SetDword("Typ_vymery_ex", 0);
  ChooseUnitAreaType(room, 5, nullptr);
  // Set after the choice, so that the typed coefficient is the one used: 20 * 0.7 = 14. The 5 in
  // "Plocha Pod" from the step before no longer has an effect.
  room.SetDouble("Koeficient", 0.7);
  RecountUnitRoom(room, 5);
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 14);
}

TEST_F(UnitAreasTest, FrontGardenPriceAndUnitPrice) {
  struct Case {
    double area, unitPrice, price, expectedPrice, expectedUnitPrice;
  };
  // The two directions are checked separately: 25 * 400 = 10000, and 9999 / 25 = 399.96. An area
  // of 0.0005 still gives a price of 0.2, but dividing by it is refused and the unit price becomes
  // 0. An empty area gives 0 both ways.
  const Case cases[] = {
      {25, 400, 9999, 10000, 399.96},
      {12.5, 400, 5000, 5000, 400},
      {0.0005, 400, 10, 0.2, 0},
      {KX_NaN, 400, 10, 0, 0},
  };
  for (const Case& c : cases) {
    TKXDataClassObject record(&DC_VECNA_THU);
    record.SetDouble("Predzahradka vymera", c.area);
    record.SetDouble("Predzahradka jcena", c.unitPrice);
    PriceFrontGarden(record);
    EXPECT_DOUBLE_EQ(record.GetDouble("Predzahradka cena"), c.expectedPrice);
    record.SetDouble("Predzahradka cena", c.price);
    UnitPriceOfFrontGarden(record);
    EXPECT_DOUBLE_EQ(record.GetDouble("Predzahradka jcena"), c.expectedUnitPrice);
  }
}

TEST_F(UnitAreasTest, UncheckingTheLastGarageChoiceEmptiesCountAndPriceUnlessLoading) {
  unit.SetBool("IsGStani", false);
  unit.SetBool("IsGUzamcena", false);
  unit.SetBool("IsGSamostatna", false);
  unit.SetBool("IsGVenkStani", true);
  unit.SetWord("Pocet stani", 2);
  unit.SetDouble("Cena garaze", 300000);
  EXPECT_TRUE(ApplyGarageChoice(unit, false));
  unit.SetBool("IsGVenkStani", false);
  // While loading, the call already reports that no garage is chosen but leaves the stored count
  // alone. The same call outside loading then empties it: the count becomes kEmptyWord and the
  // price 0.
  EXPECT_FALSE(ApplyGarageChoice(unit, true));
  EXPECT_EQ(unit.GetWord("Pocet stani"), 2);
  EXPECT_FALSE(ApplyGarageChoice(unit, false));
  EXPECT_EQ(unit.GetWord("Pocet stani"), kEmptyWord);
  EXPECT_EQ(unit.GetDouble("Cena garaze"), 0);
}

}  // namespace
