/*
 * Covers the helpers that keep an identification's deeds in order and those that answer questions
 * about them. The first half copies locations, empties the lists, creates a missing deed and
 * applies the mode of a methodology, where the shared state is the pair of counters, Last LV ID
 * for items and Last LV Index for deeds, which must not fall back. The second half asks about
 * co-ownership, buildings that are part of a parcel, active items and parcels of land methods,
 * mostly with tables of cases. Every case builds fresh records, so none depends on another.
 */
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The list name selects which set of deeds receives the new one; tests of the second set pass
// "Listy vlastnictvi BS".
TKXDataClassObject& AddDeed(TKXDataObject& identification, const char* list = "Listy vlastnictvi") {
  return Append(identification, list);
}

// The parent need not be a deed: the part buildings of a parcel are added with it too, since it
// only needs a record that has the named list.
TKXDataClassObject& AddItem(TKXDataObject& deed, const char* list, std::uint32_t index) {
  TKXDataClassObject& item = Append(deed, list);
  item.SetDword("Index", index);
  return item;
}

// ---- CopyLvLocation

// A deed placed somewhere else than the default location, with an address and the items that
// stay behind.
void PlaceElsewhere(TKXDataObject& deed) {
  // Neighbouring fields get values one apart, such as KU 610003 and KU code 610004, so that a copy
  // which mixes them up is noticed.
  deed.SetByte("Kraj", 7);
  deed.SetByte("Okres", 3);
  deed.SetDword("Obec", 582786);
  deed.SetDword("KU", 610003);
  deed.SetDword("KU code", 610004);
  deed.SetDword("Obec code", 582787);
  deed.SetString("Okres code", "CZ0642");
  deed.SetString("Kraj code", "CZ064");
  deed.SetDword("Pocet obyvatel", 380000);
  deed.SetString("Kraj TXT", "Jihomoravský"_cp);
  deed.SetString("Okres TXT", "Brno-město"_cp);
  deed.SetString("Obec TXT", "Brno");
  deed.SetString("KU TXT", "Žabovřesky"_cp);
  deed.SetString("Ulice", "Úvoz"_cp);
  deed.SetString("Cislo orientacni", "12a");
  deed.SetBool("UliceNonExist", true);
  // This and the next two values differ from what a new record holds, so the tests can tell that
  // they were not copied.
  deed.SetString("Stat", "SR");
  deed.SetString("Cast obce", "Střed"_cp);
  deed.SetString("PSC", "60200");
}

// The flag is a byte, and 255 stands beside 1 in the loop to show that a nonzero value other than
// 1 also means yes.
TEST(IdentificationHousekeepingTest, CopyLvLocationCopiesTheLocationAndTheAddressOnlyWithTheFlag) {
  for (std::uint8_t withAddress : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(255)}) {
    SCOPED_TRACE(int(withAddress));
    TKXDataClassObject deed(&DC_LV);
    PlaceElsewhere(deed);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    CopyLvLocation(identification, deed, withAddress);

    // From here to the names of the places the expectations are the same for all three flags: the
    // location is copied in any case.
    EXPECT_EQ(identification.GetByte("Kraj"), 7);
    EXPECT_EQ(identification.GetByte("Okres"), 3);
    EXPECT_EQ(identification.GetDword("Obec"), 582786u);
    EXPECT_EQ(identification.GetDword("KU"), 610003u);
    EXPECT_EQ(identification.GetDword("KU code"), 610004u);
    EXPECT_EQ(identification.GetDword("Obec code"), 582787u);
    EXPECT_STREQ(identification.GetString("Okres code").c_str(), "CZ0642");
    EXPECT_STREQ(identification.GetString("Kraj code").c_str(), "CZ064");
    EXPECT_EQ(identification.GetDword("Pocet obyvatel"), 380000u);
    EXPECT_STREQ(identification.GetString("Kraj TXT").c_str(), "Jihomoravský"_cp);
    EXPECT_STREQ(identification.GetString("Okres TXT").c_str(), "Brno-město"_cp);
    EXPECT_STREQ(identification.GetString("Obec TXT").c_str(), "Brno");
    EXPECT_STREQ(identification.GetString("KU TXT").c_str(), "Žabovřesky"_cp);

    // Only the street, its number and the mark for a street that does not exist depend on the
    // flag.
    const bool copied = withAddress != 0;
    EXPECT_STREQ(identification.GetString("Ulice").c_str(), copied ? "Úvoz"_cp : "");
    EXPECT_STREQ(identification.GetString("Cislo orientacni").c_str(), copied ? "12a" : "");
    EXPECT_EQ(identification.GetBool("UliceNonExist"), copied);

    // The country stays at the default of a new record although the source says SR.
    EXPECT_STREQ(identification.GetString("Stat").c_str(), "ČR"_cp);
    EXPECT_STREQ(identification.GetString("Cast obce").c_str(), "");
    EXPECT_STREQ(identification.GetString("PSC").c_str(), "");
  }
}

// The first argument is the target and the second the source. Both record classes have the same
// location fields, so the function works in either direction.
TEST(IdentificationHousekeepingTest, CopyLvLocationAlsoCopiesFromTheIdentificationToADeed) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  PlaceElsewhere(identification);
  TKXDataClassObject deed(&DC_LV);
  CopyLvLocation(deed, identification, 1);
  EXPECT_EQ(deed.GetDword("KU code"), 610004u);
  EXPECT_STREQ(deed.GetString("KU TXT").c_str(), "Žabovřesky"_cp);
  EXPECT_STREQ(deed.GetString("Ulice").c_str(), "Úvoz"_cp);
  EXPECT_STREQ(deed.GetString("Stat").c_str(), "ČR"_cp);
}

// ---- ClearLvLists and EnsureOneLv

// The number of the one deed the identification keeps for its page goes with the deeds.
TEST(IdentificationHousekeepingTest, ClearLvListsEmptiesTheFiveListsAndKeepsCountersModesAndLocation) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // The first deed holds a building, so the clearing is tried on a deed with contents as well as
  // on empty ones.
  AddItem(AddDeed(identification), "Stavby", 1);
  AddDeed(identification);
  AddDeed(identification, "Listy vlastnictvi BS");
  Append(identification, "Vazby");
  Append(identification, "Neregistrovane");
  Append(identification, "Neregistrovane BS");
  identification.SetDword("Last LV ID", 9);
  // The counters are higher than the number of records present, as they are after deletions, so a
  // counter recomputed from the lists would show up as a wrong value.
  identification.SetDword("Last LV Index", 2);
  identification.SetByte("Identifikace mode", 1);
  identification.SetByte("LV mode", 1);
  identification.SetByte("LV mode FOM", 1);
  identification.SetString("KU TXT", "Brno");
  identification.SetString("Nazev", "1234");

  ClearLvLists(identification);

  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS", "Vazby", "Neregistrovane", "Neregistrovane BS"})
    EXPECT_EQ(CountOf(identification, list), 0) << list;
  // The deed counter survives, so the next deed created gets 3 and does not reuse the number of
  // one that is gone.
  EXPECT_EQ(identification.GetDword("Last LV Index"), 2u);
  EXPECT_EQ(identification.GetByte("Identifikace mode"), 1);
  EXPECT_EQ(identification.GetByte("LV mode"), 1);
  EXPECT_EQ(identification.GetByte("LV mode FOM"), 1);
  EXPECT_STREQ(identification.GetString("KU TXT").c_str(), "Brno");
  EXPECT_STREQ(identification.GetString("Nazev").c_str(), "") << "no number of a deed gone";
  // An item added after the clearing does not take a number handed out before.
  EXPECT_EQ(TakeNextLvItemIndex(identification), 10u);
  // TakeNextLvItemIndex raises the counter first, then hands it out: 9 becomes 10, and 10 is both
  // returned and stored.
  EXPECT_EQ(identification.GetDword("Last LV ID"), 10u);
}

// The counter is raised and the new value becomes the deed's Id, so 0 gives 1 and 4 gives 5.
// Record and counter must agree afterwards, or the next deed would repeat a number.
TEST(IdentificationHousekeepingTest, EnsureOneLvNumbersTheNewDeedFromLastLvIndex) {
  struct Case {
    std::uint32_t lastLvIndex;
    std::uint32_t expectedId;
  };
  for (const Case& c : {Case{0, 1}, Case{4, 5}}) {
    SCOPED_TRACE(c.lastLvIndex);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetDword("Last LV Index", c.lastLvIndex);
    EnsureOneLv(identification);
    ASSERT_EQ(CountOf(identification, "Listy vlastnictvi"), 1);
    TKXDataClassObject& deed = Element(identification, "Listy vlastnictvi", 0);
    EXPECT_EQ(deed.GetDataClass(), &DC_LV);
    EXPECT_EQ(deed.GetDword("Id"), c.expectedId);
    EXPECT_EQ(identification.GetDword("Last LV Index"), c.expectedId);
    // Only the current deeds are guaranteed to have a member; the second set may stay empty.
    EXPECT_EQ(CountOf(identification, "Listy vlastnictvi BS"), 0);
  }
}

// The deed made again after the deeds were emptied lies where the identification says, not in
// the placeholder place of a new deed.
TEST(IdentificationHousekeepingTest, EnsureOneLvPutsTheNewDeedWhereTheIdentificationLies) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // Only some of the location is filled in, enough to tell the identification's place from the
  // defaults of a new deed.
  identification.SetByte("Kraj", 21);
  identification.SetDword("KU", 665860);
  identification.SetDword("KU code", 665860);
  identification.SetString("KU TXT", "Kolín"_cp);
  identification.SetString("Obec TXT", "Kolín"_cp);
  identification.SetString("Ulice", "Husova");
  EnsureOneLv(identification);
  TKXDataClassObject& deed = Element(identification, "Listy vlastnictvi", 0);
  EXPECT_EQ(deed.GetByte("Kraj"), 21);
  EXPECT_EQ(deed.GetDword("KU code"), 665860u);
  EXPECT_STREQ(deed.GetString("KU TXT").c_str(), "Kolín"_cp);
  EXPECT_STREQ(deed.GetString("Obec TXT").c_str(), "Kolín"_cp);
  // The street comes along as well, so the new deed takes the address and not just the place.
  EXPECT_STREQ(deed.GetString("Ulice").c_str(), "Husova");
  // The deed has a location but no number yet; that remains for the user or a later load to fill
  // in.
  EXPECT_STREQ(deed.GetString("Nazev").c_str(), "");
}

// Id 3 lies below the counter on purpose: an existing deed is neither renumbered nor joined by
// another, and the counter does not move.
TEST(IdentificationHousekeepingTest, EnsureOneLvLeavesAListWithADeedAlone) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetDword("Last LV Index", 4);
  AddDeed(identification).SetDword("Id", 3);
  EnsureOneLv(identification);
  ASSERT_EQ(CountOf(identification, "Listy vlastnictvi"), 1);
  EXPECT_EQ(Element(identification, "Listy vlastnictvi", 0).GetDword("Id"), 3u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 4u);
}

// ---- HasAdditionalCoOwnership

TEST(IdentificationHousekeepingTest, TheMethodologysIdentificationModeIsSetAsItsDeedListsAsk) {
  // The columns after perState are the mode before, then the mode, the LV mode and the number of
  // deeds expected afterwards. Each case starts with one deed.
  struct Case {
    bool perState;
    std::uint8_t before;
    std::uint8_t mode;
    std::uint8_t lvMode;
    std::uint16_t deeds;
  };
  // A new appraisal (mode 0) of a methodology with lists per state is made in mode 2; an older
  // identification by deeds is emptied; one the user chose to keep stays as it is.
  for (const Case& c : {Case{true, 0, 2, 2, 1}, Case{true, 1, 2, 2, 0}, Case{true, 3, 3, 1, 1},
                        Case{false, 0, 1, 0, 1}, Case{false, 2, 1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.perState << " " << int(c.before));
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddDeed(identification).SetDword("Id", 1);
    identification.SetByte("Identifikace mode", c.before);
    identification.SetByte("LV mode", 1);
    // LV mode starts at 1 and this field at 0, so the 0 expected for a methodology without lists
    // per state can be told apart from a mode left unchanged.
    identification.SetByte("LV mode FOM", 0);
    ApplyMethodologyIdentificationMode(identification, c.perState);
    EXPECT_EQ(identification.GetByte("Identifikace mode"), c.mode);
    EXPECT_EQ(identification.GetByte("LV mode"), c.lvMode);
    // Only the change from mode 1 to 2 loses the deed. Starting from 0 gives the same modes but
    // keeps it.
    EXPECT_EQ(CountOf(identification, "Listy vlastnictvi"), c.deeds);
  }
}

// Kinds 3 to 6 count, and the neighbours 2 and 7 mark both ends of the range. In mode 0 only the
// first deed is looked at, so kind 3 on the second deed gives false there and true in mode 1.
TEST(IdentificationHousekeepingTest, HasAdditionalCoOwnershipLooksForKinds3To6OnTheDeedsInUse) {
  struct Case {
    std::uint32_t firstDeedKind;
    std::uint32_t secondDeedKind;
    std::uint8_t lvMode;
    bool expected;
  };
  const Case cases[] = {
      {0, 1, 2, false}, {2, 2, 2, false}, {7, 0, 2, false},  // MCP is held as 2; a stray 7 is no co-ownership
      {3, 0, 0, true},  {4, 0, 0, true},  {5, 0, 2, true},  {6, 0, 1, true},
      {0, 3, 0, false}, {0, 3, 1, true},  {0, 6, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstDeedKind << " " << c.secondDeedKind << " mode " << int(c.lvMode));
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetByte("LV mode", c.lvMode);
    Append(AddDeed(identification), "Vlastnici").SetDword("TypVlastnictviCode", c.firstDeedKind);
    TKXDataClassObject& second = AddDeed(identification);
    // A blank owner comes before the one with the kind, so a search that stopped at the first
    // owner of a deed would fail.
    Append(second, "Vlastnici");
    Append(second, "Vlastnici").SetDword("TypVlastnictviCode", c.secondDeedKind);
    EXPECT_EQ(HasAdditionalCoOwnership(&identification), c.expected);
  }
}

// A null identification is a permitted argument and gives false, as does one without deeds.
TEST(IdentificationHousekeepingTest, HasAdditionalCoOwnershipIsFalseWithoutIdentificationOrOwners) {
  EXPECT_FALSE(HasAdditionalCoOwnership(nullptr));
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  EXPECT_FALSE(HasAdditionalCoOwnership(&identification));
  AddDeed(identification, "Listy vlastnictvi BS");
  // Kind 3 would count on a current deed; in this second set of deeds it is ignored.
  Append(Element(identification, "Listy vlastnictvi BS", 0), "Vlastnici").SetDword("TypVlastnictviCode", 3);
  EXPECT_FALSE(HasAdditionalCoOwnership(&identification));
}

// ---- BuildingIsPartOfParcel

TEST(IdentificationHousekeepingTest, BuildingIsPartOfParcelComparesTheCadastreIdsOfTheParts) {
  struct Case {
    const char* buildingId;
    bool partOfParcel;
    const char* secondPartId;
    bool expected;
  };
  const Case cases[] = {
      {"B-2", true, "B-2", true},   {"B-1", true, "B-2", true},   {"B-3", true, "B-2", false},
      {"B-2", false, "B-2", false}, {"b-2", true, "B-2", false},  {"B-2 ", true, "B-2", false},
      {"", true, "", false},  // a building entered by hand is named by no parcel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.buildingId << "' part " << c.partOfParcel);
    TKXDataClassObject deed(&DC_LV);
    // The first parcel has no parts, so the search has to go on to the next one.
    Append(deed, "Pozemky");
    TKXDataClassObject& parcel = Append(deed, "Pozemky");
    // The parcel's own mark is required as well: with it off, even a listed part with the same Id
    // does not count.
    parcel.SetBool("StavbaJeSoucasti", c.partOfParcel);
    Append(parcel, "StavbySoucasti").SetString("Id", "B-1");
    Append(parcel, "StavbySoucasti").SetString("Id", c.secondPartId);
    // The building is a record outside the deed, so it can be recognised only by its Id and not by
    // being the same object.
    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetString("Id", c.buildingId);
    EXPECT_EQ(BuildingIsPartOfParcel(deed, building), c.expected);
  }
}

// ---- IsFunctionalUnitItem

struct ItemFlags {
  bool isUsed;
  bool fcAdd;
  bool fcDel;
};

void SetFlags(TKXDataObject& item, const ItemFlags& flags) {
  item.SetBool("IsUsed", flags.isUsed);
  item.SetBool("FCAddItem", flags.fcAdd);
  item.SetBool("FCDelItem", flags.fcDel);
}

// One combination of marks with the answer expected for an item that carries them.
struct FlagCase {
  ItemFlags flags;
  bool active;
};

// An item is active when it is used or added, and not deleted. Deletion wins over both: used and
// deleted gives false, and so does added and deleted.
const FlagCase kFlagCases[] = {
    {{true, false, false}, true},  {{false, true, false}, true},  {{true, true, false}, true},
    {{false, false, false}, false}, {{true, false, true}, false}, {{false, true, true}, false},
};

// The same table of marks is run for each of the three item lists in both sets of deeds, so a list
// left out of the search shows up with its own trace.
TEST(IdentificationHousekeepingTest, IsFunctionalUnitItemFindsActiveItemsOfEveryKindInBothStates) {
  for (const char* state : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    for (const char* kind : {"Stavby", "Pozemky", "Jednotky"}) {
      for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(testing::Message() << state << " " << kind << " used " << c.flags.isUsed << " add "
                                        << c.flags.fcAdd << " del " << c.flags.fcDel);
        TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
        TKXDataClassObject& deed = AddDeed(identification, state);
        // Item 5 keeps its initial marks and stands before item 7, so the answer has to come from
        // the item asked for and not from the first one in the list.
        AddItem(deed, kind, 5);
        SetFlags(AddItem(deed, kind, 7), c.flags);
        EXPECT_EQ(IsFunctionalUnitItem(identification, 7), c.active);
        // An index that no item has gives false instead of failing.
        EXPECT_FALSE(IsFunctionalUnitItem(identification, 6));
      }
    }
  }
}

// Mode 0 limits other questions to the first deed, but not this one: item 2 on the second deed is
// found too. The items get no marks here and still count, so a new item starts out active.
TEST(IdentificationHousekeepingTest, IsFunctionalUnitItemWalksEveryCurrentDeedWhateverTheLvMode) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("LV mode", 0);
  AddItem(AddDeed(identification), "Stavby", 1);
  AddItem(AddDeed(identification), "Jednotky", 2);
  AddItem(AddDeed(identification, "Listy vlastnictvi BS"), "Pozemky", 3);
  AddItem(AddDeed(identification, "Listy vlastnictvi BS"), "Stavby", 4);
  for (std::uint32_t index : {1u, 2u, 3u, 4u}) EXPECT_TRUE(IsFunctionalUnitItem(identification, index)) << index;
  EXPECT_FALSE(IsFunctionalUnitItem(identification, 5));
}

// Such a building is stored under its parcel and not among the deed's buildings, so it is reached
// only through the parcel. The conditions are stricter than for the parcel itself: with used and
// added both set, the parcel would be active, but its part building is not.
TEST(IdentificationHousekeepingTest, IsFunctionalUnitItemTakesTheFirstPartBuildingOfAUsedCurrentParcel) {
  struct Case {
    const char* state;
    ItemFlags parcel;
    bool partOfParcel;
    std::uint32_t asked;
    bool expected;
  };
  const Case cases[] = {
      {"Listy vlastnictvi", {true, false, false}, true, 21, true},
      {"Listy vlastnictvi", {true, false, false}, true, 22, false},  // only the first part counts
      {"Listy vlastnictvi", {true, false, false}, false, 21, false},
      {"Listy vlastnictvi", {true, true, false}, true, 21, false},  // an added parcel has its own items
      {"Listy vlastnictvi", {false, false, false}, true, 21, false},
      {"Listy vlastnictvi", {true, false, true}, true, 21, false},
      {"Listy vlastnictvi", {true, false, false}, true, 10, true},  // the parcel itself
      {"Listy vlastnictvi BS", {true, false, false}, true, 21, false},
      {"Listy vlastnictvi BS", {true, false, false}, true, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " add " << c.parcel.fcAdd << " used " << c.parcel.isUsed
                                    << " del " << c.parcel.fcDel << " part " << c.partOfParcel << " asked "
                                    << c.asked);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    TKXDataClassObject& parcel = AddItem(AddDeed(identification, c.state), "Pozemky", 10);
    SetFlags(parcel, c.parcel);
    parcel.SetBool("StavbaJeSoucasti", c.partOfParcel);
    // Part 21 comes first and part 22 second. The order matters, because only the first part is
    // taken.
    AddItem(parcel, "StavbySoucasti", 21);
    AddItem(parcel, "StavbySoucasti", 22);
    EXPECT_EQ(IsFunctionalUnitItem(identification, c.asked), c.expected);
  }
}

// ---- CountLandMethodParcels

DataItem landMethodItems[] = {
    kxrows::Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    kxrows::EndOfTable(),
};
// Stands in for a method's record class with nothing but a list of parcels, the one field the
// count needs.
TKXDataClass standInLandMethod;

class CountLandMethodParcelsTest : public testing::Test {
 protected:
  // The class must be declared before the first call of Method(), which looks it up by name.
  static void SetUpTestSuite() { DeclareStandIn(standInLandMethod, "DC_TEST_LAND_METHOD", landMethodItems); }

  // A method record of a land object with that many parcels.
  TKXDataObject* Method(std::uint16_t parcels) {
    // The record is created here and returned as a plain pointer; the fixture remains its owner.
    methods_.emplace_back(std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TEST_LAND_METHOD")));
    for (std::uint16_t i = 0; i < parcels; ++i) Append(*methods_.back(), "Pozemky");
    return methods_.back().get();
  }

 private:
  // Holding the records through pointers keeps their addresses fixed when the vector grows. The
  // views in a test take those addresses while further methods are still being added.
  std::vector<std::unique_ptr<TKXDataClassObject>> methods_;
};

// Seven object kinds count, and the sum is 140. The 5 parcels of a second method are left out, as
// are the 1000 and the 7 of kinds that are not land, and an object without methods adds nothing.
TEST_F(CountLandMethodParcelsTest, CountsTheParcelsOfTheFirstMethodOfEachLandObject) {
  const std::vector<TAppraisalObjectView> objects = {
      {"SG_ORNA_PUDA", {Method(3), Method(5)}},
      {"SG_TRAVNI_POROST", {Method(1)}},
      {"SG_VINICE", {Method(2)}},
      {"SG_CHMELNICE", {Method(4)}},
      {"SG_SADY", {Method(10)}},
      {"SG_LESY", {Method(20)}},
      {"SG_OSTATNI_ZP", {Method(100)}},
      {"SG_POZEMKY", {Method(1000)}},
      {"SG_OBJEKTY", {Method(7)}},
      {"SG_LESY", {}},
  };
  EXPECT_EQ(CountLandMethodParcels(&objects), 3 + 1 + 2 + 4 + 10 + 20 + 100);
}

// A null list and an empty one both give 0. The names of the kinds are compared with their letter
// case, so sg_lesy is not taken for SG_LESY.
TEST_F(CountLandMethodParcelsTest, IsZeroWithoutAppraisalOrLandObjects) {
  EXPECT_EQ(CountLandMethodParcels(nullptr), 0);
  const std::vector<TAppraisalObjectView> none;
  EXPECT_EQ(CountLandMethodParcels(&none), 0);
  const std::vector<TAppraisalObjectView> others = {{"SG_POZEMKY", {Method(2)}}, {"sg_lesy", {Method(2)}}};
  EXPECT_EQ(CountLandMethodParcels(&others), 0);
}

}  // namespace
