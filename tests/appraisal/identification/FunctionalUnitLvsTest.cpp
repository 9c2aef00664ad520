/*
 * Checks how the deeds of a functional unit are composed into a result list from an
 * identification's current deeds. BuildFunctionalUnitLvs goes through the current deeds, copies
 * the chosen items, adds the parcels and buildings they refer to and then turns identifiers into
 * links by Index. The merging, searching and numbering helpers are tested on their own first, and
 * the larger tests then run the whole composition over a two-deed state. New numbers come from two
 * counters in the identification, so the order in which items are merged decides which Index each
 * new one gets.
 */
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"

#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Share;

// The position must exist, because the pointer is dereferenced at once.
TKXDataObject& UnitLvAt(TKXList* list, std::uint16_t position) { return *titledeed::RecordAt(list, position); }
std::vector<TKXDataObject*> UnitLvItems(TKXDataObject& lv, const char* list) { return titledeed::RecordsOf(lv.GetList(list)); }
Share UnitLvShare(TKXDataObject& item) { return {item.GetQword("Podil 1"), item.GetQword("Podil 2")}; }
std::string UnitLvText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// An identification with its counters, its location and a result list to compose into; the
// registry is a fake that confirms every item.
class ComposeLvsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The next unnumbered item gets 101 and the next new deed gets Id 8; the expected numbers
    // below follow from these two values.
    identification.SetDword("Last LV ID", 100);
    identification.SetDword("Last LV Index", 7);
    // The location that a new deed receives when the caller names no area.
    identification.SetString("KU TXT", "Líšeň"_cp);
    identification.SetString("Ulice", "Dlouhá"_cp);
  }

  // Makes an item that is in no list yet, in the form the merge functions take over.
  std::unique_ptr<TKXDataClassObject> NewItem(TKXDataClass& itemClass, lvtest::Fields fields) {
    auto item = std::make_unique<TKXDataClassObject>(&itemClass);
    lvtest::Apply(*item, fields);
    return item;
  }
  TKXList* Current() { return identification.GetList("Listy vlastnictvi"); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // A second identification that serves as owner of the result list, keeping it apart from the
  // identification being read. It must be declared before result, which refers into it.
  TKXDataClassObject resultHolder{&DC_LISTY_VLASTNICTVI};
  TKXList& result = *resultHolder.GetList("Listy vlastnictvi BS");
  // Not passed to any call here; it records the requests made to it as text, such as "parcel #50",
  // so a test can compare which were made and in what order.
  cadastretest::FakeServices registry;
};

TEST_F(ComposeLvsTest, MergingAddsTheSharesOfTheSameBuildingAndNumbersANewOne) {
  TKXDataObject& lv = AddLv(resultHolder, "55", 600016, "Listy vlastnictvi BS");
  Add(lv, "Stavby", {{"Index", 3u}, {"Id", "S1"}});
  lvtest::SetShare(UnitLvAt(lv.GetList("Stavby"), 0), "Podil 1", "Podil 2", {1, 4});

  // Index 9 differs from the held building's 3, but the Id is the same. The match goes by Id, so
  // the held building takes the share, 1/4 + 1/4 = 1/2, and its Index 3 is returned.
  auto same = NewItem(DC_LV_STAVBA, {{"Index", 9u}, {"Id", "S1"}});
  lvtest::SetShare(*same, "Podil 1", "Podil 2", {1, 4});
  EXPECT_EQ(MergeBuildingIntoLv(identification, result, std::move(same), "55", "", &lv), 3u);
  ASSERT_EQ(UnitLvItems(lv, "Stavby").size(), 1u);
  EXPECT_EQ(UnitLvShare(*UnitLvItems(lv, "Stavby")[0]), (Share{1, 2}));

  // 1/2 + 2/3 would be 7/6, so the sum is cut back to 1/1.
  auto more = NewItem(DC_LV_STAVBA, {{"Id", "S1"}});
  lvtest::SetShare(*more, "Podil 1", "Podil 2", {2, 3});
  MergeBuildingIntoLv(identification, result, std::move(more), "55", "", &lv);
  EXPECT_EQ(UnitLvShare(*UnitLvItems(lv, "Stavby")[0]), (Share{1, 1})) << "never above the whole";

  // S2 is new to the deed and has no Index, so it draws 100 + 1 from the counter.
  EXPECT_EQ(MergeBuildingIntoLv(identification, result, NewItem(DC_LV_STAVBA, {{"Id", "S2"}}), "55", "", &lv), 101u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 101u);
  // A new item that brings its own Index keeps it and leaves the counter at 101. With no deed
  // given, the number 55 is looked up in the result instead.
  EXPECT_EQ(MergeParcelIntoLv(identification, result, NewItem(DC_LV_POZEMEK, {{"Index", 40u}, {"Id", "P1"}}), "55",
                              "", nullptr),
            40u);
  EXPECT_EQ(UnitLvItems(lv, "Pozemky").size(), 1u) << "found by number in the result";
  EXPECT_EQ(identification.GetDword("Last LV ID"), 101u);
}

TEST_F(ComposeLvsTest, ADeedIsFoundByNumberAndAreaOrMadeWithTheIdentificationsLocation) {
  TKXDataObject& existing = AddLv(resultHolder, "55", 600016, "Listy vlastnictvi BS");
  // Deliberately differs from the identification's own area: a request that names no area must
  // still find this deed by its number alone.
  existing.SetString("KU TXT", "Brno"_cp);
  EXPECT_EQ(FindOrCreateLvInList(identification, result, "55", "", true), &existing);
  // Creating is switched off, so a missing deed yields null. The count of 2 further down confirms
  // that nothing was added here.
  EXPECT_EQ(FindOrCreateLvInList(identification, result, "56", "", false), nullptr);

  TKXDataObject* made = FindOrCreateLvInList(identification, result, "56", "", true);
  ASSERT_NE(made, nullptr);
  // The deed counter goes from 7 to 8, and the new deed's Id is that same value.
  EXPECT_EQ(made->GetDword("Id"), 8u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 8u);
  EXPECT_EQ(UnitLvText(*made, "Nazev"), "56");
  EXPECT_EQ(UnitLvText(*made, "Ulice"), "Dlouhá"_cp);
  EXPECT_EQ(UnitLvText(*made, "KU TXT"), "Líšeň"_cp);
  EXPECT_EQ(result.GetCount(), 2u);

  // A deed asked for in another area lies there, and is found there the next time.
  TKXDataObject* elsewhere = FindOrCreateLvInList(identification, result, "55", "Bystrc", true);
  ASSERT_NE(elsewhere, &existing);
  EXPECT_EQ(UnitLvText(*elsewhere, "KU TXT"), "Bystrc");
  EXPECT_EQ(FindOrCreateLvInList(identification, result, "55", "Bystrc", true), elsewhere);
  // Deed 55 in Brno, deed 56 and deed 55 in Bystrc.
  EXPECT_EQ(result.GetCount(), 3u);
}

TEST_F(ComposeLvsTest, HeldItemsAreFoundByIndexAndAnUnnumberedItemIsNeverHeld) {
  TKXDataObject& lv = AddLv(resultHolder, "55", 600016, "Listy vlastnictvi BS");
  Add(lv, "Jednotky", {{"Index", 12u}});
  // Stores the no-number value as an Index, so plain equality would report an unnumbered item as
  // held; the fourth case below shows that it must not.
  Add(lv, "Prava stavby", {{"Index", lvtest::kNoBuilding}});
  Add(lv, "Pozemky", {{"Index", 13u}, {"Id", "P1"}});
  Add(lv, "Stavby", {{"Index", 14u}, {"Id", "S1"}});
  // A building, though 12 belongs to a unit: the search by Index goes through the lists of the
  // other kinds too. The same object is reused for every lookup below.
  TKXDataClassObject item(&DC_LV_STAVBA);
  struct Case {
    std::uint32_t index;
    TKXList* list;
    bool held;
  } const cases[] = {
      {12u, &result, true}, {14u, &result, true}, {15u, &result, false}, {lvtest::kNoBuilding, &result, false},
      {12u, nullptr, false},
  };
  for (const Case& c : cases) {
    item.SetDword("Index", c.index);
    EXPECT_EQ(LvListHoldsIndex(c.list, item), c.held) << c.index;
  }
  // P1 is a parcel's Id, so the parcel search finds it and the building search does not; each
  // looks among its own kind.
  item.SetString("Id", "P1");
  EXPECT_EQ(ParcelIndexById(&result, item), 13u);
  EXPECT_EQ(BuildingIndexById(&result, item), lvtest::kNoBuilding);
  item.SetString("Id", "S1");
  EXPECT_EQ(BuildingIndexById(&result, item), 14u);
  // A missing list counts as an empty one.
  EXPECT_EQ(BuildingIndexById(nullptr, item), lvtest::kNoBuilding);
}

TEST_F(ComposeLvsTest, AReferenceTakesItsDeedNumberFromTheUnitsOtherReferencesInOrder) {
  TKXDataClassObject unit(&DC_LV_JEDNOTKA);
  // Shares L2 with the parcel's building but has no number itself, so it is both the reference to
  // be filled and a possible source that has to be passed over.
  TKXDataObject& building = Add(unit, "Budovy", {{"IdLV", "L2"}, {"LV", ""}});
  Add(building, "NaPozemcich", {{"IdLV", "L1"}, {"LV", "from the building's parcel"}});
  // Has the same IdLV as the building's parcel but other text, which reveals which of the two is
  // consulted first.
  TKXDataObject& parcel = Add(unit, "Pozemky", {{"IdLV", "L1"}, {"LV", "from the unit's parcel"}});
  Add(parcel, "StavbySoucasti", {{"IdLV", "L2"}, {"LV", "from the parcel's building"}});

  TKXDataClassObject first(&DC_LV_POZEMEK_TYPE);
  lvtest::Apply(first, {{"IdLV", "L1"}});
  FillLvNumberFromRelated(first, unit);
  EXPECT_EQ(UnitLvText(first, "LV"), "from the building's parcel");

  FillLvNumberFromRelated(building, unit);
  EXPECT_EQ(UnitLvText(building, "LV"), "from the parcel's building") << "never itself";

  // A number already present wins over the related references, even though L1 would match two of
  // them.
  TKXDataClassObject kept(&DC_LV_POZEMEK_TYPE);
  lvtest::Apply(kept, {{"IdLV", "L1"}, {"LV", "own"}});
  FillLvNumberFromRelated(kept, unit);
  EXPECT_EQ(UnitLvText(kept, "LV"), "own");
  // No reference carries L9, so the number is left as it was.
  TKXDataClassObject unknown(&DC_LV_POZEMEK_TYPE);
  lvtest::Apply(unknown, {{"IdLV", "L9"}});
  FillLvNumberFromRelated(unknown, unit);
  EXPECT_EQ(UnitLvText(unknown, "LV"), "");
}

// A current state of two deeds: deed 10 with two owners (one used, 1/3), a used building on a
// parcel of another owner's deed, a used parcel with a building that is its part, an unused
// parcel, and a used unit; deed 11 with an unused building right.
class ComposeLvsStateTest : public ComposeLvsTest {
 protected:
  void SetUp() override {
    // Must run first, because it sets the counters and the location that the composition reads.
    ComposeLvsTest::SetUp();
    TKXDataObject& lv10 = AddLv(identification, "10", 600016);
    lv10.SetString("KU TXT", "Líšeň"_cp);
    lv10.SetString("Ulice", "Krátká"_cp);
    TKXDataObject& owner = Add(lv10, "Vlastnici", {{"Index", 1u}, {"IsUsed", true}});
    lvtest::SetShare(owner, "Podil 1", "Podil 2", {1, 3});
    Add(lv10, "Vlastnici", {{"Index", 2u}, {"IsUsed", false}});
    // FCAddItem is set so that the test can see the copy lose it. P9 is on no current deed and is
    // known only from the reference added next.
    TKXDataObject& building =
        Add(lv10, "Stavby", {{"Index", 3u}, {"Id", "S1"}, {"IsUsed", true}, {"IdParcela", "P9"}, {"FCAddItem", true}});
    // The reference names deed 77, which the current state lacks, so composing has to create that
    // deed to hold the parcel.
    Add(building, "NaPozemcich", {{"Index", 50u}, {"Id", "P9"}, {"LV", "77"}});
    TKXDataObject& parcel =
        Add(lv10, "Pozemky", {{"Index", 4u}, {"Id", "P1"}, {"IsUsed", true}, {"StavbaJeSoucasti", true},
                              {"IdStavba", "S5"}});
    // S5 exists solely as this reference; the composed building must be made from it.
    Add(parcel, "StavbySoucasti", {{"Index", 51u}, {"Id", "S5"}});
    Add(lv10, "Pozemky", {{"Index", 5u}, {"Id", "P2"}, {"IsUsed", false}});
    // Stands in S1, which the deed also holds as its own building, so the two sources have to end
    // up in one record.
    TKXDataObject& unit = Add(lv10, "Jednotky", {{"Index", 6u}, {"Id", "J1"}, {"IsUsed", true}, {"IdStavba", "S1"}});
    lvtest::SetShare(unit, "SPodil 1", "SPodil 2", {5, 100});
    Add(unit, "Budovy", {{"Index", 52u}, {"Id", "S1"}, {"LV", "10"}, {"KU txt", "Líšeň"_cp}});
    TKXDataObject& lv11 = AddLv(identification, "11", 600016);
    lv11.SetString("KU TXT", "Líšeň"_cp);
    Add(lv11, "Prava stavby", {{"Index", 7u}, {"Id", "R1"}, {"IsUsed", false}});
  }
};

TEST_F(ComposeLvsStateTest, UsedItemsAreCopiedWithTheOwnersShareAndCompletedWithWhatTheyStandOn) {
  int steps = 0;
  TFunctionalUnitComposition how;
  how.progressStep = [&] { ++steps; };
  // A leftover deed that must be gone afterwards, since composing empties the result before
  // filling it.
  AddLv(resultHolder, "stale", 600016, "Listy vlastnictvi BS");
  const int count = BuildFunctionalUnitLvs(identification, result, how);
  // The building, the parcel, the building that is its part, the unit's building and the unit.
  EXPECT_EQ(count, 5);
  // 2 owners, the building and its parcel reference, 2 parcels and the building reference of
  // the used one, the unit and its building reference, the building right.
  EXPECT_EQ(steps, 10);
  // Deed 77 comes before deed 11 because it is created while the items of deed 10 are still being
  // copied.
  ASSERT_EQ(result.GetCount(), 3u) << "deed 10, deed 77 of the parcel under the building, deed 11";
  TKXDataObject& lv10 = UnitLvAt(&result, 0);
  EXPECT_EQ(UnitLvText(lv10, "Nazev"), "10");
  EXPECT_EQ(UnitLvText(lv10, "Ulice"), "Krátká"_cp);
  EXPECT_TRUE(UnitLvItems(lv10, "Vlastnici").empty()) << "owners are not copied";

  const std::vector<TKXDataObject*> buildings = UnitLvItems(lv10, "Stavby");
  ASSERT_EQ(buildings.size(), 2u);
  EXPECT_EQ(UnitLvText(*buildings[0], "LV"), "10");
  EXPECT_FALSE(buildings[0]->GetBool("FCAddItem"));
  // The owners' 1/3 and the unit's 5/100 of the same building.
  EXPECT_EQ(UnitLvShare(*buildings[0]), (Share{23, 60}));
  // The building that is the parcel's part: verified in the registry, used, with the owners' share.
  EXPECT_EQ(UnitLvText(*buildings[1], "Id"), "S5");
  EXPECT_TRUE(buildings[1]->GetBool("IsValidated"));
  EXPECT_TRUE(buildings[1]->GetBool("IsManual"));
  EXPECT_EQ(buildings[1]->GetDword("JeSoucastiCode"), 1u);
  EXPECT_EQ(UnitLvText(*buildings[1], "IdParcela"), "P1");
  EXPECT_EQ(UnitLvShare(*buildings[1]), (Share{1, 3}));

  const std::vector<TKXDataObject*> parcels = UnitLvItems(lv10, "Pozemky");
  ASSERT_EQ(parcels.size(), 1u) << "the unused parcel stays out";
  EXPECT_EQ(UnitLvText(*parcels[0], "Id"), "P1");
  // Links now name Indexes of the result.
  EXPECT_EQ(parcels[0]->GetDword("StavbaIdx"), buildings[1]->GetDword("Index"));

  const std::vector<TKXDataObject*> units = UnitLvItems(lv10, "Jednotky");
  ASSERT_EQ(units.size(), 1u);
  // The copied building kept its Index 3, and the unit's IdStavba S1 was resolved to it.
  EXPECT_EQ(units[0]->GetDword("StavbaIdx"), 3u);

  TKXDataObject& lv77 = UnitLvAt(&result, 1);
  EXPECT_EQ(UnitLvText(lv77, "Nazev"), "77");
  EXPECT_EQ(lv77.GetDword("Id"), 8u) << "the next deed Id";
  EXPECT_EQ(UnitLvText(lv77, "KU TXT"), "Líšeň"_cp) << "the source deed's area";
  ASSERT_EQ(UnitLvItems(lv77, "Pozemky").size(), 1u);
  TKXDataObject& elsewhere = *UnitLvItems(lv77, "Pozemky")[0];
  EXPECT_EQ(UnitLvText(elsewhere, "IdStavba"), "S1");
  // The reference's own Index 50 is not taken over; the parcel draws 100 + 1 instead.
  EXPECT_EQ(elsewhere.GetDword("Index"), 101u) << "numbered from the counter";
  EXPECT_EQ(elsewhere.GetDword("StavbaIdx"), 3u);
  // This parcel was added because the building stands on it, not because it was chosen, so it
  // stays unused and has the whole share instead of the owners' 1/3.
  EXPECT_FALSE(elsewhere.GetBool("IsUsed"));
  EXPECT_EQ(UnitLvShare(elsewhere), (Share{1, 1}));
  // The building names its parcel twice: here, and in its own Pozemky list below, where the
  // entry's Id field holds the parcel's Index 101 and not the text P9.
  EXPECT_EQ(buildings[0]->GetDword("IdxParcela"), 101u);
  const std::vector<TKXDataObject*> standsOn = UnitLvItems(*buildings[0], "Pozemky");
  ASSERT_EQ(standsOn.size(), 1u);
  EXPECT_EQ(standsOn[0]->GetDword("Id"), 101u);
  EXPECT_EQ(UnitLvText(UnitLvAt(&result, 2), "Nazev"), "11");
  EXPECT_TRUE(UnitLvItems(UnitLvAt(&result, 2), "Prava stavby").empty()) << "the unused right stays out";
  // The requests show the Indexes the references had before renumbering. There is none for
  // reference #52, whose building S1 the deed already holds.
  EXPECT_EQ(registry.requests, (std::vector<std::string>{"parcel #50", "building #51"}));
}

TEST_F(ComposeLvsStateTest, TakeAllCopiesOwnersAndMergeModePutsEverythingIntoOneDeed) {
  TFunctionalUnitComposition how;
  // Takes unused items as well, which brings in parcel P2 and the building right R1 that the
  // default composition leaves out.
  how.takeAll = true;
  how.copyOwners = true;
  how.mergeIntoOneLv = true;
  const int count = BuildFunctionalUnitLvs(identification, result, how);
  EXPECT_GT(count, 0);
  ASSERT_EQ(result.GetCount(), 1u);
  TKXDataObject& single = UnitLvAt(&result, 0);
  EXPECT_EQ(UnitLvText(single, "Nazev"), "11") << "the last current deed's number";
  EXPECT_EQ(UnitLvItems(single, "Vlastnici").size(), 2u);
  EXPECT_EQ(UnitLvItems(single, "Prava stavby").size(), 1u);
  std::vector<std::string> parcels;
  for (TKXDataObject* parcel : UnitLvItems(single, "Pozemky")) parcels.push_back(UnitLvText(*parcel, "Id"));
  // P9 leads because buildings are handled before parcels, and S1 pulls in the parcel it stands
  // on. In this mode it lands in the single deed instead of a deed 77.
  EXPECT_EQ(parcels, (std::vector<std::string>{"P9", "P1", "P2"}));
}

TEST_F(ComposeLvsStateTest, AReferenceListLendsItsSharesAndFlagsAndHoldsUnusedItems) {
  TKXDataClassObject referenceHolder(&DC_LISTY_VLASTNICTVI);
  TKXDataObject& previous = AddLv(referenceHolder, "10", 600016, "Listy vlastnictvi BS");
  // Carries just the Index of P2, so the match with the reference list goes by Index. Being held
  // there is enough for the unused P2 to be copied.
  TKXDataObject& heldParcel = Add(previous, "Pozemky", {{"Index", 5u}, {"FCDelItem", true}});
  lvtest::SetShare(heldParcel, "Podil 1", "Podil 2", {1, 8});
  TFunctionalUnitComposition how;
  how.reference = referenceHolder.GetList("Listy vlastnictvi BS");
  BuildFunctionalUnitLvs(identification, result, how);
  const std::vector<TKXDataObject*> parcels = UnitLvItems(UnitLvAt(&result, 0), "Pozemky");
  ASSERT_EQ(parcels.size(), 2u);
  EXPECT_EQ(UnitLvText(*parcels[1], "Id"), "P2");
  // The reference's 1/8 takes the place of the owners' 1/3.
  EXPECT_EQ(UnitLvShare(*parcels[1]), (Share{1, 8}));
  EXPECT_TRUE(parcels[1]->GetBool("FCDelItem"));
}

TEST_F(ComposeLvsTest, LinksNameTheResultsIndexesOrNothingAndAnEmptyIdentifierKeepsTheLink) {
  TKXDataObject& lv = AddLv(identification, "10", 600016);
  // P404 is not in the result, so the old 9 would name an unrelated record; the link is replaced
  // by the no-link value.
  Add(lv, "Stavby", {{"Index", 1u}, {"Id", "S1"}, {"IsUsed", true}, {"IdParcela", "P404"}, {"IdxParcela", 9u}});
  Add(lv, "Stavby", {{"Index", 2u}, {"Id", "S2"}, {"IsUsed", true}, {"IdParcela", ""}, {"IdxParcela", 9u}});
  BuildFunctionalUnitLvs(identification, result, {});
  const std::vector<TKXDataObject*> buildings = UnitLvItems(UnitLvAt(&result, 0), "Stavby");
  ASSERT_EQ(buildings.size(), 2u);
  EXPECT_EQ(buildings[0]->GetDword("IdxParcela"), lvtest::kNoBuilding);
  // Kept as it was, although no parcel in the result has Index 9.
  EXPECT_EQ(buildings[1]->GetDword("IdxParcela"), 9u);
}

}  // namespace
