/*
 * Checks how an item from a current deed gets into the future state. FindOrAddFutureStateLv pairs
 * a current deed with its future copy by Id and makes the copy when there is none.
 * AddItemToFutureState works out which current deed holds the item's Index, gets that deed's copy
 * and appends the item with a deed number and a share. FutureTree supplies one deed without a copy
 * and one with, so both paths are covered.
 */
#include "appraisal/identification/deeds/FutureStateItems.h"

#include "core/data/KXList.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;

// Stores the share unreduced and unchecked; whether it counts towards an item's share depends on
// the used flag.
void SetOwner(TKXDataObject& lv, std::uint64_t numerator, std::uint64_t denominator, bool used) {
  TKXDataClassObject& owner = Add(lv, "Vlastnici", {{"IsUsed", used}});
  owner.SetQword("Podil 1", numerator);
  owner.SetQword("Podil 2", denominator);
}

// Deed 100 (Id 1) with its owners holding 1/2 and 1/4 in use, a parcel, a building, a unit and
// a building right; deed 205 (Id 2) already has a future-state copy holding 1/3 in use.
struct FutureTree {
  FutureTree() {
    Apply(lv100, {{"Id", 1u},
                  {"Idx", 41u},
                  {"IdKN", "KN100"},
                  {"Obec TXT", "Kolín"_cp},
                  {"Ulice", "Dlouhá"_cp},
                  {"Cislo orientacni", "3"},
                  {"UliceNonExist", true}});
    // The used owners add up to 1/2 + 1/4 = 3/4. The third, unused owner would bring this to the
    // whole if counted by mistake.
    SetOwner(lv100, 1, 2, true);
    SetOwner(lv100, 1, 4, true);
    SetOwner(lv100, 1, 4, false);
    // Each Index occurs once in the whole tree, which lets CopyOf and the tested code identify an
    // item by its number alone.
    Add(lv100, "Pozemky", {{"Index", 10u}});
    Add(lv100, "Stavby", {{"Index", 11u}});
    Add(lv100, "Jednotky", {{"Index", 12u}});
    Add(lv100, "Prava stavby", {{"Index", 13u}});
    Apply(lv205, {{"Id", 2u}});
    Add(lv205, "Stavby", {{"Index", 21u}});
    Apply(future205, {{"Id", 2u}});
    // Deed 205 has owners in its future copy and none in the current state, so a share of 1/3 can
    // only have been read from the copy.
    SetOwner(future205, 1, 3, true);
  }

  TKXList* FutureLvs() { return identification.GetList("Listy vlastnictvi BS"); }

  // A copy of the current-state item, as the functional-unit dialogs hand it over.
  std::unique_ptr<TKXDataClassObject> CopyOf(std::uint32_t index) {
    for (const char* list : {"Pozemky", "Stavby", "Jednotky", "Prava stavby"})
      for (TKXDataObject* lv : {static_cast<TKXDataObject*>(&lv100), static_cast<TKXDataObject*>(&lv205)})
        if (auto copy = CopyItemByIndex(lv->GetList(list), index)) return copy;
    return nullptr;
  }

  // Declared first because the three references below point into its lists.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", 600001);
  TKXDataClassObject& lv205 = AddLv(identification, "205", 600002);
  TKXDataClassObject& future205 = AddLv(identification, "205", 600002, "Listy vlastnictvi BS");
};

class FutureStateItemsTest : public testing::Test, protected FutureTree {};

TEST_F(FutureStateItemsTest, AMissingCopyIsCreatedAtTheFrontWithTheDeedsNumbersAndLocationOnly) {
  TKXDataObject* copy = FindOrAddFutureStateLv(identification, 1);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(FutureLvs()->GetCount(), 2);
  // The new copy goes in front of the existing one for deed 205, unlike an unnamed deed, which is
  // added at the end.
  EXPECT_EQ(&Element(identification, "Listy vlastnictvi BS", 0), copy);
  EXPECT_EQ(copy->GetDword("Id"), 1u);
  EXPECT_EQ(copy->GetDword("Idx"), 41u);
  EXPECT_EQ(copy->GetString("IdKN"), "KN100");
  EXPECT_EQ(copy->GetString("Nazev"), "100");
  EXPECT_EQ(copy->GetDword("KU code"), 600001u);
  EXPECT_EQ(copy->GetString("Obec TXT"), "Kolín"_cp);
  EXPECT_EQ(copy->GetString("Ulice"), "Dlouhá"_cp);
  EXPECT_EQ(copy->GetString("Cislo orientacni"), "3");
  EXPECT_TRUE(copy->GetBool("UliceNonExist"));
  // The current deed has records in each of these lists, so empty lists show that its contents
  // were not copied along with the header fields.
  for (const char* list : {"Vlastnici", "Pozemky", "Stavby", "Jednotky", "Prava stavby"}) {
    SCOPED_TRACE(list);
    EXPECT_EQ(copy->GetList(list)->GetCount(), 0);
  }
  EXPECT_EQ(FindOrAddFutureStateLv(identification, 1), copy) << "a second call finds the copy";
  EXPECT_EQ(FutureLvs()->GetCount(), 2);
}

TEST_F(FutureStateItemsTest, ExistingCopiesAreFoundAndUnknownDeedsGetNone) {
  EXPECT_EQ(FindOrAddFutureStateLv(identification, 2), &future205);
  // No current deed has Id 99, so there is nothing to copy from; null comes back and the list
  // keeps its single deed.
  EXPECT_EQ(FindOrAddFutureStateLv(identification, 99), nullptr);
  EXPECT_EQ(FutureLvs()->GetCount(), 1);
}

struct MoveCase {
  const char* name;
  std::uint32_t index;
  const char* list;
  std::uint16_t futureLvs;  // how many future-state deeds there are afterwards
  const char* lv;
  std::uint64_t numerator;
  std::uint64_t denominator;
};

TEST(FutureStateMoveTest, AnItemGoesToTheEndOfItsListOnTheCopyOfItsDeedWithTheOwnersShare) {
  // The source of the share depends on the kind of item. A parcel takes the current deed's used
  // owners, 3/4. The other kinds take the owners of the future copy: a freshly made copy has none
  // and gives 0/1, while the copy of deed 205 gives 1/3.
  const MoveCase cases[] = {
      {"parcel: the current deed's used owners", 10, "Pozemky", 2, "100", 3, 4},
      {"building: the copy's owners, none yet", 11, "Stavby", 2, "100", 0, 1},
      {"unit", 12, "Jednotky", 2, "100", 0, 1},
      {"building right", 13, "Prava stavby", 2, "100", 0, 1},
      {"building of a deed whose copy has owners", 21, "Stavby", 1, "205", 1, 3},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own tree, because a move can add a deed and would change the counts
    // expected by the next case.
    FutureTree tree;
    // Gives deed 205's building list an earlier record, so that the end of the list can be told
    // from its start.
    Add(tree.future205, "Stavby", {{"Index", 99u}});
    TKXDataObject* placed = AddItemToFutureState(tree.identification, tree.CopyOf(c.index));
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(tree.FutureLvs()->GetCount(), c.futureLvs);
    // Position 0 suits both situations: a new copy of deed 100 is put in front, and the copy of
    // deed 205 is alone in the list.
    TKXDataObject& copy = Element(tree.identification, "Listy vlastnictvi BS", 0);
    TKXList* list = copy.GetList(c.list);
    ASSERT_GT(list->GetCount(), 0);
    // List elements are TKXBasic pointers, so the record is cast to that type before the addresses
    // are compared.
    EXPECT_EQ(list->GetItem(list->GetCount() - 1), dynamic_cast<TKXBasic*>(placed)) << "at the end of the list";
    EXPECT_EQ(placed->GetDword("Index"), c.index);
    EXPECT_EQ(placed->GetString("LV"), c.lv);
    EXPECT_EQ(placed->GetQword("Podil 1"), c.numerator);
    EXPECT_EQ(placed->GetQword("Podil 2"), c.denominator);
  }
}

TEST_F(FutureStateItemsTest, AnItemNoCurrentDeedHoldsIsNotPlaced) {
  auto stray = std::make_unique<TKXDataClassObject>(&DC_LV_STAVBA);
  stray->SetDword("Index", 77);
  EXPECT_EQ(AddItemToFutureState(identification, std::move(stray)), nullptr);
  EXPECT_EQ(AddItemToFutureState(identification, nullptr), nullptr);
  // The refusal comes before any deed is made, so no empty copy is left behind.
  EXPECT_EQ(FutureLvs()->GetCount(), 1);
  EXPECT_EQ(future205.GetList("Stavby")->GetCount(), 0);
}

}  // namespace
