/*
 * Pins down how items and their deeds are looked up by index, by identifier or by cadastral area
 * and number. Finders that take the identification respect its "LV mode", while those that take a
 * bare list of deeds cannot see the mode and search the list itself. Many finders also take a
 * message, which a hit leaves alone and a miss overwrites, so the tests preset it to kUntouched.
 * The fixture's two deeds are the common ground; derived fixtures add nested buildings or
 * duplicate identifiers.
 */
#include "appraisal/identification/search/ItemFinders.h"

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
using lvtest::Apply;
using lvtest::Label;

// These texts are compared whole. The building text also answers a failed search for a building's
// deed or for an item holding the building, and the unit text a failed search for the unit of a
// building.
const char* const kMissingBuilding =
    "Na záložce Identifikace nemovitosti chybí vyplněna Stavba ve které se nachází jednotka"_cp;
const char* const kMissingRight =
    "Na záložce Identifikace nemovitosti chybí vyplněno Právo stavby ve které se nachází jednotka"_cp;
const char* const kMissingUnit = "Tato stavba neobsahuje žádnou jednotku"_cp;

// Two title deeds, 100 and 205, each with an owner, a building, a unit in it, a parcel under
// it and a building right. Items of deed 100 have indexes 1 to 5, those of deed 205 11 to 15.
class ItemFindersTest : public testing::Test {
 protected:
  void SetUp() override {
    Add(lv100, "Vlastnici", {{"Index", 1u}});
    Add(lv100, "Stavby", {{"Index", 2u}, {"Id", "S1"}});
    // StavbaIdx holds the Index of the building the unit is in, which is how FindUnitOfBuilding
    // gets from building 2 to unit 3.
    Add(lv100, "Jednotky", {{"Index", 3u}, {"Id", "J1"}, {"StavbaIdx", 2u}});
    Add(lv100, "Pozemky", {{"Index", 4u}, {"Id", "P1"}, {"StavbaIdx", 2u}});
    Add(lv100, "Prava stavby", {{"Index", 5u}, {"Id", "R1"}});
    Add(lv205, "Vlastnici", {{"Index", 11u}});
    Add(lv205, "Stavby", {{"Index", 12u}, {"Id", "S2"}});
    // The empty Id is deliberate: it lets the identifier tests tell finders that match an empty
    // text from those that refuse it. The building right with index 15 serves the same purpose.
    Add(lv205, "Jednotky", {{"Index", 13u}, {"Id", ""}, {"StavbaIdx", 12u}});
    Add(lv205, "Pozemky", {{"Index", 14u}, {"Id", "P2"}, {"StavbaIdx", 12u}});
    Add(lv205, "Prava stavby", {{"Index", 15u}, {"Id", ""}});
  }

  void SetLvMode(std::uint8_t mode) { identification.SetByte("LV mode", mode); }
  // Hands out the list without the identification, and so without the LV mode.
  TKXList* Lvs() { return identification.GetList("Listy vlastnictvi"); }

  // Must stay declared before the two deeds: members are initialised in declaration order, and
  // AddLv inserts the deeds into this object.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", 600001);
  TKXDataClassObject& lv205 = AddLv(identification, "205", 600002);
};

using InUseFinder = TKXDataObject* (*)(TKXDataObject*, std::uint32_t, AnsiString&);

// The found text is what Label makes of the result: "#" and the index for an item, "LV" and the
// number for a deed, "none" for a null pointer.
struct InUseCase {
  const char* name;
  InUseFinder find;
  std::uint8_t lvMode;
  std::uint32_t index;
  const char* found;
  const char* message;  // kUntouched when the message stays as it was
};

// Unit 13 lies on the second deed, so mode 0 misses it and reports the missing unit, while mode 1
// finds it. Indexes are matched within one kind of item: 4 is a parcel and therefore no unit,
// although it is on the first deed.
TEST_F(ItemFindersTest, LookupsOfTheDeedsInUseVisitOnlyTheFirstDeedInLvMode0) {
  const InUseCase cases[] = {
      {"unit on the first deed", FindUnitByIndex, 0, 3, "#3", kUntouched},
      {"unit on the second deed, mode 0", FindUnitByIndex, 0, 13, "none", kMissingUnit},
      {"unit on the second deed, mode 1", FindUnitByIndex, 1, 13, "#13", kUntouched},
      {"a parcel's index is no unit", FindUnitByIndex, 2, 4, "none", kMissingUnit},
      {"building, mode 0", FindBuildingByIndex, 0, 2, "#2", kUntouched},
      {"building on the second deed, mode 0", FindBuildingByIndex, 0, 12, "none", kMissingBuilding},
      {"building on the second deed, mode 2", FindBuildingByIndex, 2, 12, "#12", kUntouched},
      {"deed of a building", FindLvOfBuilding, 0, 2, "LV 100", kUntouched},
      {"deed of a building on the second deed, mode 0", FindLvOfBuilding, 0, 12, "none", kMissingBuilding},
      {"deed of a building on the second deed, mode 1", FindLvOfBuilding, 1, 12, "LV 205", kUntouched},
      {"deed of a unit is no deed of a building", FindLvOfBuilding, 1, 13, "none", kMissingBuilding},
  };
  for (const InUseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetLvMode(c.lvMode);
    // A fresh preset for each row; a text left by an earlier miss would otherwise hide whether
    // this call wrote one.
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(c.find(&identification, c.index, message)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

using ListFinder = TKXDataObject* (*)(TKXList*, std::uint32_t, AnsiString&);

struct ListCase {
  const char* name;
  ListFinder find;
  std::uint32_t index;
  const char* found;
  const char* message;
};

TEST_F(ItemFindersTest, LookupsOfAListSearchEveryDeedWhateverTheLvMode) {
  // Mode 0 is the strictest setting, yet the items 12, 13 and 15 of the second deed are still
  // found, which shows that the list finders ignore it.
  SetLvMode(0);
  const ListCase cases[] = {
      {"unit", FindUnitByIndexInList, 13, "#13", kUntouched},
      {"no unit", FindUnitByIndexInList, 12, "none", kMissingUnit},
      {"building", FindBuildingByIndexInList, 12, "#12", kUntouched},
      {"no building", FindBuildingByIndexInList, 99, "none", kMissingBuilding},
      {"building right", FindBuildingRightByIndexInList, 15, "#15", kUntouched},
      {"no building right", FindBuildingRightByIndexInList, 99, "none", kMissingRight},
      {"building or part: the building", FindBuildingOrPartByIndex, 12, "#12", kUntouched},
      {"building or part: none", FindBuildingOrPartByIndex, 13, "none", kMissingBuilding},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(c.find(Lvs(), c.index, message)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ItemFindersTest, AMissingListIsReportedAndAnEmptyListGivesTheMissingItem) {
  struct Case {
    const char* name;
    ListFinder find;
    const char* emptyMessage;
  };
  const Case cases[] = {
      {"unit", FindUnitByIndexInList, kMissingUnit},
      {"building", FindBuildingByIndexInList, kMissingBuilding},
      {"building right", FindBuildingRightByIndexInList, kMissingRight},
      {"building or part", FindBuildingOrPartByIndex, kMissingBuilding},
  };
  // An empty list is valid input and yields the message of the missing item; only a null list
  // yields kNoList.
  TKXList empty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsiString message = kUntouched;
    EXPECT_EQ(c.find(nullptr, 2, message), nullptr);
    EXPECT_EQ(message, kNoList);
    // The message still holds kNoList from the call above, so the next check also proves that it
    // is overwritten.
    EXPECT_EQ(c.find(&empty, 2, message), nullptr);
    EXPECT_EQ(message, c.emptyMessage);
  }
}

// A null identification is not treated like a null list: the result is null as well, but no
// message is written.
TEST_F(ItemFindersTest, WithoutIdentificationBuildingLookupsGiveNoneAndLeaveTheMessage) {
  AnsiString message = kUntouched;
  EXPECT_EQ(FindBuildingByIndex(nullptr, 2, message), nullptr);
  EXPECT_EQ(FindLvOfBuilding(nullptr, 2, message), nullptr);
  EXPECT_EQ(message, kUntouched);
}

TEST_F(ItemFindersTest, TheDeedOfAnItemIsFoundThroughEachKindOfItem) {
  struct Case {
    std::uint8_t lvMode;
    std::uint32_t index;
    const char* inUse;
    const char* inList;
  };
  // Indexes 1 to 5 go through owner, building, unit, parcel and building right in turn. Index 11,
  // the owner on the second deed, separates the two finders: in mode 0 it has no deed in use but
  // is still found through the list.
  const Case cases[] = {
      {0, 1, "LV 100", "LV 100"},  {0, 2, "LV 100", "LV 100"}, {0, 3, "LV 100", "LV 100"},
      {0, 4, "LV 100", "LV 100"},  {0, 5, "LV 100", "LV 100"}, {0, 11, "none", "LV 205"},
      {1, 11, "LV 205", "LV 205"}, {1, 15, "LV 205", "LV 205"}, {1, 99, "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lvMode) + " " + std::to_string(c.index));
    SetLvMode(c.lvMode);
    EXPECT_EQ(Label(FindLvOfItem(&identification, c.index)), c.inUse);
    EXPECT_EQ(Label(FindLvOfItemInList(Lvs(), c.index)), c.inList);
  }
  EXPECT_EQ(FindLvOfItem(nullptr, 1), nullptr);
  EXPECT_EQ(FindLvOfItemInList(nullptr, 1), nullptr);
}

TEST_F(ItemFindersTest, TheSameIndexOnTwoDeedsFindsTheEarlierDeedsItem) {
  // Repeats index 2 of the building S1 on the earlier deed. The search has to stop at its first
  // hit, so the Id read at the end must be S1 and not S9.
  TKXDataObject& later = Add(lv205, "Stavby", {{"Index", 2u}, {"Id", "S9"}});
  SetLvMode(1);
  AnsiString message;
  TKXDataObject* found = FindBuildingByIndexInList(Lvs(), 2, message);
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, &later);
  EXPECT_EQ(found->GetString("Id"), "S1");
}

TEST_F(ItemFindersTest, LookupsByCadastreIdentifierCompareExactTexts) {
  using IdFinder = TKXDataObject* (*)(TKXList*, const AnsiString&);
  struct Case {
    const char* name;
    IdFinder find;
    const char* id;
    const char* found;
  };
  const Case cases[] = {
      {"unit", FindUnitById, "J1", "#3"},
      {"unit, other letter case", FindUnitById, "j1", "none"},
      {"unit without identifier", FindUnitById, "", "#13"},
      {"building", FindBuildingById, "S2", "#12"},
      {"building: empty never matches", FindBuildingById, "", "none"},
      {"building right", FindBuildingRightById, "R1", "#5"},
      {"building right without identifier", FindBuildingRightById, "", "#15"},
      {"building right, prefix only", FindBuildingRightById, "R", "none"},
  };
  // Without a building whose Id is empty, the row expecting "none" for an empty text would pass
  // for lack of a candidate. With it, the row proves that building lookups refuse empty
  // identifiers, while units and building rights accept them.
  Add(lv100, "Stavby", {{"Index", 6u}, {"Id", ""}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Label(c.find(Lvs(), c.id)), c.found);
    EXPECT_EQ(c.find(nullptr, c.id), nullptr);
  }
}

// Mode 0 limits this lookup to the first deed too, so S2 is missed there and found in mode 1.
// Unlike the plain list lookup by identifier, a miss also writes the building message.
TEST_F(ItemFindersTest, BuildingByIdentifierAmongTheDeedsInUse) {
  struct Case {
    std::uint8_t lvMode;
    const char* id;
    const char* found;
    const char* message;
  };
  const Case cases[] = {
      {0, "S1", "#2", kUntouched},
      {0, "S2", "none", kMissingBuilding},
      {1, "S2", "#12", kUntouched},
      {1, "", "none", kMissingBuilding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetLvMode(c.lvMode);
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindBuildingByIdInLvs(&identification, c.id, message)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

// The allLvs flag takes the place of the LV mode here, as the finder gets only the list. Unit 13
// of building 12 is on the second deed and turns up only when the flag is true.
TEST_F(ItemFindersTest, UnitOfABuildingLooksBeyondTheFirstDeedOnlyWhenAsked) {
  struct Case {
    bool allLvs;
    std::uint32_t building;
    const char* found;
    const char* message;
  };
  const Case cases[] = {
      {false, 2, "#3", kUntouched},
      {false, 12, "none", kMissingUnit},
      {true, 12, "#13", kUntouched},
      {true, 99, "none", kMissingUnit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.allLvs) + " " + std::to_string(c.building));
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindUnitOfBuilding(Lvs(), c.allLvs, c.building, message)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

// A deed holding a building "B" that is part of a parcel, of a building right and of a unit,
// each holding it in its nested list.
class ItemFindersDeepSearchTest : public ItemFindersTest {
 protected:
  // Adds a parcel, building right or unit to the deed, with one building in its nested list, and
  // returns the holder.
  TKXDataClassObject& AddHolder(TKXDataObject& lv, const char* list, const char* nested, std::uint32_t index,
                                bool isPart, const char* buildingId) {
    // A unit has no flag of being part of another item.
    TKXDataClassObject& holder = Add(lv, list, {{"Index", index}});
    lvtest::ApplyHeld(holder, {{"StavbaJeSoucasti", isPart}});
    // The offset of 100 keeps holder and building apart: a result of "#21" can only be the parcel,
    // as its building has index 121.
    Add(holder, nested, {{"Index", index + 100}, {"Id", buildingId}});
    return holder;
  }
};

// A building listed directly on a deed is returned itself; for a nested one the result is its
// holder. A parcel whose flag is false is passed over even though its nested Id matches, hence
// "none" for "NotPart". Units are searched only when withUnits is true.
TEST_F(ItemFindersDeepSearchTest, FindsTheBuildingOrTheItemItIsPartOf) {
  AddHolder(lv100, "Pozemky", "StavbySoucasti", 21, true, "InParcel");
  AddHolder(lv100, "Pozemky", "StavbySoucasti", 22, false, "NotPart");
  AddHolder(lv100, "Prava stavby", "StavbySoucasti", 23, true, "InRight");
  AddHolder(lv100, "Jednotky", "Budovy", 24, false, "InUnit");
  struct Case {
    const char* id;
    bool withUnits;
    const char* found;
    const char* message;
  };
  const Case cases[] = {
      {"S1", false, "#2", kUntouched},
      {"S2", false, "#12", kUntouched},
      {"InParcel", false, "#21", kUntouched},
      {"NotPart", false, "none", kMissingBuilding},
      {"InRight", false, "#23", kUntouched},
      {"InUnit", false, "none", kMissingBuilding},
      {"InUnit", true, "#24", kUntouched},
      {"Nowhere", true, "none", kMissingBuilding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindBuildingByIdDeep(Lvs(), c.id, message, c.withUnits)), c.found);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ItemFindersDeepSearchTest, FinishesEachDeedBeforeTheNextAndComparesNestedEmptyIdentifiers) {
  // "Twice" is a direct building on the second deed and a nested one on the first. The expected
  // #32 shows that the nested lists of deed 100 come before the direct buildings of deed 205.
  Add(lv205, "Stavby", {{"Index", 31u}, {"Id", "Twice"}});
  AddHolder(lv100, "Pozemky", "StavbySoucasti", 32, true, "Twice");
  AnsiString message;
  EXPECT_EQ(Label(FindBuildingByIdDeep(Lvs(), "Twice", message, false)), "#32");

  // Building 33 comes first and has an empty Id, but direct buildings do not match an empty text.
  // The nested comparison does, so the building right 34 on the later deed is the answer.
  Add(lv100, "Stavby", {{"Index", 33u}, {"Id", ""}});
  AddHolder(lv205, "Prava stavby", "StavbySoucasti", 34, true, "");
  EXPECT_EQ(Label(FindBuildingByIdDeep(Lvs(), "", message, false)), "#34");
}

TEST_F(ItemFindersDeepSearchTest, WithoutListTheMissingListIsReported) {
  AnsiString message;
  EXPECT_EQ(FindBuildingByIdDeep(nullptr, "S1", message, true), nullptr);
  EXPECT_EQ(message, kNoList);
}

// The parcel must be used, not removed from the functional unit and marked as holding parts. Each
// failing row breaks exactly one of these conditions, so each is shown to be necessary by itself.
TEST_F(ItemFindersTest, BuildingOrPartTakesOnlyUsedParcelsStillInTheFunctionalUnit) {
  struct Case {
    const char* name;
    bool isUsed;
    bool removed;
    bool isPart;
    const char* found;
  };
  const Case cases[] = {
      {"used part", true, false, true, "#41"},
      {"not used", false, false, true, "none"},
      {"removed from the functional unit", true, true, true, "none"},
      {"not marked as holding parts", true, false, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataObject& parcel = Add(
        lv100, "Pozemky",
        {{"Index", 41u}, {"IsUsed", c.isUsed}, {"FCDelItem", c.removed}, {"StavbaJeSoucasti", c.isPart}});
    // The search asks for this building's index, 50, but the expected result is the parcel holding
    // it, 41.
    Add(parcel, "StavbySoucasti", {{"Index", 50u}});
    AnsiString message = kUntouched;
    EXPECT_EQ(Label(FindBuildingOrPartByIndex(Lvs(), 50, message)), c.found);
    // The parcel has to go before the next row: the one from "used part" would otherwise go on
    // matching index 50 and spoil the rows that expect "none".
    lv100.GetList("Pozemky")->Remove(&parcel);
  }
}

TEST_F(ItemFindersTest, DeedOfTheSameCadastralAreaAndNumber) {
  // The deeds at positions 1 and 2 share both number 100 and area 2, so the lookup must return the
  // earlier one. Labels would be equal for these deeds, which is why the cases compare pointers.
  TKXList& lvs = *identification.GetList("Listy vlastnictvi BS");
  AddLv(identification, "100", 1, "Listy vlastnictvi BS");
  AddLv(identification, "100", 2, "Listy vlastnictvi BS");
  AddLv(identification, "100", 2, "Listy vlastnictvi BS");
  struct Case {
    const char* number;
    std::uint32_t ku;
    const TKXBasic* found;
  };
  const Case cases[] = {
      {"100", 2, lvs.GetItem(1)},
      {"100", 1, lvs.GetItem(0)},
      {"100", 3, nullptr},
      {"100 ", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.ku));
    // The probe is not in the list; it only carries the number and area to look for. Both must
    // match exactly: area 3 finds nothing, nor does "100 " with its trailing space.
    TKXDataClassObject probe(&DC_LV);
    Apply(probe, {{"Nazev", c.number}, {"KU", c.ku}});
    EXPECT_EQ(FindLvByKuAndNumber(&lvs, &probe), c.found);
  }
  EXPECT_EQ(FindLvByKuAndNumber(nullptr, &lv100), nullptr);
  EXPECT_EQ(FindLvByKuAndNumber(&lvs, nullptr), nullptr);
}

TEST_F(ItemFindersTest, CopyByIndexIsADeepCopyOwnedByTheCaller) {
  TKXDataClassObject& parcel = Add(lv100, "Pozemky", {{"Index", 60u}, {"Id", "P60"}});
  // The nested building is there to show that the copy goes below the top level; its list must
  // come out as a separate object with the same count.
  Add(parcel, "StavbySoucasti", {{"Index", 61u}, {"Id", "S61"}});
  auto copy = CopyItemByIndex(lv100.GetList("Pozemky"), 60);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &parcel);
  EXPECT_EQ(copy->GetDataClass(), &DC_LV_POZEMEK);
  EXPECT_EQ(copy->GetString("Id"), "P60");
  TKXList* nested = copy->GetList("StavbySoucasti");
  ASSERT_EQ(nested->GetCount(), 1);
  EXPECT_NE(nested, parcel.GetList("StavbySoucasti"));
  // Writing to the copy and reading the source proves that they share no text.
  copy->SetString("Id", "changed");
  EXPECT_EQ(parcel.GetString("Id"), "P60");

  EXPECT_EQ(CopyItemByIndex(lv100.GetList("Pozemky"), 99), nullptr);
  EXPECT_EQ(CopyItemByIndex(nullptr, 60), nullptr);
}

class ItemFindersCountTest : public ItemFindersTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the common items have to be added by this call;
    // the rows for "S1", "R1" and the empty identifier rely on them.
    ItemFindersTest::SetUp();
    Add(lv100, "Stavby", {{"Index", 70u}, {"Id", "D"}});
    Add(lv100, "Pozemky", {{"Index", 71u}, {"Id", "D"}});
    Add(lv205, "Jednotky", {{"Index", 72u}, {"Id", "D"}});
    // This fourth "D" must not raise the count, since building rights are not counted: mode 1
    // expects 3 from the building, the parcel and the unit.
    Add(lv205, "Prava stavby", {{"Index", 73u}, {"Id", "D"}});
  }
};

// Mode 0 sees only the building and parcel on deed 100 and names that deed; mode 1 adds the unit
// and names 205, where the last duplicate lies. The message is written only for more than one hit.
// An empty identifier does count: it gives 1 for unit 13, while the building right without an Id
// is left out.
TEST_F(ItemFindersCountTest, CountsBuildingsParcelsAndUnitsNamingTheDeedOfTheLastDuplicate) {
  struct Case {
    std::uint8_t lvMode;
    const char* id;
    std::uint32_t count;
    const char* message;
  };
  const Case cases[] = {
      {1, "D", 3, "Duplicitní výskyt nemovitostí na LV 205"_cp},
      {0, "D", 2, "Duplicitní výskyt nemovitostí na LV 100"_cp},
      {1, "S1", 1, kUntouched},
      {1, "R1", 0, kUntouched},
      {1, "", 1, kUntouched},
      {2, "d", 0, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lvMode) + " " + c.id);
    SetLvMode(c.lvMode);
    AnsiString message = kUntouched;
    EXPECT_EQ(CountItemsWithId(&identification, c.id, message), c.count);
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
