/*
 * Exercises the actions that fill the "Develop" record of a review from its title deeds and
 * rebuild the valued objects from its house types. A test appends deeds with their parcels and
 * buildings, runs an action on the record, and reads the resulting list back as texts of index and
 * one item. Each test has its own review, so row numbering starts again at 1, while the classes
 * are registered once, before the first review is built.
 */
#include "appraisal/review/records/HouseOverviewActions.h"

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HouseOverviewActionsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

  TKXDataObject& Develop() { return *review_.GetRootData().GetDataObject("Develop"); }

  // Each call appends another deed to the named list, so a test that puts several rows on one deed
  // has to keep the returned reference.
  TKXDataClassObject& Deed(const char* list) {
    return Append(*review_.GetRootData().GetDataObject("Listy vlastnictvi"), list);
  }
  void AddParcel(TKXDataObject& deed, const char* number, const char* subdivision, const char* part, bool used,
                 std::uint8_t auxiliary, std::uint32_t area) {
    TKXDataClassObject& parcel = Append(deed, "Pozemky");
    parcel.SetString("PCKmen", number);
    parcel.SetString("PCPoddeleni", subdivision);
    parcel.SetString("PCDil", part);
    parcel.SetBool("IsUsed", used);
    parcel.SetByte("IsPomocnaIdent", auxiliary);
    parcel.SetDword("Vymera", area);
  }
  void AddBuilding(TKXDataObject& deed, const char* name, bool used) {
    TKXDataClassObject& building = Append(deed, "Stavby");
    building.SetString("PomocnaIdent", name);
    building.SetBool("IsUsed", used);
  }
  // Rows come in list order, each as its index, a space and the item's text, so one comparison
  // covers order, numbering and content.
  std::vector<std::string> Rows(const char* list, const char* item) {
    std::vector<std::string> rows;
    for (std::uint16_t i = 0; i < Develop().GetList(list)->GetCount(); ++i) {
      TKXDataObject& row = Element(Develop(), list, i);
      rows.push_back(std::to_string(row.GetDword("Index")) + " " + row.GetString(item).c_str());
    }
    return rows;
  }

  TKXReview review_{BuildAllBankReview()};
};

TEST_F(HouseOverviewActionsTest, ParcelsAreTakenFromTheDeedsOfTheMethodologysState) {
  review_.GetRootData().SetDword("Titulni strana.Metodika", 3);
  TKXDataClassObject& deed = Deed("Listy vlastnictvi");
  AddParcel(deed, "1234", "5", "2", true, 1, 640);
  AddParcel(deed, "1234", "", "2", true, 1, 12);
  // Neither this parcel nor the next is taken: 77 has IsPomocnaIdent 0 and 78 is not used.
  AddParcel(deed, "77", "", "", true, 0, 50);
  AddParcel(deed, "78", "", "", false, 1, 50);
  AddParcel(Deed("Listy vlastnictvi BS"), "900", "", "", true, 1, 5);
  EXPECT_EQ(TakeOverHouseParcels(review_, Develop()), 2u);
  // The parts are joined as number/subdivision.part, and an empty subdivision drops its slash too:
  // 1234, 5, 2 gives "1234/5.2", but 1234, "", 2 gives "1234.2".
  EXPECT_EQ(Rows("Pozemky", "PC"), (std::vector<std::string>{"1 1234/5.2", "2 1234.2"}));
  TKXDataObject& first = Element(Develop(), "Pozemky", 0);
  EXPECT_DOUBLE_EQ(first.GetDouble("Vymera"), 640);
  EXPECT_EQ(first.GetDword("Ref Stavba"), kEmptyDword);
  // The base index holds the last number given out, so the next parcel taken gets 3.
  EXPECT_EQ(Develop().GetDword("Base index pozemky"), 2u);

  // Methodology 12 switches the source to "Listy vlastnictvi BS". The result counts the rows added
  // by this call alone, and the two earlier rows stay.
  review_.GetRootData().SetDword("Titulni strana.Metodika", 12);
  EXPECT_EQ(TakeOverHouseParcels(review_, Develop()), 1u);
  EXPECT_EQ(Rows("Pozemky", "PC").back(), "3 900");
}

TEST_F(HouseOverviewActionsTest, HousesTakenTwiceGetNewIndicesAfterAHandMadeOne) {
  review_.GetRootData().SetDword("Titulni strana.Metodika", 3);
  auto* byHand = new TKXDataClassObject(&DC_PREHLED_RD_DUM);
  // The row gets its number before it is in the list, so numbering relies on the counter in "Base
  // index domy" and not on the list's rows.
  NumberNewHouseOverviewRow(Develop(), "Base index domy", *byHand);
  byHand->SetString("Nazev", "vlastní"_cp);
  Develop().GetList("Domy")->Insert(byHand);
  TKXDataClassObject& deed = Deed("Listy vlastnictvi");
  AddBuilding(deed, "RD 1", true);
  AddBuilding(deed, "RD 2", false);
  TakeOverHouses(review_, Develop());
  // A second run does not look for houses already taken: "RD 1" is added again under index 3,
  // while the unused "RD 2" is left out both times.
  TakeOverHouses(review_, Develop());
  EXPECT_EQ(Rows("Domy", "Nazev"), (std::vector<std::string>{"1 vlastní"_cp, "2 RD 1", "3 RD 1"}));
  TKXDataObject& house = Element(Develop(), "Domy", 1);
  EXPECT_EQ(house.GetDword("Ref TypRD"), kEmptyDword);
  EXPECT_DOUBLE_EQ(house.GetDouble("Rozestavenost"), 100);
}

TEST_F(HouseOverviewActionsTest, TheValuedObjectsAreRebuiltThreePerHouseType) {
  // This land object is missing from the expected list below, which shows that the rebuild drops
  // the objects that were there before.
  AppendSectionObject(review_, "SG_POZEMKY");
  for (const char* name : {"Typ A", "Typ B"}) Append(Develop(), "TypyRD").SetString("Nazev", name);
  RebuildHouseTypeObjects(review_, Develop());
  std::vector<std::string> objects;
  ForEachObject(review_, false, [&](TKXObject& object) {
    objects.push_back(std::string(SectionCodeOf(object)) + " " + object.GetData().GetString("Name").c_str());
    EXPECT_GT(object.MethodCount(), 0u);
  });
  // The types form the outer order and the three sections the inner one: 2 types give 6 objects,
  // each named after its type.
  EXPECT_EQ(objects, (std::vector<std::string>{"SG_OBJEKTY Typ A", "SG_POROVNANI Typ A", "SG_VYNOSY Typ A",
                                               "SG_OBJEKTY Typ B", "SG_POROVNANI Typ B", "SG_VYNOSY Typ B"}));
  // Without house types the rebuild still removes the old objects, so the six from the first run
  // must be gone.
  Develop().GetList("TypyRD")->Clear(true);
  RebuildHouseTypeObjects(review_, Develop());
  EXPECT_EQ(review_.Objects(false)->GetCount(), 0u);
}

}  // namespace
