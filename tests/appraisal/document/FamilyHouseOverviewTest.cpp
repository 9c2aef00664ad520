/*
 * Checks how houses, parcels and valued objects of a development are brought together into summary
 * rows and totals. A test fills the lists and the object views first and then calls the
 * computation, which writes the rows into the development record and the sums into both that
 * record and the recapitulation. Houses pick their object by type, and parcels either join a
 * house's row or get one of their own. NaN marks a value for which no valuation exists, while
 * prices derived from it become 0.
 */
#include "appraisal/document/overview/FamilyHouseOverview.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The data and results of a valuation method, and the record of a valued object, as far as the
// summary reads them.
DataItem methodItems[] = {
    {"VHS", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Porovnavaci hodnota", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"UJC", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Is used", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// One class serves both for a valued object and for its method's data and results. It is empty
// until SetUpTestSuite declares its items, which must happen before a record of it is created.
TKXDataClass standInMethod;

class FamilyHouseOverviewTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture is constructed. That order matters, because the fixture's
  // members are themselves records of the classes registered here.
  static void SetUpTestSuite() {
    RegisterHouseOverviewClasses();
    RegisterSuitabilityClasses();
    RegisterAppraisalDataClasses();
    DeclareStandIn(standInMethod, "DC_TEST_METHOD", methodItems);
  }

  // The vector owns the records through pointers, so its growth moves the pointers but not the
  // records. Addresses already stored in the object views therefore stay valid.
  TKXDataObject& Record() {
    records.push_back(std::make_unique<TKXDataClassObject>(&standInMethod));
    return *records.back();
  }

  // A used object of the section whose first method holds the value under the item.
  void AddObject(const char* section, const char* item, double value) {
    TKXDataObject& object = Record();
    object.SetBool("Is used", true);
    TKXDataObject& method = Record();
    method.SetDouble(item, value);
    // The same record is passed as the method's data and as its result, so a value is found
    // whichever of the two is read.
    objects.push_back({section, &object, {{&method, &method}}});
  }

  // The completion is a percentage, and the type refers to the index field of a house type, not to
  // its place in the list.
  TKXDataClassObject& AddHouse(std::uint32_t index, std::uint32_t type, double completion) {
    TKXDataClassObject& house = Append(develop, "Domy");
    house.SetDword("Index", index);
    house.SetString("Nazev", ("RD " + std::to_string(index)).c_str());
    house.SetDword("Ref TypRD", type);
    house.SetDouble("Rozestavenost", completion);
    return house;
  }

  // Passing the empty dword as the house leaves the parcel separate; otherwise it belongs to the
  // house with that index.
  TKXDataClassObject& AddParcel(std::uint32_t index, const char* number, double area, std::uint32_t house) {
    TKXDataClassObject& parcel = Append(develop, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetString("PC", number);
    parcel.SetDouble("Vymera", area);
    parcel.SetDword("Ref Stavba", house);
    return parcel;
  }

  // Reads the fixture's current lists on each call, so a test can change rows and compute again.
  double Compute() { return ComputeDevelopmentSummary({develop, recapitulation, objects}); }
  TKXDataClassObject& Row(std::uint16_t index) { return Element(develop, "Souhrn", index); }

  TKXDataClassObject develop{&DC_PREHLED_RD};
  TKXDataClassObject recapitulation{&DC_REKAPITULACE};
  std::vector<std::unique_ptr<TKXDataObject>> records;
  std::vector<TDevelopmentObjectView> objects;
};

struct ClassItems {
  TKXDataClass* dataClass;
  const char* names;
  // Counts the items that are written out. It can be smaller than the number of names: a parcel
  // has nine items but stores six.
  std::uint32_t stored;
};

TEST_F(FamilyHouseOverviewTest, DeclaresTheItemsOfEachClassInOrder) {
  const ClassItems classes[] = {
      {&DC_PREHLED_RD,
       "TypyRD|Pozemky|Domy|Souhrn|Pozemky samostatne|Base index typy|Base index domy|Base index pozemky|"
       "Celkem stavby SS|Celkem stavby BS|Celkem pozemky|Celkem OCS|Celkem OCS bez DPH|Celkem OCB|"
       "Celkem OCB bez DPH|VEHC|VHSC|POHC|VYHC|OCS SS|OCS BS|VymeraC|PozemkyC|OCPC",
       24},
      {&DC_PREHLED_RD_TYP, "Index|Nazev|Popis|SazbaDPH", 4},
      {&DC_PREHLED_RD_DUM, "Index|Nazev|Popis|Ref TypRD|TypRD txt|Vymera|Rozestavenost", 7},
      {&DC_PREHLED_RD_POZEMEK,
       "Index|PC|Stavba|Popis|Vymera|Ref Stavba|Cena pozemku|Koeficient Pozemek|OC Pozemek", 6},
      {&DC_PREHLED_RD_SOUHRN,
       "Index Stavba|Nazev|TypRD txt|SazbaDPH|Rozestavenost|VEH|POH|VYH|Koeficient Stavba|OC Stavba SS|"
       "OC Stavba BS|Index Pozemek|PC|Vymera|Cena pozemku|Koeficient Pozemek|OC Pozemek|OC|Koeficient|OCS|"
       "OCS bez DPH|OCB|OCB bez DPH",
       23},
  };
  for (const ClassItems& expected : classes) {
    SCOPED_TRACE(expected.dataClass->GetName());
    EXPECT_EQ(ItemNames(*expected.dataClass), expected.names);
    EXPECT_EQ(StoredCount(*expected.dataClass), expected.stored);
    EXPECT_EQ(expected.dataClass->GetVersion(), 0);
    ExpectNewRecordWritesOnlyStoredItems(*expected.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*expected.dataClass);
  }
  EXPECT_EQ(develop.GetListClass("Souhrn"), &DC_PREHLED_RD_SOUHRN);
}

TEST_F(FamilyHouseOverviewTest, NewRecordsHoldTheirInitialValues) {
  EXPECT_TRUE(develop.GetBool("Pozemky samostatne"));
  EXPECT_EQ(develop.GetDword("Base index domy"), 0u);
  EXPECT_EQ(TKXDataClassObject(&DC_PREHLED_RD_TYP).GetDouble("SazbaDPH"), 15.0);
  TKXDataClassObject house(&DC_PREHLED_RD_DUM);
  // A new house counts as finished and the coefficients of a new row are 1, so neither changes a
  // value until the user edits it.
  EXPECT_EQ(house.GetDouble("Rozestavenost"), 100.0);
  // References start as the empty dword because 0 is a usable index.
  EXPECT_EQ(house.GetDword("Index"), kEmptyDword);
  EXPECT_EQ(house.GetDword("Ref TypRD"), kEmptyDword);
  EXPECT_EQ(TKXDataClassObject(&DC_PREHLED_RD_POZEMEK).GetDword("Ref Stavba"), kEmptyDword);
  TKXDataClassObject row(&DC_PREHLED_RD_SOUHRN);
  for (const char* coefficient : {"Koeficient Stavba", "Koeficient Pozemek", "Koeficient"})
    EXPECT_EQ(row.GetDouble(coefficient), 1.0) << coefficient;
  for (const char* value : {"VEH", "POH", "VYH"}) EXPECT_TRUE(std::isnan(row.GetDouble(value))) << value;
  EXPECT_EQ(row.GetDouble("OC"), 0.0);
}

TEST_F(FamilyHouseOverviewTest, AHouseUnderConstructionIsValuedByItsCompletion) {
  AddObject("SG_OBJEKTY", "VHS", 3000000);
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 5000000);
  AddHouse(7, 0, 40.0);
  // The comparison value of 5000000 at 40 % completion gives 2000000, the value in the present
  // state, which is also the return value. The finished value remains 5000000. The other valuation
  // is scaled in the same way, from 3000000 to 1200000.
  EXPECT_EQ(Compute(), 2000000);
  ASSERT_EQ(develop.GetList("Souhrn")->GetCount(), 1);
  TKXDataObject& row = Row(0);
  EXPECT_EQ(row.GetDword("Index Stavba"), 7u);
  EXPECT_EQ(row.GetDouble("SazbaDPH"), 0.0);
  EXPECT_EQ(row.GetDouble("OC Stavba BS"), 5000000);
  EXPECT_EQ(row.GetDouble("OC Stavba SS"), 2000000);
  EXPECT_EQ(row.GetDouble("OCB"), 5000000);
  EXPECT_EQ(row.GetDouble("OCS"), 2000000);
  EXPECT_TRUE(std::isnan(row.GetDouble("VYH")));
  EXPECT_EQ(develop.GetDouble("VEHC"), 3000000);
  EXPECT_EQ(develop.GetDouble("VHSC"), 1200000);
  EXPECT_EQ(recapitulation.GetDouble("Vecna celkem SS"), 1200000);
  EXPECT_EQ(recapitulation.GetDouble("Porovnavaci BS"), 5000000);
  EXPECT_TRUE(std::isnan(recapitulation.GetDouble("Porovnavaci SS")));
  EXPECT_EQ(recapitulation.GetDouble("Summa OCB"), 5000000);
}

TEST_F(FamilyHouseOverviewTest, LandIncludedInTheComparisonValueIsTakenOutAtItsOwnRate) {
  // Land is now part of the comparison value instead of being added to it, so the total stays at
  // 4000000 with the parcels attached.
  develop.SetBool("Pozemky samostatne", false);
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 4000000);
  AddObject("SG_POZEMKY", "UJC", 2000);
  AddHouse(1, 0, 100.0);
  AddParcel(10, "12/1", 300, 1);
  AddParcel(11, "12/2", 200, 1);
  Compute();
  TKXDataObject& row = Row(0);
  EXPECT_EQ(row.GetDword("Index Pozemek"), 10u);
  EXPECT_STREQ(row.GetString("PC").c_str(), "12/1, 12/2");
  EXPECT_EQ(row.GetDouble("OC Pozemek"), 1000000);
  EXPECT_EQ(row.GetDouble("OCB"), 4000000);
  // Land of 1000000 is divided by 1.21 and the remaining 3000000 by 1.15. The sum, 826446.28 +
  // 2608695.65, rounds to 3435142; a single rate for the whole amount would give a different
  // figure.
  EXPECT_EQ(row.GetDouble("OCB bez DPH"), 3435142);
  EXPECT_EQ(row.GetDouble("OCS bez DPH"), 3435142);
  TKXDataObject& parcel = Element(develop, "Pozemky", 1);
  EXPECT_STREQ(parcel.GetString("Stavba").c_str(), "RD 1");
  // 200 units of area at 2000 each. Together with the first parcel's 600000 this makes the 1000000
  // of land in the row.
  EXPECT_EQ(parcel.GetDouble("Cena pozemku"), 400000);
  EXPECT_EQ(develop.GetDouble("VymeraC"), 500);
  EXPECT_EQ(develop.GetDouble("PozemkyC"), 1000000);
  EXPECT_EQ(develop.GetDouble("OCPC"), 1000000);
}

TEST_F(FamilyHouseOverviewTest, AHouseWithoutAComparisonMethodIsWorthNothing) {
  AddHouse(1, 0, 50.0);
  EXPECT_EQ(Compute(), 0);
  TKXDataObject& row = Row(0);
  // Missing valuations remain NaN, but the prices below are 0, so one house without a valuation
  // does not turn the totals into NaN.
  for (const char* missing : {"VEH", "POH", "VYH"}) EXPECT_TRUE(std::isnan(row.GetDouble(missing))) << missing;
  for (const char* value : {"OC Stavba BS", "OC Stavba SS", "OC", "OCS", "OCS bez DPH", "OCB", "OCB bez DPH"})
    EXPECT_EQ(row.GetDouble(value), 0.0) << value;
}

TEST_F(FamilyHouseOverviewTest, AHouseOfAnUnknownTypeTakesTheObjectAfterTheTypes) {
  TKXDataClassObject& type = Append(develop, "TypyRD");
  // Index 3 on the only type shows that houses find their type by its index and not by its
  // position.
  type.SetDword("Index", 3);
  type.SetString("Nazev", "Bungalov");
  type.SetDouble("SazbaDPH", 21.0);
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 1000000);
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 2300000);
  TKXDataClassObject& typed = AddHouse(1, 3, 100.0);
  // No type has index 9, so this house takes the second object, the one after the single type. Its
  // price without tax uses 15 %: 2300000 / 1.15 = 2000000.
  AddHouse(2, 9, 100.0);
  Compute();
  EXPECT_STREQ(typed.GetString("TypRD txt").c_str(), "Bungalov");
  EXPECT_STREQ(Row(0).GetString("TypRD txt").c_str(), "Bungalov");
  EXPECT_EQ(Row(0).GetDouble("POH"), 1000000);
  EXPECT_EQ(Row(0).GetDouble("OCB bez DPH"), std::floor(1000000 / 1.21 + 0.5));
  EXPECT_EQ(Row(1).GetDouble("POH"), 2300000);
  EXPECT_EQ(Row(1).GetDouble("OCB bez DPH"), 2000000);
}

TEST_F(FamilyHouseOverviewTest, AnUnusedObjectGivesNoValue) {
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 1000000);
  // The value itself is still there; only the flag on the object's record is cleared, and that
  // alone has to hide it.
  objects.back().data->SetBool("Is used", false);
  AddHouse(1, 0, 100.0);
  Compute();
  EXPECT_TRUE(std::isnan(Row(0).GetDouble("POH")));
}

TEST_F(FamilyHouseOverviewTest, ASeparateParcelGetsARowOfItsOwn) {
  AddObject("SG_POZEMKY", "UJC", 1500);
  AddParcel(4, "88", 1000, kEmptyDword);
  Compute();
  ASSERT_EQ(develop.GetList("Souhrn")->GetCount(), 1);
  TKXDataObject& row = Row(0);
  EXPECT_STREQ(row.GetString("Nazev").c_str(), "None");
  EXPECT_EQ(row.GetDouble("SazbaDPH"), 21.0);
  EXPECT_EQ(row.GetDword("Index Stavba"), kEmptyDword);
  EXPECT_EQ(row.GetDword("Index Pozemek"), 4u);
  EXPECT_EQ(row.GetDouble("Cena pozemku"), 1500000);
  // An area of 1000 at 1500 gives 1500000. The amounts with and without tax are equal here,
  // although the row shows a rate of 21.
  for (const char* value : {"OCS", "OCB", "OCS bez DPH", "OCB bez DPH"}) EXPECT_EQ(row.GetDouble(value), 1500000);
  EXPECT_TRUE(std::isnan(row.GetDouble("Koeficient Stavba")));
  EXPECT_EQ(develop.GetDouble("OCPC"), 1500000);
  // Land belonging to houses is summed in this field, so a separate parcel adds nothing to it,
  // while the field checked just before does include it.
  EXPECT_EQ(develop.GetDouble("PozemkyC"), 0.0);
  EXPECT_EQ(develop.GetDouble("Celkem OCS bez DPH"), 1500000);
}

TEST_F(FamilyHouseOverviewTest, ARecomputationKeepsTheUsersCoefficients) {
  AddObject("SG_POROVNANI", "Porovnavaci hodnota", 2000000);
  AddHouse(5, 0, 100.0);
  AddParcel(6, "1", 100, kEmptyDword);
  Compute();
  // Coefficients are set between two computations, as a user would do it, and must outlive the
  // renewal of the rows.
  Row(0).SetDouble("Koeficient Stavba", 1.5);
  Row(0).SetDouble("Koeficient", 0.9);
  Row(1).SetDouble("Koeficient Pozemek", 2.0);
  Compute();
  // Two rows and not four: computing again replaces the summary instead of adding to it.
  ASSERT_EQ(develop.GetList("Souhrn")->GetCount(), 2);
  EXPECT_EQ(Row(0).GetDouble("Koeficient Stavba"), 1.5);
  EXPECT_EQ(Row(0).GetDouble("Koeficient"), 0.9);
  EXPECT_EQ(Row(0).GetDouble("OC Stavba BS"), 3000000);
  // Both coefficients apply in turn: 2000000 * 1.5 = 3000000 for the house, then * 0.9 = 2700000
  // for the row.
  EXPECT_EQ(Row(0).GetDouble("OCB"), 2700000);
  EXPECT_EQ(Row(1).GetDouble("Koeficient Pozemek"), 2.0);
}

}  // namespace
