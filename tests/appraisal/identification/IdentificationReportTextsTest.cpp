#include "appraisal/identification/texts/IdentificationReportTexts.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;

std::string TextOf(TKXDataObject& record, const char* key) { return record.GetString(key).c_str(); }

// ---- The building's number

struct NumberCase {
  std::uint32_t kind;
  const char* expected;
};

const NumberCase kNumberCases[] = {
    {0, "č.p. 12"_cp}, {1, "č.e. 12"_cp}, {2, "bez čp/če"_cp}, {3, "rozest. st."}, {4, ""}, {99, ""},
};

TEST(IdentificationReportTextsTest, BuildingNumberFollowsTheBuildingKind) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.kind);
    TKXDataClassObject building(&DC_LV_STAVBA);
    Apply(building, {{"TypStavbyCode", c.kind}, {"CPAll", "12"}});
    EXPECT_EQ(BuildingNumberReportText(building), c.expected);
  }
}

// ---- The texts of the deeds

// Two deeds of each state. Each deed holds an owner of kind 2 (joint property of spouses), parcel
// 10n and building 10n+1 standing on it, every text filled with "old". The current buildings
// are tied to their parcels by the links; the future ones name their site and are linked to the
// current parcels, so that a text taken from the wrong source shows.
struct ReportTree {
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject& lv45 = AddLv(identification, "45", 600001);
  TKXDataObject& lv46 = AddLv(identification, "46", 600001);
  TKXDataObject& future45 = AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
  TKXDataObject& future46 = AddLv(identification, "46", 600001, "Listy vlastnictvi BS");

  explicit ReportTree(std::uint8_t lvMode) {
    identification.SetByte("LV mode", lvMode);
    FillDeed(lv45, 1, "12");
    FillDeed(lv46, 2, "14");
    AddSite(FillDeed(future45, 3, "16"), 3);
    AddSite(FillDeed(future46, 4, "18"), 4);
    for (auto [building, parcel] : {std::pair{11u, 10u}, {21u, 20u}, {31u, 10u}, {41u, 20u}})
      Add(identification, "Vazby", {{"IdxStavba", building}, {"IdxParcela", parcel}});
  }

  // Fills the deed with owner, parcel and building n; answers the building.
  static TKXDataObject& FillDeed(TKXDataObject& lv, std::uint32_t n, const char* number) {
    TKXDataObject& owner =
        Add(lv, "Vlastnici", {{"TypVlastnictviCode", 2u}, {"Adresa 1", "old 1"}, {"Adresa 2", "old 2"}});
    Apply(*owner.GetDataObject("Vlastnik"),
          {{"Ulice", "Dlouhá"_cp}, {"CP", "12"}, {"PSC", "11000"}, {"Mesto", "Praha"}});
    Apply(*owner.GetDataObject("Vlastnik 2"), {{"Mesto", "Brno"}, {"PSC", "60200"}});
    Add(lv, "Pozemky", {{"Index", 10 * n}, {"Id", ParcelId(n).c_str()}, {"PCKmen", number}, {"CislovaniCode", 0u},
                        {"ParcelniCislo", "old"}});
    return Add(lv, "Stavby", {{"Index", 10 * n + 1}, {"TypStavbyCode", 0u}, {"CPAll", number}, {"CPTxt", "old"},
                              {"NaPozemkuPC", "old"}});
  }

  static std::string ParcelId(std::uint32_t n) { return "P" + std::to_string(n); }

  static void AddSite(TKXDataObject& building, std::uint32_t n) {
    Add(building, "NaPozemcich", {{"Id", ParcelId(n).c_str()}});
  }
};

struct DeedTexts {
  const char* address1;
  const char* address2;
  const char* parcelNumber;
  const char* buildingNumber;
  const char* siteParcels;
};

void ExpectTexts(TKXDataObject& lv, const DeedTexts& expected) {
  TKXDataObject& owner = Element(lv, "Vlastnici", 0);
  EXPECT_EQ(TextOf(owner, "Adresa 1"), expected.address1);
  EXPECT_EQ(TextOf(owner, "Adresa 2"), expected.address2);
  EXPECT_EQ(TextOf(Element(lv, "Pozemky", 0), "ParcelniCislo"), expected.parcelNumber);
  TKXDataObject& building = Element(lv, "Stavby", 0);
  EXPECT_EQ(TextOf(building, "CPTxt"), expected.buildingNumber);
  EXPECT_EQ(TextOf(building, "NaPozemkuPC"), expected.siteParcels);
}

const DeedTexts kOld = {"old 1", "old 2", "old", "old", "old"};
const char* const kSpouse1 = "Dlouhá 12, 11000 Praha"_cp;
constexpr const char* kSpouse2 = "Brno, 60200";

struct StateCase {
  const char* name;
  bool future;
  std::uint8_t lvMode;
  DeedTexts first, second, otherFirst, otherSecond;
};

// The current state takes the linked parcels, the future state the site parcels of its list;
// with "LV mode" 0 only the first deed is written; the other state stays as it was.
const StateCase kStateCases[] = {
    {"current, mode 0", false, 0, {kSpouse1, kSpouse2, "St. 12", "č.p. 12"_cp, "St. 12"}, kOld, kOld, kOld},
    {"current, mode 1",
     false,
     1,
     {kSpouse1, kSpouse2, "St. 12", "č.p. 12"_cp, "St. 12"},
     {kSpouse1, kSpouse2, "St. 14", "č.p. 14"_cp, "St. 14"},
     kOld,
     kOld},
    {"future, mode 0", true, 0, {kSpouse1, kSpouse2, "St. 16", "č.p. 16"_cp, "St. 16"}, kOld, kOld, kOld},
    {"future, mode 2",
     true,
     2,
     {kSpouse1, kSpouse2, "St. 16", "č.p. 16"_cp, "St. 16"},
     {kSpouse1, kSpouse2, "St. 18", "č.p. 18"_cp, "St. 18"},
     kOld,
     kOld},
};

TEST(IdentificationReportTextsTest, PrepareWritesTheDeedsInUseOfItsStateOnly) {
  for (const StateCase& c : kStateCases) {
    SCOPED_TRACE(c.name);
    ReportTree tree(c.lvMode);

    EXPECT_TRUE(c.future ? PrepareFutureLvReportTexts(tree.identification)
                         : PrepareLvReportTexts(tree.identification));

    TKXDataObject& first = c.future ? tree.future45 : tree.lv45;
    TKXDataObject& second = c.future ? tree.future46 : tree.lv46;
    ExpectTexts(first, c.first);
    ExpectTexts(second, c.second);
    ExpectTexts(c.future ? tree.lv45 : tree.future45, c.otherFirst);
    ExpectTexts(c.future ? tree.lv46 : tree.future46, c.otherSecond);
  }
}

struct OwnerKindCase {
  std::uint32_t kind;
  bool rewritten;
};

// Only a joint property of spouses has its address lines composed from its persons.
const OwnerKindCase kOwnerCases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {6, false}};

TEST(IdentificationReportTextsTest, OnlyJointPropertyOfSpousesGetsItsAddressLines) {
  for (const OwnerKindCase& c : kOwnerCases) {
    SCOPED_TRACE(c.kind);
    ReportTree tree(0);
    TKXDataObject& owner = Element(tree.lv45, "Vlastnici", 0);
    owner.SetDword("TypVlastnictviCode", c.kind);

    PrepareLvReportTexts(tree.identification);

    EXPECT_EQ(TextOf(owner, "Adresa 1"), c.rewritten ? kSpouse1 : "old 1");
    EXPECT_EQ(TextOf(owner, "Adresa 2"), c.rewritten ? kSpouse2 : "old 2");
  }
}

TEST(IdentificationReportTextsTest, BuildingsWithoutLinkedParcelsAndOfOtherKindsGetEmptyTexts) {
  ReportTree tree(0);
  Add(tree.lv45, "Stavby", {{"Index", 99u}, {"TypStavbyCode", 4u}, {"CPAll", "7"}, {"CPTxt", "old"}, {"NaPozemkuPC", "old"}});

  PrepareLvReportTexts(tree.identification);

  TKXDataObject& building = Element(tree.lv45, "Stavby", 1);
  EXPECT_EQ(TextOf(building, "CPTxt"), "");
  EXPECT_EQ(TextOf(building, "NaPozemkuPC"), "");
}

TEST(IdentificationReportTextsTest, AnIdentificationWithoutDeedsIsLeftAsItIs) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  EXPECT_TRUE(PrepareLvReportTexts(identification));
  EXPECT_TRUE(PrepareFutureLvReportTexts(identification));
}

}  // namespace
