#include "appraisal/identification/sync/BuildingObjectsSync.h"

#include "tests/appraisal/identification/ObjectsSyncFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using synctest::DeclareStandIns;
using synctest::FakeDocument;
using synctest::FakeObject;
using synctest::Lv;
using synctest::Number;
using synctest::Parcel;
using synctest::Rows;

// A row as "kind Index StavbaIdx IsKN | Identifikace | PC | Nazev JC".
std::vector<std::string> OtherStructures(FakeObject& land) {
  std::vector<std::string> rows;
  for (TKXDataObject* row : Rows(land.Method(), "Ostatni stavby"))
    rows.push_back(std::to_string(row->GetDword("DruhOstatniStavby")) + " " + std::to_string(row->GetDword("Index")) +
                   " " + std::to_string(row->GetDword("StavbaIdx")) + " " + (row->GetBool("IsKN") ? "KN" : "hand") +
                   " | " + row->GetString("Identifikace").c_str() + " | " + row->GetString("PC").c_str() + " | " +
                   row->GetString("Nazev").c_str() + " " + Number(row->GetDouble("JC")));
  return rows;
}

TKXDataClassObject& Building(TKXDataObject& lv, std::uint32_t index, const char* number, bool used = true) {
  return lvtest::Add(lv, "Stavby",
                     {{"Index", index}, {"TypStavbyCode", 0u}, {"CP", number}, {"CastObce", "Lhota"}, {"IsUsed", used}});
}

TKXDataClassObject& AddAuxiliaryUnit(TKXDataObject& lv, std::uint32_t index, std::uint32_t building,
                                     const char* number) {
  TKXDataClassObject& unit = lvtest::Add(lv, "Jednotky",
                                         {{"Index", index}, {"StavbaIdx", building}, {"CisloStavby", "12"},
                                          {"CisloJednotky", number}, {"IsUsed", true}});
  unit.SetByte("IsPomocnaIdent", 1);
  return unit;
}

TKXDataClassObject& UnderBuilding(TKXDataObject& lv, std::uint32_t index, const char* stem, std::uint32_t building) {
  TKXDataClassObject& parcel = Parcel(lv, index, stem, 100);
  parcel.SetDword("StavbaIdx", building);
  return parcel;
}

TKXDataClassObject& AddOtherStructureRow(FakeObject& land, std::uint32_t index, bool fromDeeds, const char* name,
                                         double price) {
  TKXDataClassObject& row = Append(land.Method(), "Ostatni stavby");
  row.SetDword("Index", index);
  row.SetDword("StavbaIdx", index);
  row.SetDword("DruhOstatniStavby", 1);
  row.SetBool("IsKN", fromDeeds);
  row.SetString("Nazev", name);
  row.SetString("PC", "upraveno");
  row.SetDouble("JC", price);
  return row;
}

class BuildingObjectsSyncTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { DeclareStandIns(); }

  TKXDataObject& Identification() { return document_.Identification(); }

  FakeDocument document_;
};

// A family house (building 1 appraised) with a garage (2), a shed (3) and a barn no longer
// used (4); the appraiser priced the garage and the barn and added a fence by hand.
TEST_F(BuildingObjectsSyncTest, OtherBuildingsFollowTheDeedsAndKeepTheAppraisersRows) {
  TKXDataClassObject& lv = Lv(Identification(), "45", 7);
  Building(lv, 1, "12");
  Building(lv, 2, "13");
  Building(lv, 3, "14");
  Building(lv, 4, "15", false);
  UnderBuilding(lv, 11, "101", 2);
  UnderBuilding(lv, 12, "102", 3);
  document_.AppendAppraised(1);
  FakeObject& land = document_.Append("SG_POZEMKY");
  AddOtherStructureRow(land, 4, true, "stodola", 50);
  AddOtherStructureRow(land, 90, false, "plot", 30);
  AddOtherStructureRow(land, 2, true, "garáž"_cp, 100);
  SyncBuildingObjectsWithLv(&document_);
  EXPECT_EQ(OtherStructures(land), (std::vector<std::string>{
                                       "1 2 2 KN | Lhota, č.p. 13, LV 45 | upraveno | garáž 100"_cp,
                                       "1 3 3 KN | Lhota, č.p. 14, LV 45 | 102 |  0"_cp,
                                       "1 90 90 hand |  | upraveno | plot 30",
                                   }));
  EXPECT_EQ(Rows(land.Method(), "Ostatni stavby")[1]->GetDouble("Rozestavenost"), 100.0);
}

// A unit appraisal: unit 21 is appraised, unit 22 of the same building is not; building 1
// holds units and gets no row of its own, building 2 holds none.
TEST_F(BuildingObjectsSyncTest, UnitAppraisalListsTheOtherUnitsAndTheBuildingsWithoutUnits) {
  document_.SetTitle(3, 21);
  TKXDataClassObject& lv = Lv(Identification(), "45", 7);
  Building(lv, 1, "12");
  Building(lv, 2, "13");
  AddAuxiliaryUnit(lv, 21, 1, "1");
  AddAuxiliaryUnit(lv, 22, 1, "2");
  UnderBuilding(lv, 11, "101", 1);
  document_.AppendAppraised(21);
  FakeObject& land = document_.Append("SG_POZEMKY");
  AddOtherStructureRow(land, 22, true, "byt 2", 20);
  SyncBuildingObjectsWithLv(&document_);
  EXPECT_EQ(OtherStructures(land), (std::vector<std::string>{
                                       "3 22 1 KN | 12/2, LV 45, k.ú. Hrušov | 101 | byt 2 20"_cp,
                                       "1 2 2 KN | Lhota, č.p. 13, LV 45 |  |  0"_cp,
                                   }));
}

// Until a unit appraisal names its unit, any used unit of the deeds may be the one: none is
// listed as an other unit; the buildings without units still are.
TEST_F(BuildingObjectsSyncTest, NoUnitIsAnOtherUnitBeforeTheAppraisedOneIsNamed) {
  for (const bool withObject : {false, true}) {
    SCOPED_TRACE(withObject ? "an object naming no unit" : "no appraised object yet");
    FakeDocument document;
    document.SetTitle(3, 21);
    TKXDataClassObject& lv = Lv(document.Identification(), "45", 7);
    Building(lv, 1, "12");
    Building(lv, 2, "13");
    AddAuxiliaryUnit(lv, 21, 1, "1");
    AddAuxiliaryUnit(lv, 22, 1, "2");
    if (withObject) document.AppendAppraised(0xFFFFFFFF);
    FakeObject& land = document.Append("SG_POZEMKY");
    SyncBuildingObjectsWithLv(&document);
    EXPECT_EQ(OtherStructures(land), (std::vector<std::string>{"1 2 2 KN | Lhota, č.p. 13, LV 45 |  |  0"_cp}));
  }
}

// Methodology 1 identifies by title deeds per state: the buildings come from the future state's
// deeds in use (only the first with "LV mode" 0).
TEST_F(BuildingObjectsSyncTest, DeedsPerStateTakeTheBuildingsOfTheFutureDeeds) {
  document_.SetTitle(1, 11);
  Identification().SetByte("LV mode", 0);
  Building(Lv(Identification(), "45", 7), 1, "12");
  TKXDataClassObject& future = Lv(Identification(), "46", 8, "Listy vlastnictvi BS");
  Building(future, 2, "13");
  Building(future, 5, "15");
  Building(Lv(Identification(), "47", 9, "Listy vlastnictvi BS"), 3, "14");
  document_.AppendAppraised(5);
  FakeObject& land = document_.Append("SG_POZEMKY");
  SyncBuildingObjectsWithLv(&document_);
  ASSERT_EQ(Rows(land.Method(), "Ostatni stavby").size(), 1u);
  EXPECT_EQ(Rows(land.Method(), "Ostatni stavby")[0]->GetDword("Index"), 2u);
}

// Until the appraisal names the building it values, any used building of the deeds may be the
// one: none is listed as an accessory of it. A land appraisal values no building.
TEST_F(BuildingObjectsSyncTest, NoBuildingIsAnOtherStructureBeforeTheAppraisedOneIsNamed) {
  const struct {
    const char* name;
    std::uint16_t propertyType;
    bool withObject;
    std::uint32_t named;
    std::vector<std::string> listed;
  } cases[] = {
      {"no appraised object yet", 11, false, 0, {}},
      {"an object naming no building", 11, true, 0xFFFFFFFF, {}},
      {"an object naming a building no longer used", 11, true, 4, {}},
      {"the house named", 11, true, 1, {"1 2 2 KN | Lhota, č.p. 13, LV 45 |  |  0"_cp}},
      {"a land appraisal", 84, true, 0xFFFFFFFF,
       {"1 1 1 KN | Lhota, č.p. 12, LV 45 |  |  0"_cp, "1 2 2 KN | Lhota, č.p. 13, LV 45 |  |  0"_cp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDocument document;
    document.SetTitle(3, c.propertyType);
    TKXDataClassObject& lv = Lv(document.Identification(), "45", 7);
    Building(lv, 1, "12");
    Building(lv, 2, "13");
    Building(lv, 4, "15", false);
    if (c.withObject) document.AppendAppraised(c.named);
    FakeObject& land = document.Append("SG_POZEMKY");
    SyncBuildingObjectsWithLv(&document);
    EXPECT_EQ(OtherStructures(land), c.listed);
  }
}

TEST_F(BuildingObjectsSyncTest, NothingWithoutALandObject) {
  Building(Lv(Identification(), "45", 7), 2, "13");
  SyncBuildingObjectsWithLv(&document_);
  SyncBuildingObjectsWithLv(nullptr);
  EXPECT_EQ(document_.Count(), 0u);
}

struct AppraisedCase {
  const char* name;
  std::uint16_t propertyType;
  std::uint8_t appraisalKind;
  std::uint32_t buildingType;
  bool building;
  bool unit;
};

// Item 5 is named by the second appraised object of the current state, by the first object of
// the future state and by the second protocol.
const AppraisedCase kAppraisedCases[] = {
    {"a house counts only its first object", 11, 0, 1, false, false},
    {"a set of houses counts every object", 81, 0, 1, true, false},
    {"a set of units counts every object", 83, 0, 1, false, true},
    {"a unit with a separate future state asks its objects", 21, 0, 4, false, true},
    {"a unit under construction does not", 21, 0, 2, false, false},
    {"protocols count only the first one", 21, 2, 4, false, false},
    {"a set of units counts every protocol", 83, 3, 1, false, true},
    {"land is never appraised as a building", 84, 0, 1, false, false},
};

TEST_F(BuildingObjectsSyncTest, AppraisedItemsAreThoseOfTheObjectsOrProtocolsThatCount) {
  for (const AppraisedCase& c : kAppraisedCases) {
    SCOPED_TRACE(c.name);
    FakeDocument document;
    document.SetTitle(3, c.propertyType, 0, c.buildingType);
    document.Root().SetByte("Druh odhadu", c.appraisalKind);
    document.AppendAppraised(1);
    document.AppendAppraised(5);
    document.AppendAppraised(5, true);
    for (std::uint32_t index : {1u, 5u}) Append(document.Root(), "Protokoly").SetDword("IdxStavbaProtokolLV", index);
    EXPECT_EQ(IsBuildingAppraised(document, 5), c.building);
    EXPECT_EQ(IsUnitAppraised(document, 5), c.unit);
  }
}

}  // namespace
