/*
 * Checks the functions that look up, in an older copy of a title deed, the item corresponding to a
 * newly read one. Table-driven tests hand their cases to ExpectMatches, which builds a small older
 * deed and a lone new item, calls the matcher of the case's kind and turns the returned pointer
 * into a list position. The remaining tests call the matchers on hand-built deeds to cover
 * duplicates, null arguments and a reordered reload. Each test builds its own trees, so the tests
 * share nothing but the constant kind descriptions and can run in any order.
 */
#include "appraisal/identification/search/ItemMatchers.h"

#include "core/data/KXList.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::Apply;
using lvtest::ApplyHeld;
using lvtest::Fields;

using Matcher = TKXDataObject* (*)(TKXDataObject*, TKXDataObject*);

// Ties a matcher to the class of the item it takes and to the deed list it searches, so that one
// routine can run cases of different kinds. The three values must belong together: a wrong list
// name would put the candidates where the matcher does not look.
struct ItemKind {
  // Takes the older deed first and the new item second. Both parameters have the same type, so the
  // compiler does not catch swapped arguments.
  Matcher match;
  TKXDataClass* dataClass;
  const char* list;
};

const ItemKind kOwnerKind{FindMatchingOwner, &DC_LV_VLASTNIK, "Vlastnici"};
const ItemKind kBuildingKind{FindMatchingBuilding, &DC_LV_STAVBA, "Stavby"};
const ItemKind kParcelKind{FindMatchingParcel, &DC_LV_POZEMEK, "Pozemky"};
const ItemKind kUnitKind{FindMatchingUnit, &DC_LV_JEDNOTKA, "Jednotky"};
const ItemKind kRightKind{FindMatchingBuildingRight, &DC_LV_PRAVO_STAVBY, "Prava stavby"};

// Negative, so it cannot collide with a real list position, which starts at 0.
constexpr int kNoMatch = -1;

// The older copy holds one item of the kind (with the old values) after an item that matches
// nothing; the newly read item has the new values. found: the position of the match in the
// older copy's list, or kNoMatch.
struct MatchCase {
  const char* name;
  // A reference, so the kind must outlive the case; the tables use the namespace constants above.
  const ItemKind& kind;
  Fields oldItem;
  Fields newItem;
  // A match is expected at 1, not 0, because the stranger takes the first position.
  int found;
};

// An item that no newly read item of the cases resembles.
// A stranger of any kind: each field that its kind holds is unlike every other item's.
void AddStranger(TKXDataObject& lv, const ItemKind& kind) {
  ApplyHeld(lvtest::Add(lv, kind.list, {}),
            {{"TypVlastnictviCode", 9u}, {"CastObceCode", 999u}, {"PCKmen", "999"}, {"Id", "stranger"}, {"CP", "999"}});
}

// Compares pointers, not field values, so two items with equal contents still have distinct
// positions.
int PositionIn(TKXDataObject& lv, const char* list, TKXDataObject* item) {
  if (!item) return kNoMatch;
  TKXList* items = lv.GetList(list);
  for (std::uint16_t i = 0; i < items->GetCount(); ++i)
    if (items->GetItem(i) == item) return i;
  // A non-null item outside the list gets a value different from kNoMatch. A matcher returning a
  // foreign object therefore fails the cases that expect no match as well as those that expect
  // one.
  return -2;
}

void ExpectMatches(std::initializer_list<MatchCase> cases) {
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so candidates from an earlier case cannot be matched by a later
    // one.
    TKXDataClassObject oldLv(&DC_LV);
    // Must come before the item under test: a matcher that simply took the first entry would then
    // give 0 instead of 1.
    AddStranger(oldLv, c.kind);
    Add(oldLv, c.kind.list, c.oldItem);
    // The new item stands alone and belongs to no deed, so matching has to work from its own
    // fields.
    TKXDataClassObject item(c.kind.dataClass);
    Apply(item, c.newItem);
    EXPECT_EQ(PositionIn(oldLv, c.kind.list, c.kind.match(&oldLv, &item)), c.found);
  }
}

// The ownership code decides which numbers count. With partners A and B against A and C, code 0
// still matches because the second number is ignored, while code 2 does not. Equal numbers under
// codes 0 and 1 stay apart, and codes 3 and 6 give no match even for identical items.
TEST(ItemMatchersTest, OwnersMatchByKindAndBirthOrCompanyNumbers) {
  ExpectMatches({
      {"natural person", kOwnerKind, {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "7001011234"}},
       {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "7001011234"}}, 1},
      {"natural person, other number", kOwnerKind, {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "7001011234"}},
       {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "7001011235"}}, kNoMatch},
      {"legal entity", kOwnerKind, {{"TypVlastnictviCode", 1u}, {"Vlastnik.ICO", "12345678"}},
       {{"TypVlastnictviCode", 1u}, {"Vlastnik.ICO", "12345678"}}, 1},
      {"same number, other kind", kOwnerKind, {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "12345678"}},
       {{"TypVlastnictviCode", 1u}, {"Vlastnik.ICO", "12345678"}}, kNoMatch},
      {"spouses", kOwnerKind, {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "B"}},
       {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "B"}}, 1},
      {"spouses, other second partner", kOwnerKind,
       {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "B"}},
       {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "C"}}, kNoMatch},
      {"natural person ignores a second partner", kOwnerKind,
       {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "B"}},
       {{"TypVlastnictviCode", 0u}, {"Vlastnik.ICO", "A"}, {"Vlastnik 2.ICO", "C"}}, 1},
      {"additional co-ownership never matches", kOwnerKind, {{"TypVlastnictviCode", 3u}, {"Vlastnik.ICO", "A"}},
       {{"TypVlastnictviCode", 3u}, {"Vlastnik.ICO", "A"}}, kNoMatch},
      {"kind 6 never matches", kOwnerKind, {{"TypVlastnictviCode", 6u}}, {{"TypVlastnictviCode", 6u}}, kNoMatch},
  });
}

// Type codes 0 and 1 are compared by CP, codes 2 and 3 by IdParcela. Under code 2, CP 1 against 2
// still matches on parcel P9, while equal CP with P9 against P8 does not. Under code 0 a differing
// IdParcela does no harm.
TEST(ItemMatchersTest, BuildingsMatchByNumberOrByTheirParcel) {
  ExpectMatches({
      {"house number", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}, {"IdParcela", "other"}}, 1},
      {"house number differs", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "13"}}, kNoMatch},
      {"registration number", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 1u}, {"CP", "7"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 1u}, {"CP", "7"}}, 1},
      {"other part of town", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}},
       {{"CastObceCode", 401u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}}, kNoMatch},
      {"other building type", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 0u}, {"CP", "12"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 1u}, {"CP", "12"}}, kNoMatch},
      {"without number: the parcel, not the number", kBuildingKind,
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 2u}, {"CP", "1"}, {"IdParcela", "P9"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 2u}, {"CP", "2"}, {"IdParcela", "P9"}}, 1},
      {"without number, other parcel", kBuildingKind,
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 2u}, {"CP", "1"}, {"IdParcela", "P9"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 2u}, {"CP", "1"}, {"IdParcela", "P8"}}, kNoMatch},
      {"under construction", kBuildingKind, {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 3u}, {"IdParcela", "P9"}},
       {{"CastObceCode", 400u}, {"TypStavbyCodeEx", 3u}, {"IdParcela", "P9"}}, 1},
  });
}

TEST(ItemMatchersTest, ParcelsMatchByTheirWholeNumberNumberingAndType) {
  // The common older item; each failing case below changes exactly one of its five fields, so a
  // failure points to the field that was not compared.
  const Fields parcel = {{"PCKmen", "15"},       {"PCPoddeleni", "3"},   {"PCDil", ""},
                         {"CislovaniCode", 1u}, {"TypParcelyCode", 0u}};
  ExpectMatches({
      {"same parcel", kParcelKind, parcel, parcel, 1},
      {"other subdivision", kParcelKind, parcel,
       {{"PCKmen", "15"}, {"PCPoddeleni", "4"}, {"PCDil", ""}, {"CislovaniCode", 1u}, {"TypParcelyCode", 0u}}, kNoMatch},
      {"other part", kParcelKind, parcel,
       {{"PCKmen", "15"}, {"PCPoddeleni", "3"}, {"PCDil", "1"}, {"CislovaniCode", 1u}, {"TypParcelyCode", 0u}}, kNoMatch},
      {"other numbering", kParcelKind, parcel,
       {{"PCKmen", "15"}, {"PCPoddeleni", "3"}, {"PCDil", ""}, {"CislovaniCode", 0u}, {"TypParcelyCode", 0u}}, kNoMatch},
      {"other parcel type", kParcelKind, parcel,
       {{"PCKmen", "15"}, {"PCPoddeleni", "3"}, {"PCDil", ""}, {"CislovaniCode", 1u}, {"TypParcelyCode", 1u}}, kNoMatch},
      {"stem is compared as text", kParcelKind, parcel,
       {{"PCKmen", "015"}, {"PCPoddeleni", "3"}, {"PCDil", ""}, {"CislovaniCode", 1u}, {"TypParcelyCode", 0u}}, kNoMatch},
  });
}

// The unit number repeats the building number in its text, yet the building case changes
// CisloStavby alone and keeps 1520/4, which shows that both fields are compared.
TEST(ItemMatchersTest, UnitsMatchByPartOfTownBuildingAndUnitNumber) {
  const Fields unit = {{"CastObceCode", 400u}, {"CisloStavby", "1520"}, {"CisloJednotky", "1520/4"}};
  ExpectMatches({
      {"same unit", kUnitKind, unit, unit, 1},
      {"other unit number", kUnitKind, unit,
       {{"CastObceCode", 400u}, {"CisloStavby", "1520"}, {"CisloJednotky", "1520/5"}}, kNoMatch},
      {"other building number", kUnitKind, unit,
       {{"CastObceCode", 400u}, {"CisloStavby", "1521"}, {"CisloJednotky", "1520/4"}}, kNoMatch},
      {"other part of town", kUnitKind, unit,
       {{"CastObceCode", 401u}, {"CisloStavby", "1520"}, {"CisloJednotky", "1520/4"}}, kNoMatch},
  });
}

// The parcel decides only when the older right has an empty Id: R1 against R2 on parcel 1 fails,
// but an empty Id against R2 on parcel 1/2 matches. Two empty stems do not count as the same
// parcel.
TEST(ItemMatchersTest, BuildingRightsMatchByIdentifierOrElseByTheBurdenedParcel) {
  ExpectMatches({
      {"same identifier", kRightKind, {{"Id", "R1"}, {"PCKmen", "1"}}, {{"Id", "R1"}, {"PCKmen", "2"}}, 1},
      {"other identifier on the same parcel", kRightKind, {{"Id", "R1"}, {"PCKmen", "1"}},
       {{"Id", "R2"}, {"PCKmen", "1"}}, kNoMatch},
      {"older right entered by hand", kRightKind, {{"Id", ""}, {"PCKmen", "1"}, {"PCPoddeleni", "2"}},
       {{"Id", "R2"}, {"PCKmen", "1"}, {"PCPoddeleni", "2"}}, 1},
      {"by hand, other subdivision", kRightKind, {{"Id", ""}, {"PCKmen", "1"}, {"PCPoddeleni", "2"}},
       {{"Id", "R2"}, {"PCKmen", "1"}, {"PCPoddeleni", "3"}}, kNoMatch},
      {"no identifier and no parcel", kRightKind, {{"Id", ""}, {"PCKmen", ""}}, {{"Id", ""}, {"PCKmen", ""}}, kNoMatch},
  });
}

TEST(ItemMatchersTest, OfSeveralMatchingOlderItemsTheFirstIsTaken) {
  TKXDataClassObject oldLv(&DC_LV);
  const Fields unit = {{"CastObceCode", 400u}, {"CisloStavby", "1"}, {"CisloJednotky", "1/1"}};
  // The reference is held across the next Add, so the test relies on the first item staying in
  // place when the list grows.
  TKXDataObject& first = Add(oldLv, "Jednotky", unit);
  Add(oldLv, "Jednotky", unit);
  TKXDataClassObject item(&DC_LV_JEDNOTKA);
  Apply(item, unit);
  // The two candidates have equal fields, so only the address can tell which one was taken.
  EXPECT_EQ(FindMatchingUnit(&oldLv, &item), &first);
}

TEST(ItemMatchersTest, NothingMatchesWithoutOlderCopyOrNewItem) {
  const ItemKind* kinds[] = {&kOwnerKind, &kBuildingKind, &kParcelKind, &kUnitKind, &kRightKind};
  for (const ItemKind* kind : kinds) {
    SCOPED_TRACE(kind->list);
    TKXDataClassObject oldLv(&DC_LV);
    TKXDataClassObject item(kind->dataClass);
    // Runs while the older deed has no items yet, covering the empty list before one is added.
    EXPECT_EQ(kind->match(&oldLv, &item), nullptr);
    // Gives the older deed a candidate, so the null result for a missing new item below cannot be
    // put down to an empty list.
    Add(oldLv, kind->list, {});
    EXPECT_EQ(kind->match(nullptr, &item), nullptr);
    EXPECT_EQ(kind->match(&oldLv, nullptr), nullptr);
  }
}

// A deed read again: each new item finds its older copy whatever the order, a new item finds
// none, and an item of the older copy that the new deed no longer holds is simply not found.
TEST(ItemMatchersTest, AReloadedDeedsParcelsFindTheirOlderCopies) {
  TKXDataClassObject oldLv(&DC_LV);
  TKXDataClassObject newLv(&DC_LV);
  // Only the stem is set, so the other parcel fields are alike in both deeds and the stem alone
  // decides.
  for (const char* stem : {"1", "2", "3"}) Add(oldLv, "Pozemky", {{"PCKmen", stem}});
  for (const char* stem : {"3", "4", "1"}) Add(newLv, "Pozemky", {{"PCKmen", stem}});
  std::vector<int> found;
  TKXList* fresh = newLv.GetList("Pozemky");
  for (std::uint16_t i = 0; i < fresh->GetCount(); ++i) {
    auto* parcel = dynamic_cast<TKXDataObject*>(fresh->GetItem(i));
    found.push_back(PositionIn(oldLv, "Pozemky", FindMatchingParcel(&oldLv, parcel)));
  }
  // Stem 3 is at position 2 in the older deed, 4 is absent and 1 is at position 0. The results
  // follow the order of the new deed, and stem 2 is not looked up.
  EXPECT_EQ(found, (std::vector<int>{2, kNoMatch, 0}));
}

}  // namespace
