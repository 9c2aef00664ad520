/*
 * Checks editing of an identification's future state: items are copied from the current deeds,
 * removed, restored, relinked, made by hand and finally deleted. Records refer to one another by
 * Index numbers kept in fields such as StavbaIdx, so the tests build small linked trees, call an
 * editing function and read the links and flags back. Removal has two stages: RemoveFcItem marks
 * an item and clears the future links to it while the record stays in its list, and
 * DeleteRemovedFcItems later takes marked records out. Items made by hand also go in two steps,
 * first detached through NewFcItem and then onto a deed through PlaceNewFcItem.
 */
#include "appraisal/identification/deeds/FunctionalUnitEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::SetShare;
using lvtest::Share;

// AddLv puts a deed into the current list unless it is given this name, so both states of a deed
// live side by side in one identification.
const char* const kEditingFuture = "Listy vlastnictvi BS";

Share EditedShareOf(TKXDataObject& item) { return {item.GetQword("Podil 1"), item.GetQword("Podil 2")}; }

// An identification with the current deed "55" (Id 3) and its future copy.
class FunctionalUnitEditingTest : public testing::Test {
 protected:
  // The shared Id is what makes lvBs the future copy of lv; a copy made by the code is expected to
  // carry the current deed's Id too.
  FunctionalUnitEditingTest() {
    lv.SetDword("Id", 3);
    lvBs.SetDword("Id", 3);
  }

  std::vector<TKXDataObject*> Items(TKXDataObject& deed, const char* list) {
    return titledeed::RecordsOf(deed.GetList(list));
  }
  // Owners go onto the current deed, never onto lvBs, so a share found on a future item cannot
  // have come from owners of the future deed.
  TKXDataObject& Owner(Share share, bool used) {
    TKXDataObject& owner = Add(lv, "Vlastnici", {{"IsUsed", used}});
    SetShare(owner, "Podil 1", "Podil 2", share);
    return owner;
  }

  // Must stay ahead of lv and lvBs, which are references into its lists and are initialised in
  // declaration order.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv = AddLv(identification, "55", 600001);
  TKXDataClassObject& lvBs = AddLv(identification, "55", 600001, kEditingFuture);
};

TEST_F(FunctionalUnitEditingTest, ACurrentItemIsCopiedWithItsDeedsNameAndTheUsedOwnersShare) {
  Owner({1, 3}, true);
  Owner({1, 6}, true);
  // Left out because it is not used: 1/3 + 1/6 gives the expected 1/2, while counting this owner
  // as well would give the whole.
  Owner({1, 2}, false);
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 11u}, {"IsUsed", false}, {"PCKmen", "120"}});
  TKXDataObject& building = Add(lv, "Stavby", {{"Index", 12u}, {"IsUsed", false}});

  TKXDataObject* copy = AddFcItemFromCurrentState(identification, TFcItemKind::parcel, parcel);
  ASSERT_NE(copy, nullptr);
  // The vector holds one pointer, so this checks both that the deed has no other parcel and that
  // the returned record is the one in the list.
  EXPECT_EQ(Items(lvBs, "Pozemky"), std::vector<TKXDataObject*>{copy});
  EXPECT_EQ(copy->GetString("LV"), "55");
  EXPECT_EQ(copy->GetString("PCKmen"), "120");
  EXPECT_EQ(EditedShareOf(*copy), (Share{1, 2}));
  EXPECT_TRUE(copy->GetBool("FCAddItem"));
  // The flag is set on the copy alone; the current item must come through unchanged.
  EXPECT_FALSE(parcel.GetBool("FCAddItem"));

  // A building copy keeps its own added flag.
  TKXDataObject* buildingCopy = AddFcItemFromCurrentState(identification, TFcItemKind::building, building);
  ASSERT_NE(buildingCopy, nullptr);
  EXPECT_FALSE(buildingCopy->GetBool("FCAddItem"));
  EXPECT_EQ(EditedShareOf(*buildingCopy), (Share{1, 2}));
}

TEST_F(FunctionalUnitEditingTest, ACopyWithoutFutureDeedMakesThatDeedAndNoUsedOwnerGivesNothing) {
  // From here on lvBs no longer stands for a deed in the list, so the test fetches the future deed
  // from the list again instead of using that reference.
  identification.GetList(kEditingFuture)->Clear(true);
  TKXDataObject& unit = Add(lv, "Jednotky", {{"Index", 13u}});
  TKXDataObject* copy = AddFcItemFromCurrentState(identification, TFcItemKind::unit, unit);
  ASSERT_NE(copy, nullptr);
  const std::vector<TKXDataObject*> future = titledeed::RecordsOf(identification.GetList(kEditingFuture));
  // Has to stop the test on failure, since the next lines index into the vector.
  ASSERT_EQ(future.size(), 1u);
  EXPECT_EQ(future[0]->GetDword("Id"), 3u);
  EXPECT_EQ(Items(*future[0], "Jednotky"), std::vector<TKXDataObject*>{copy});
  // With no used owner the sum is written as 0/1, which keeps the denominator non-zero.
  EXPECT_EQ(EditedShareOf(*copy), (Share{0, 1}));

  // An item the current state does not hold places nothing.
  TKXDataClassObject stray{&DC_LV_JEDNOTKA};
  // No current deed has an item with Index 99, so no source deed can be determined and the call
  // returns null.
  stray.SetDword("Index", 99);
  EXPECT_EQ(AddFcItemFromCurrentState(identification, TFcItemKind::unit, stray), nullptr);
}

TEST_F(FunctionalUnitEditingTest, ARemovedFutureItemIsRestoredInPlace) {
  TKXDataObject& removed = Add(lvBs, "Stavby", {{"Index", 7u}, {"IsUsed", false}, {"FCDelItem", true}});
  // A separate object that shares just the Index with the removed building. Getting the address of
  // the old record back shows that the match is by Index and that the existing record is revived.
  TKXDataClassObject offered{&DC_LV_STAVBA};
  offered.SetDword("Index", 7);
  offered.SetBool("FCDelItem", true);
  EXPECT_EQ(AddFcItemFromCurrentState(identification, TFcItemKind::building, offered), &removed);
  EXPECT_TRUE(removed.GetBool("IsUsed"));
  EXPECT_FALSE(removed.GetBool("FCDelItem"));
  // A second record with Index 7 would make every link to that number ambiguous.
  EXPECT_EQ(Items(lvBs, "Stavby").size(), 1u);
}

TEST_F(FunctionalUnitEditingTest, RemovingUnlinksTheFutureStateOnly) {
  TKXDataObject& building = Add(lvBs, "Stavby", {{"Index", 7u}, {"IsUsed", true}});
  // Names the building twice, by Index and by text; both must be emptied when the building goes.
  TKXDataObject& parcel = Add(lvBs, "Pozemky", {{"Index", 11u}, {"IsUsed", true}, {"StavbaIdx", 7u}, {"Stavba", "dům"}});
  TKXDataObject& unit = Add(lvBs, "Jednotky", {{"Index", 13u}, {"StavbaIdx", 7u}});
  TKXDataObject& right = Add(lvBs, "Prava stavby", {{"Index", 20u}, {"StavbaIdx", 7u}});
  // This entry sits in the right's own list and points at the parcel, not at the building, so the
  // two removals below affect it differently.
  TKXDataObject& entry = Add(right, "Pozemky", {{"ParcelaIdx", 11u}});
  // Same Index and same link as the future parcel, placed in the current state to show that the
  // search for links stays within the future deeds.
  TKXDataObject& currentParcel = Add(lv, "Pozemky", {{"Index", 11u}, {"StavbaIdx", 7u}});

  RemoveFcItem(identification, TFcItemKind::building, building);
  EXPECT_FALSE(building.GetBool("IsUsed"));
  EXPECT_TRUE(building.GetBool("FCDelItem"));
  // The cleared link is kEmptyDword, the value for no link, and not 0.
  for (TKXDataObject* item : {&parcel, &unit, &right}) EXPECT_EQ(item->GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(parcel.GetString("Stavba"), "");
  EXPECT_EQ(currentParcel.GetDword("StavbaIdx"), 7u);
  // Removing building 7 leaves the link to parcel 11 alone; it is cleared only after the parcel
  // itself is removed below.
  EXPECT_EQ(entry.GetDword("ParcelaIdx"), 11u);

  // The parcel's link to the building was cleared by the first removal, so this call has just the
  // parcel and the links to it to deal with.
  RemoveFcItem(identification, TFcItemKind::parcel, parcel);
  EXPECT_TRUE(parcel.GetBool("FCDelItem"));
  EXPECT_EQ(entry.GetDword("ParcelaIdx"), kEmptyDword);
}

TEST_F(FunctionalUnitEditingTest, ARemovedParcelTakesAlongTheBuildingPartOfItOrEnteredByHand) {
  struct Case {
    const char* name;
    bool partOfParcel;
    bool manual;
    bool buildingRemoved;
  };
  // Either flag is enough to take the building along; with neither set, the building outlives the
  // parcel it stands on.
  const Case cases[] = {
      {"part of the parcel", true, false, true},
      {"entered by hand", false, true, true},
      {"only standing on it", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removal changes flags on the records, so each case starts from a new deed. The fixture's
    // lvBs is not used after this.
    identification.GetList(kEditingFuture)->Clear(true);
    TKXDataObject& deed = AddLv(identification, "55", 600001, kEditingFuture);
    TKXDataObject& building = Add(deed, "Stavby", {{"Index", 7u}, {"IsUsed", true}, {"IsManual", c.manual}});
    TKXDataObject& parcel =
        Add(deed, "Pozemky", {{"Index", 11u}, {"IsUsed", true}, {"StavbaIdx", 7u}, {"StavbaJeSoucasti", c.partOfParcel}});
    RemoveFcItem(identification, TFcItemKind::parcel, parcel);
    EXPECT_EQ(building.GetBool("FCDelItem"), c.buildingRemoved);
    // IsUsed and FCDelItem move in opposite directions: a removed building stops being used, and a
    // spared one keeps both flags as they were.
    EXPECT_EQ(building.GetBool("IsUsed"), !c.buildingRemoved);
  }
}

TEST_F(FunctionalUnitEditingTest, RelinkingMarksTheRightsParcelsAndBuildings) {
  // Starts with a link to right 5, which does not exist. Relinking must overwrite it with 20, the
  // right whose entry names parcel 11.
  TKXDataObject& parcel = Add(lvBs, "Pozemky", {{"Index", 11u}, {"PravoStavbyIdx", 5u}});
  // No right has an entry for Index 12, so the old link is cleared rather than kept.
  TKXDataObject& stale = Add(lvBs, "Pozemky", {{"Index", 12u}, {"PravoStavbyIdx", 5u}});
  TKXDataObject& building = Add(lvBs, "Stavby", {{"Index", 7u}});
  // Starts out marked as a part although no right names building 8, so relinking has to reset both
  // the flag and the code.
  TKXDataObject& other = Add(lvBs, "Stavby", {{"Index", 8u}, {"JeSoucasti", true}, {"JeSoucastiCode", 1u}});
  // Lives on the current deed, yet the right's second entry names it. Entries are therefore
  // resolved in the current state as well as in the future one.
  TKXDataObject& currentParcel = Add(lv, "Pozemky", {{"Index", 30u}});
  TKXDataObject& right = Add(lvBs, "Prava stavby", {{"Index", 20u}, {"StavbaIdx", 7u}});
  Add(right, "Pozemky", {{"ParcelaIdx", 11u}});
  Add(right, "Pozemky", {{"ParcelaIdx", 30u}});

  RelinkFcBuildingRights(identification, false);
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 20u);
  EXPECT_EQ(currentParcel.GetDword("PravoStavbyIdx"), 20u);
  EXPECT_EQ(stale.GetDword("PravoStavbyIdx"), kEmptyDword);
  EXPECT_TRUE(building.GetBool("JeSoucasti"));
  // Code 2 marks a building tied to a building right; the composing tests expect 1 for a building
  // that is part of a parcel.
  EXPECT_EQ(building.GetDword("JeSoucastiCode"), 2u);
  EXPECT_FALSE(building.GetBool("IsManual"));
  EXPECT_FALSE(other.GetBool("JeSoucasti"));
  EXPECT_EQ(other.GetDword("JeSoucastiCode"), 0u);

  // Repeats the relinking over already linked records. The argument decides whether the right's
  // building is also marked IsManual, which the first call left unset.
  RelinkFcBuildingRights(identification, true);
  EXPECT_TRUE(building.GetBool("IsManual"));
}

TEST_F(FunctionalUnitEditingTest, ItemsMadeByHandGoOntoTheUnnamedDeedUnderFreshIndexes) {
  // The counter names are easy to mix up: "Last LV ID" numbers items, so the next one gets 41,
  // while "Last LV Index" numbers deeds, so the next deed gets Id 4.
  identification.SetDword("Last LV ID", 40);
  identification.SetDword("Last LV Index", 3);
  identification.SetDword("Obec", 554782);
  identification.SetDword("KU code", 727024);
  TKXDataObject& unnamed = AddUnnamedFutureLv(identification);
  EXPECT_EQ(unnamed.GetDword("Id"), 4u);
  EXPECT_EQ(unnamed.GetString("Nazev"), "");
  EXPECT_EQ(titledeed::RecordsOf(identification.GetList(kEditingFuture)).back(), &unnamed);

  // The item belongs to the caller and is in no list yet, but its Index has already been drawn
  // from the counter.
  std::unique_ptr<TKXDataClassObject> parcel = NewFcItem(identification, TFcItemKind::parcel);
  EXPECT_EQ(parcel->GetDword("Index"), 41u);
  EXPECT_TRUE(parcel->GetBool("FCAddItem"));
  // A cancelled dialog discards the item; its index stays spent.
  parcel.reset();
  std::unique_ptr<TKXDataClassObject> building = NewFcItem(identification, TFcItemKind::building);
  EXPECT_EQ(building->GetDword("Index"), 42u);
  EXPECT_EQ(building->GetDword("Obec"), 554782u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 42u);

  // Linked in advance to Index 42, the number the new building holds, and on another deed than the
  // one the building is placed on.
  TKXDataObject& standing = Add(lvBs, "Pozemky", {{"Index", 11u}, {"IsUsed", false}, {"StavbaIdx", 42u}});
  // Ownership passes to the deed here, so the building must be reached through the returned
  // reference afterwards.
  TKXDataObject& placed = PlaceNewFcItem(identification, unnamed, TFcItemKind::building, std::move(building));
  EXPECT_EQ(Items(unnamed, "Stavby"), std::vector<TKXDataObject*>{&placed});
  EXPECT_TRUE(placed.GetBool("IsUsed"));
  EXPECT_TRUE(placed.GetBool("FCAddItem"));
  EXPECT_FALSE(placed.GetBool("IsManual"));
  // Placing a building also brings the parcels linked to it into use.
  EXPECT_TRUE(standing.GetBool("IsUsed"));

  // The placeholder place a new identification starts in is offered to no building's dialog.
  identification.SetDword("KU code", titledeed::kPlaceholderCadastralArea);
  EXPECT_EQ(NewFcItem(identification, TFcItemKind::building)->GetDword("Obec"), 0u);
}

TEST_F(FunctionalUnitEditingTest, AUnitMadeByHandBringsItsBuildingAndTheUnusedParcels) {
  TKXDataObject& unnamed = AddUnnamedFutureLv(identification);
  TKXDataObject& building = Add(lvBs, "Stavby", {{"Index", 7u}, {"IsUsed", false}});
  // Already in use and reached through its link to building 7, so IsManual is the one flag that
  // should change.
  TKXDataObject& under = Add(lvBs, "Pozemky", {{"Index", 11u}, {"IsUsed", true}, {"StavbaIdx", 7u}});
  // Has no link to the building or the unit; it is taken simply because it is unused and not
  // removed.
  TKXDataObject& unused = Add(lvBs, "Pozemky", {{"Index", 12u}, {"IsUsed", false}});
  // Unused like the parcel above, but marked as removed, and placing a unit must not bring such an
  // item back.
  TKXDataObject& removed = Add(lvBs, "Pozemky", {{"Index", 13u}, {"IsUsed", false}, {"FCDelItem", true}});
  std::unique_ptr<TKXDataClassObject> unit = NewFcItem(identification, TFcItemKind::unit);
  unit->SetDword("StavbaIdx", 7);
  unit->SetBool("IsManual", true);

  TKXDataObject& placed = PlaceNewFcItem(identification, unnamed, TFcItemKind::unit, std::move(unit));
  EXPECT_TRUE(placed.GetBool("IsUsed"));
  // The mark moves from the unit to what it brought along. On a building it matters later, because
  // an IsManual building is removed together with its parcel.
  EXPECT_FALSE(placed.GetBool("IsManual"));
  EXPECT_TRUE(placed.GetBool("FCAddItem"));
  EXPECT_TRUE(building.GetBool("IsUsed"));
  EXPECT_TRUE(building.GetBool("IsManual"));
  EXPECT_TRUE(under.GetBool("IsManual"));
  EXPECT_TRUE(unused.GetBool("IsUsed"));
  EXPECT_TRUE(unused.GetBool("IsManual"));
  EXPECT_FALSE(removed.GetBool("IsUsed"));
}

TEST_F(FunctionalUnitEditingTest, PhysicalDeletionDropsRemovedItemsAndTheLinksToThem) {
  Add(lvBs, "Pozemky", {{"Index", 11u}, {"FCDelItem", true}});
  // Directly follows another removed parcel, so a loop that skips the next record after deleting
  // one would leave this behind.
  Add(lvBs, "Pozemky", {{"Index", 12u}, {"FCDelItem", true}});
  // Survives, but both its links name records about to be deleted.
  TKXDataObject& kept = Add(lvBs, "Pozemky", {{"Index", 14u}, {"StavbaIdx", 7u}, {"PravoStavbyIdx", 20u}});
  Add(lvBs, "Stavby", {{"Index", 7u}, {"FCDelItem", true}});
  Add(lvBs, "Prava stavby", {{"Index", 20u}, {"FCDelItem", true}});
  // This right stays while parcel 12, named by its entry, goes, so links inside nested lists have
  // to be cleaned too.
  TKXDataObject& right = Add(lvBs, "Prava stavby", {{"Index", 21u}});
  TKXDataObject& entry = Add(right, "Pozemky", {{"ParcelaIdx", 12u}});
  TKXDataObject& unit = Add(lvBs, "Jednotky", {{"Index", 13u}, {"StavbaIdx", 7u}});

  // Two parcels, a building and a right. References to those four are not kept, since the records
  // leave their lists here.
  EXPECT_EQ(DeleteRemovedFcItems(identification), 4u);
  EXPECT_EQ(Items(lvBs, "Pozemky"), std::vector<TKXDataObject*>{&kept});
  EXPECT_TRUE(Items(lvBs, "Stavby").empty());
  EXPECT_EQ(Items(lvBs, "Prava stavby"), std::vector<TKXDataObject*>{&right});
  EXPECT_EQ(kept.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(kept.GetDword("PravoStavbyIdx"), kEmptyDword);
  EXPECT_EQ(entry.GetDword("ParcelaIdx"), kEmptyDword);
  EXPECT_EQ(unit.GetDword("StavbaIdx"), kEmptyDword);
}

}  // namespace
