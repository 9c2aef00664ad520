/*
 * Checks the functions that find parcels by index, identifier, number or building, and those that
 * collect or list the parcels of a building. The fixture puts five parcels on two deeds in
 * different cadastral areas, with some values repeated so that a search in the wrong place finds a
 * different parcel. Functions given the identification follow its LV mode, while those given the
 * list of deeds search all of them. Many also report through a message, which the tests preset to
 * a known text to see whether it was written.
 */
#include "appraisal/identification/search/ParcelFinders.h"

#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/FinderMessages.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Label;

// The text that a reporting search leaves when it finds no parcel, even if the search went by the
// parcel's own index or identifier and not by a building.
const char* const kBuildingWithoutParcel =
    "Na záložce Identifikace nemovitosti chybí vyplněn pozemek na kterém se nachází stavba"_cp;

constexpr std::uint32_t kKu100 = 600001;
constexpr std::uint32_t kKu205 = 600002;

// Deed 100 holds parcels 12 and 15/3 under building 2 ("S1") and parcel 20/1 under building 9
// (without identifier); deed 205 holds parcel 15/3 under building 12 ("S2") and parcel 30
// under building 2.
class ParcelFindersTest : public testing::Test {
 protected:
  // Parcel number 15/3 is on both deeds, and so is building 2. Parcels 5 and 15 have no identifier
  // and parcel 6 has no building identifier, which the searches for an empty text depend on.
  void SetUp() override {
    AddParcel(lv100, 4, "P1", 2, "S1", "12", "");
    AddParcel(lv100, 5, "", 2, "S1", "15", "3");
    AddParcel(lv100, 6, "P6", 9, "", "20", "1");
    AddParcel(lv205, 14, "P2", 12, "S2", "15", "3");
    AddParcel(lv205, 15, "", 2, "S1", "30", "");
  }

  // The building's index and its identifier are stored side by side, since some functions look for
  // the one and some for the other.
  static void AddParcel(TKXDataObject& lv, std::uint32_t index, const char* id, std::uint32_t building,
                        const char* buildingId, const char* stem, const char* subdivision) {
    Add(lv, "Pozemky",
        {{"Index", index},
         {"Id", id},
         {"StavbaIdx", building},
         {"IdStavba", buildingId},
         {"PCKmen", stem},
         {"PCPoddeleni", subdivision}});
  }

  void SetLvMode(std::uint8_t mode) { identification.SetByte("LV mode", mode); }
  TKXList* Lvs() { return identification.GetList("Listy vlastnictvi"); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", kKu100);
  TKXDataClassObject& lv205 = AddLv(identification, "205", kKu205);
};

TEST_F(ParcelFindersTest, LookupsOfTheDeedsInUseVisitOnlyTheFirstDeedInLvMode0) {
  using Finder = TKXDataObject* (*)(TKXDataObject*, std::uint32_t, AnsiString&);
  struct Case {
    const char* name;
    Finder find;
    std::uint8_t lvMode;
    std::uint32_t index;
    const char* found;
    const char* message;
  };
  // Mode 0 stops at deed 100, so parcel 14 and building 12 are found only in modes 1 and 2. A
  // successful search must leave the message as it was.
  const Case cases[] = {
      {"by index", FindParcelByIndex, 0, 4, "#4", kUntouched},
      {"by index on the second deed, mode 0", FindParcelByIndex, 0, 14, "none", kBuildingWithoutParcel},
      {"by index on the second deed, mode 1", FindParcelByIndex, 1, 14, "#14", kUntouched},
      {"under a building: the first parcel", FindParcelOfBuilding, 0, 2, "#4", kUntouched},
      {"under a building on the second deed, mode 0", FindParcelOfBuilding, 0, 12, "none", kBuildingWithoutParcel},
      {"under a building on the second deed, mode 2", FindParcelOfBuilding, 2, 12, "#14", kUntouched},
      {"under no building", FindParcelOfBuilding, 2, 99, "none", kBuildingWithoutParcel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLvMode(c.lvMode);
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(c.find(&identification, c.index, message)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ParcelFindersTest, WithoutIdentificationByIndexGivesNoneAndLeavesTheMessage) {
  // Without an identification nothing is reported, unlike a search that fails and unlike a missing
  // list, which gives kNoList below.
  AnsiString message = kUntouched;
  EXPECT_EQ(FindParcelByIndex(nullptr, 4, message), nullptr);
  EXPECT_EQ(message, kUntouched);
}

TEST_F(ParcelFindersTest, LookupsOfAListSearchEveryDeedAndReportAMissingList) {
  // Mode 0 is set on purpose: items of the second deed must be found all the same, since these
  // functions get the list and not the mode.
  SetLvMode(0);
  TKXList empty;
  struct Case {
    const char* name;
    TKXList* lvs;
    std::uint32_t index;
    const char* byIndex;
    const char* underBuilding;
    const char* message;
  };
  const Case cases[] = {
      {"second deed", Lvs(), 14, "#14", "none", kBuildingWithoutParcel},
      {"building on the second deed", Lvs(), 12, "none", "#14", kBuildingWithoutParcel},
      {"nothing", Lvs(), 99, "none", "none", kBuildingWithoutParcel},
      {"empty list", &empty, 4, "none", "none", kBuildingWithoutParcel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both calls share one message. In every case at least one of them finds nothing and writes
    // the text, and a successful second call must not wipe it.
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindParcelByIndexInList(c.lvs, c.index, message)), c.byIndex);
    EXPECT_EQ(Label(FindParcelOfBuildingInList(c.lvs, c.index, message)), c.underBuilding);
    EXPECT_EQ(message, c.message);
  }
  AnsiString message;
  EXPECT_EQ(FindParcelByIndexInList(nullptr, 4, message), nullptr);
  EXPECT_EQ(message, kNoList);
}

TEST_F(ParcelFindersTest, TheSameIndexOnTwoDeedsFindsTheEarlierDeedsParcel) {
  // Parcel 4 now exists on both deeds under the identifiers P1 and P4, so the identifier tells
  // which of them was found.
  AddParcel(lv205, 4, "P4", 2, "", "40", "");
  SetLvMode(1);
  AnsiString message;
  EXPECT_EQ(FindParcelByIndex(&identification, 4, message)->GetString("Id"), "P1");
  EXPECT_EQ(FindParcelByIndexInList(Lvs(), 4, message)->GetString("Id"), "P1");
}

TEST_F(ParcelFindersTest, ByCadastreIdentifierAnEmptyTextFindsNothing) {
  TKXList empty;
  struct Case {
    const char* id;
    const char* inList;
    const char* onDeed100;
    const char* inUseMode0;
    const char* inUseMode1;
  };
  // Upper and lower case differ, so "p1" finds nothing. An empty text must not match parcels 5 and
  // 15, whose identifiers are empty.
  const Case cases[] = {
      {"P1", "#4", "#4", "#4", "#4"},
      {"P2", "#14", "none", "none", "#14"},
      {"p1", "none", "none", "none", "none"},
      {"", "none", "none", "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Label(FindParcelById(Lvs(), c.id)), c.inList);
    EXPECT_EQ(Label(FindParcelByKnId(&lv100, c.id)), c.onDeed100);
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindParcelByIdReporting(Lvs(), c.id, message)), c.inList);
    // The expected label is turned into a std::string because comparing two char pointers would
    // compare addresses and not text.
    EXPECT_EQ(message, std::string(c.inList) == "none" ? kBuildingWithoutParcel : kUntouched);
    for (std::uint8_t mode : {0, 1}) {
      SetLvMode(mode);
      message = kUntouched;
      const char* expected = mode == 0 ? c.inUseMode0 : c.inUseMode1;
      EXPECT_EQ(Label(FindParcelByIdInLvs(&identification, c.id, message)), expected);
      EXPECT_EQ(message, std::string(expected) == "none" ? kBuildingWithoutParcel : kUntouched);
    }
  }
  EXPECT_EQ(FindParcelById(nullptr, "P1"), nullptr);
  EXPECT_EQ(FindParcelByKnId(nullptr, "P1"), nullptr);
  AnsiString message;
  EXPECT_EQ(FindParcelByIdReporting(nullptr, "P1", message), nullptr);
  EXPECT_EQ(message, kNoList);
  // An empty list gives the text about the missing parcel; only a null list gives kNoList.
  EXPECT_EQ(FindParcelByIdReporting(&empty, "P1", message), nullptr);
  EXPECT_EQ(message, kBuildingWithoutParcel);
}

TEST_F(ParcelFindersTest, ByNumberOnlyOnDeedsInUseOfTheCadastralArea) {
  struct Case {
    std::uint8_t lvMode;
    std::uint32_t ku;
    const char* stem;
    const char* subdivision;
    const char* found;
  };
  // Number 15/3 is on both deeds, so the cadastral area decides between parcels 5 and 14, and the
  // deed must be in use as well. The subdivision has to match too: 12/1 does not find parcel 12.
  const Case cases[] = {
      {1, kKu100, "15", "3", "#5"},  {1, kKu205, "15", "3", "#14"}, {0, kKu205, "15", "3", "none"},
      {0, kKu100, "12", "", "#4"},   {0, kKu100, "12", "1", "none"}, {1, kKu100, "30", "", "none"},
      {1, 600003, "15", "3", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lvMode) + " " + std::to_string(c.ku) + " " + c.stem + "/" + c.subdivision);
    SetLvMode(c.lvMode);
    EXPECT_EQ(Label(FindParcelByNumber(&identification, c.ku, c.stem, c.subdivision)), c.found);
  }
}

TEST_F(ParcelFindersTest, CollectingParcelsOfABuildingAppendsReferences) {
  struct Case {
    std::uint8_t lvMode;
    const char* buildingId;
    std::string collected;
    const char* message;
  };
  // Parcels come in deed order, and mode 0 leaves out parcel 15 on the second deed. An empty
  // identifier collects nothing, although parcel 6 has an empty building identifier.
  const Case cases[] = {
      {1, "S1", "#4 #5 #15", kUntouched},
      {0, "S1", "#4 #5", kUntouched},
      {1, "", "", kBuildingWithoutParcel},
      {1, "S9", "", kBuildingWithoutParcel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lvMode) + " " + c.buildingId);
    SetLvMode(c.lvMode);
    TKXList target;
    TKXDataClassObject earlier(&DC_LV_POZEMEK);
    // An entry already in the target must stay in front, and the returned count covers only the
    // parcels added, hence the count + 1 below.
    target.InsertRef(&earlier);
    AnsiString message = kUntouched;
    const std::uint32_t count = CollectParcelsOfBuildingId(&identification, c.buildingId, target, message);
    EXPECT_EQ(count + 1, target.GetCount());
    EXPECT_EQ(target.GetItem(0), &earlier);
    std::string collected;
    for (std::uint16_t i = 1; i < target.GetCount(); ++i) {
      // The parcels still belong to the deeds, so the target may hold them only as references.
      EXPECT_TRUE(target.IsReference(i));
      collected += (i > 1 ? " " : "") + Label(dynamic_cast<TKXDataObject*>(target.GetItem(i)));
    }
    EXPECT_EQ(collected, c.collected);
    EXPECT_EQ(message, c.message);
    target.Clear(false);
  }
}

TEST_F(ParcelFindersTest, ParcelNumbersOfABuilding) {
  struct Case {
    std::uint8_t lvMode;
    std::uint32_t building;
    const char* buildingId;
    const char* byIndex;
    const char* byId;
    const char* inList;
  };
  // The subdivision and its slash are left out when empty, giving "12" beside "15/3". The third
  // text covers both deeds whatever the mode is. Unlike collecting, the text by identifier accepts
  // an empty one and finds 20/1.
  const Case cases[] = {
      {0, 2, "S1", "12, 15/3", "12, 15/3", "12, 15/3, 30"},
      {1, 2, "S1", "12, 15/3, 30", "12, 15/3, 30", "12, 15/3, 30"},
      {0, 9, "", "20/1", "20/1", "20/1"},
      {1, 12, "S2", "15/3", "15/3", "15/3"},
      {0, 12, "S2", "", "", "15/3"},
      {1, 99, "S9", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lvMode) + " " + std::to_string(c.building));
    SetLvMode(c.lvMode);
    EXPECT_EQ(ParcelsOfBuildingText(&identification, c.building), c.byIndex);
    EXPECT_EQ(ParcelsOfBuildingIdText(&identification, c.buildingId), c.byId);
    EXPECT_EQ(ParcelsOfBuildingTextFc(Lvs(), c.building), c.inList);
  }
  // Without an identification or a list the text is simply empty, the same as for a building that
  // has no parcels.
  EXPECT_EQ(ParcelsOfBuildingText(nullptr, 2), "");
  EXPECT_EQ(ParcelsOfBuildingTextFc(nullptr, 2), "");
}

}  // namespace
