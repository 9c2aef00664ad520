/*
 * Checks the choice tables and parcel views built from a tree of title deeds. A test builds a
 * small tree, calls a list function and lets RowsOf flatten the result into pairs of number and
 * text, so that contents and order compare in one step. ChoiceTree serves the lists that read the
 * deeds in use, where "LV mode" decides which deeds those are. FcTree serves the functional-unit
 * lists, which walk the list of deeds handed to them and follow the FCAddItem and FCDelItem marks.
 */
#include "appraisal/identification/texts/ChoiceLists.h"

#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;
using lvtest::Fields;

using ChoiceRows = std::vector<std::pair<std::uint32_t, std::string>>;

// The number of a row that stands for no item: the extra text's row, or the "Není" row of a list
// that would otherwise be empty.
constexpr std::uint32_t kNoChoice = 0xFFFFFFFF;

// The rows before the end row, after checking that the end row closes the table.
ChoiceRows RowsOf(const ChoiceTable& table) {
  ChoiceRows rows;
  const SelItem* items = table.Items();
  // ADD_FAILURE records the failure but does not leave the function, so the return is needed
  // before items is read.
  if (!items) {
    ADD_FAILURE() << "no table";
    return rows;
  }
  // A null text becomes "<null>", because a std::string must not be built from a null pointer.
  for (std::size_t i = 0; i < table.Count(); ++i) rows.emplace_back(items[i].id, items[i].text ? items[i].text : "<null>");
  // Count() leaves the end row out, so the index equal to the count is still a row of the table.
  EXPECT_EQ(items[table.Count()].id, kSelItemEnd);
  EXPECT_EQ(items[table.Count()].text, nullptr);
  return rows;
}

// The marks of a usable item. IsManual can take the place of IsValidated, as it does for parcel 5
// below, but IsUsed is needed in both cases.
const Fields kUsable = {{"IsUsed", true}, {"IsValidated", true}};

// Deed 45 in Lhota u Kolína and deed 46 in Bříství, each with usable and unusable items.
struct ChoiceTree {
  explicit ChoiceTree(std::uint8_t lvMode) {
    // Mode 0 uses the first deed alone, modes 1 and 2 use both, and mode 2 also adds the cadastral
    // area to the texts of buildings and units.
    identification.SetByte("LV mode", lvMode);
    Apply(lv45, {{"Id", 4501u}, {"KU TXT", "Lhota u Kolína"_cp}});
    Apply(lv46, {{"Id", 4601u}, {"KU TXT", "Bříství"_cp}});

    Apply(Add(lv45, "Stavby", {{"Index", 1u}, {"CastObce", "Lhota"}, {"CP", "12"}}), kUsable);
    Add(lv45, "Stavby", {{"Index", 2u}, {"CP", "13"}, {"IsUsed", true}});  // neither validated nor manual
    Add(lv45, "Stavby", {{"Index", 3u}, {"CP", "14"}, {"IsUsed", false}, {"IsValidated", true}});
    Add(lv45, "Pozemky", {{"Index", 5u}, {"CislovaniCode", 1u}, {"PCKmen", "120"}, {"IsUsed", true}, {"IsManual", true}});
    Apply(Add(lv45, "Jednotky", {{"Index", 9u}, {"CisloStavby", "1520"}, {"CisloJednotky", "4"}}), kUsable);

    Apply(Add(lv46, "Stavby", {{"Index", 11u}, {"CastObce", "Horní"_cp}, {"CP", "7"}}), kUsable);
    Apply(Add(lv46, "Pozemky", {{"Index", 15u}, {"CislovaniCode", 1u}, {"PCKmen", "200"}}), kUsable);
  }

  // Has to stay above the two references: members are initialised in this order, and AddLv hangs
  // the deeds under the finished root.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv45 = AddLv(identification, "45", 600001);
  TKXDataClassObject& lv46 = AddLv(identification, "46", 600002);
};

using ChoiceList = ChoiceTable (*)(TKXDataObject*, const char*);

// One call and its expected rows. A null extraText asks for no extra row, while an empty one still
// adds a row with an empty text.
struct ChoiceCase {
  const char* name;
  ChoiceList list;
  std::uint8_t lvMode;
  const char* extraText;
  ChoiceRows expected;
};

// Of buildings 1, 2 and 3 on deed 45 only 1 is listed: 2 is neither validated nor manual, and 3 is
// validated but not used. Mode 1 adds building 11 from deed 46, and the extra text's row comes
// after both.
TEST(ChoiceListsTest, ChoiceTablesListTheUsableItemsOfTheDeedsInUse) {
  const ChoiceCase cases[] = {
      {"deeds, mode 0", LvChoiceList, 0, nullptr, {{4501, "LV 45, k.ú. Lhota u Kolína"_cp}}},
      {"deeds, mode 1, empty extra text",
       LvChoiceList,
       1,
       "",
       {{4501, "LV 45, k.ú. Lhota u Kolína"_cp}, {4601, "LV 46, k.ú. Bříství"_cp}, {kNoChoice, ""}}},
      {"buildings, mode 0", BuildingChoiceList, 0, nullptr, {{1, "Lhota, č.p. 12, LV 45"_cp}}},
      {"buildings, mode 1, extra text",
       BuildingChoiceList,
       1,
       "Libovolná"_cp,
       {{1, "Lhota, č.p. 12, LV 45"_cp}, {11, "Horní, č.p. 7, LV 46"_cp}, {kNoChoice, "Libovolná"_cp}}},
      {"buildings, mode 2 names the areas",
       BuildingChoiceList,
       2,
       nullptr,
       {{1, "Lhota, č.p. 12, LV 45, k.ú. Lhota u Kolína"_cp}, {11, "Horní, č.p. 7, LV 46, k.ú. Bříství"_cp}}},
      {"parcels, mode 0: the first deed only", ParcelChoiceList, 0, nullptr, {{5, "120, LV 45"}}},
      {"parcels, mode 1", ParcelChoiceList, 1, nullptr, {{5, "120, LV 45"}, {15, "200, LV 46"}}},
      {"units", UnitChoiceList, 0, nullptr, {{9, "1520/4, LV 45"}}},
      {"units, extra text", UnitChoiceList, 0, "Libovolná"_cp, {{9, "1520/4, LV 45"}, {kNoChoice, "Libovolná"_cp}}},
      {"units, mode 2: nothing usable on the second deed",
       UnitChoiceList,
       2,
       nullptr,
       {{9, "1520/4, LV 45, k.ú. Lhota u Kolína"_cp}}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own tree, as the mode is written into it on construction.
    ChoiceTree tree(c.lvMode);
    EXPECT_EQ(RowsOf(c.list(&tree.identification, c.extraText)), c.expected);
  }
}

// An empty result still gives one row to show, numbered kNoChoice. It carries the extra text if
// there is one and "Není" if not, and a null root is answered like a tree without deeds.
TEST(ChoiceListsTest, NothingFoundGivesTheNoneRow) {
  for (ChoiceList list : {LvChoiceList, BuildingChoiceList, ParcelChoiceList, UnitChoiceList}) {
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    EXPECT_EQ(RowsOf(list(&identification, nullptr)), (ChoiceRows{{kNoChoice, "Není"_cp}}));
    EXPECT_EQ(RowsOf(list(nullptr, "Libovolná"_cp)), (ChoiceRows{{kNoChoice, "Libovolná"_cp}}));
  }
  ChoiceTree tree(0);
  // Extract takes the unit out of the list and leaves it to the caller, hence the delete. Unit 10
  // then takes its place to show that IsManual does not help an item that is not used.
  delete tree.lv45.GetList("Jednotky")->Extract(std::uint16_t(0));
  Add(tree.lv45, "Jednotky", {{"Index", 10u}, {"IsUsed", false}, {"IsManual", true}});
  EXPECT_EQ(RowsOf(UnitChoiceList(&tree.identification, nullptr)), (ChoiceRows{{kNoChoice, "Není"_cp}}));
}

// What an appraised object may name as the building or unit it values: every used item of the
// deeds in use, one typed by hand and neither verified nor entered as manual too, as the other
// structures of the land valuation list every used item no appraised object names; the extra
// text's row after them takes a choice back.
TEST(ChoiceListsTest, TheAppraisedBuildingOrUnitIsAnyUsedItemOfTheDeedsInUse) {
  using AppraisedList = ChoiceTable (*)(TKXDataObject*, const char*);
  const struct {
    const char* name;
    AppraisedList list;
    std::uint8_t lvMode;
    ChoiceRows expected;
  } cases[] = {
      {"buildings, mode 0", AppraisedBuildingChoiceList, 0, {{1, "Lhota, č.p. 12, LV 45"_cp}, {2, "č.p. 13, LV 45"_cp}}},
      {"buildings, mode 1",
       AppraisedBuildingChoiceList,
       1,
       {{1, "Lhota, č.p. 12, LV 45"_cp}, {2, "č.p. 13, LV 45"_cp}, {11, "Horní, č.p. 7, LV 46"_cp}}},
      {"units, one unverified beside the usable one",
       AppraisedUnitChoiceList,
       0,
       {{9, "1520/4, LV 45"}, {10, "1520/5, LV 45"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceTree tree(c.lvMode);
    // Unit 10 is used but neither validated nor manual, so UnitChoiceList would leave it out while
    // this list has to keep it. Unit 12 is not used and stays out of both.
    Add(tree.lv45, "Jednotky", {{"Index", 10u}, {"CisloStavby", "1520"}, {"CisloJednotky", "5"}, {"IsUsed", true}});
    Add(tree.lv45, "Jednotky", {{"Index", 12u}, {"CisloStavby", "1520"}, {"CisloJednotky", "6"}, {"IsUsed", false}});
    EXPECT_EQ(RowsOf(c.list(&tree.identification, nullptr)), c.expected);
    // With an extra text the same rows have to come back, followed by one more, even though the
    // list is not empty.
    ChoiceRows withNone = c.expected;
    withNone.push_back({kNoChoice, "Není"_cp});
    EXPECT_EQ(RowsOf(c.list(&tree.identification, "Není"_cp)), withNone);
  }
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  for (AppraisedList list : {AppraisedBuildingChoiceList, AppraisedUnitChoiceList})
    EXPECT_EQ(RowsOf(list(&identification, nullptr)), (ChoiceRows{{kNoChoice, "Není"_cp}}));
}

TEST(ChoiceListsTest, TableOwnsItsTextsWhenMoved) {
  ChoiceTree tree(1);
  ChoiceTable moved;
  {
    // This table ends with the inner scope, before the moved one is read, so a text still owned by
    // the source would be gone by then.
    ChoiceTable table = BuildingChoiceList(&tree.identification, "Libovolná"_cp);
    moved = std::move(table);
  }
  // A change to the tree after the table was made must not reach it: the rows stay building 1,
  // building 11 and the extra text.
  Add(tree.lv45, "Stavby", {{"Index", 99u}});
  EXPECT_EQ(RowsOf(moved).size(), 3u);
  EXPECT_STREQ(moved.Items()[0].text, "Lhota, č.p. 12, LV 45"_cp);
}

// ---- Functional units

// Deed 45 holds the buildings and parcels of a functional unit, deed 46 its units.
struct FcTree {
  // The buildings of deed 45 cover the combinations of marks: 1 is used, 2 and 3 are unused but
  // added by FCAddItem, 4 is used but taken out by FCDelItem, and 6 is neither used nor added. The
  // lists are to hold 1, 2 and 3.
  FcTree() {
    Apply(lv45, {{"KU TXT", "Lhota"}});
    Apply(lv46, {{"KU TXT", "Horní"_cp}});
    Add(lv45, "Stavby", {{"Index", 1u}, {"CastObce", "Lhota"}, {"CP", "12"}, {"IsUsed", true}});
    Add(lv45, "Stavby", {{"Index", 2u}, {"FCAddItem", true}, {"PomocnaIdent", "přístavba"_cp}, {"IsUsed", false}});
    Add(lv45, "Stavby", {{"Index", 3u}, {"FCAddItem", true}, {"CP", "14"}, {"IsUsed", false}});
    Add(lv45, "Stavby", {{"Index", 4u}, {"CP", "15"}, {"IsUsed", true}, {"FCDelItem", true}});
    Add(lv45, "Stavby", {{"Index", 6u}, {"CP", "16"}, {"IsUsed", false}});
    TKXDataObject& withPart =
        Add(lv45, "Pozemky", {{"Index", 20u}, {"ParcelniCislo", "st. 120"}, {"IsUsed", true}, {"StavbaJeSoucasti", true}});
    Add(withPart, "StavbySoucasti", {{"Index", 30u}, {"TypStavbyCode", 0u}, {"CastObce", "Lhota"}, {"CPAll", "99"}});
    Add(withPart, "StavbySoucasti", {{"Index", 31u}, {"CPAll", "100"}});
    // Parcels 21 to 24 test the choice of parcels for building parts. 21 is used and marked
    // StavbaJeSoucasti, so it counts; 22 lacks that mark, 23 is deleted, and 24 is not used, which
    // FCAddItem does not make up for here.
    Add(lv45, "Pozemky", {{"Index", 21u}, {"IsUsed", true}, {"StavbaJeSoucasti", true}});
    Add(lv45, "Pozemky", {{"Index", 22u}, {"IsUsed", true}});
    Add(lv45, "Pozemky", {{"Index", 23u}, {"IsUsed", true}, {"StavbaJeSoucasti", true}, {"FCDelItem", true}});
    Add(lv45, "Pozemky", {{"Index", 24u}, {"IsUsed", false}, {"StavbaJeSoucasti", true}, {"FCAddItem", true}});

    Add(lv46, "Stavby", {{"Index", 40u}, {"CP", "7"}, {"IsUsed", true}});
    Add(lv46, "Jednotky", {{"Index", 50u}, {"CisloStavby", "7"}, {"CisloJednotky", "1"}, {"IsUsed", true}});
    Add(lv46, "Jednotky", {{"Index", 51u}, {"CisloStavby", "7"}, {"CisloJednotky", "2"}, {"IsUsed", false}, {"FCAddItem", true}});
    Add(lv46, "Jednotky", {{"Index", 52u}, {"CisloStavby", "7"}, {"CisloJednotky", "3"}, {"FCDelItem", true}});
    Add(lv46, "Jednotky", {{"Index", 53u}, {"CisloStavby", "7"}, {"CisloJednotky", "4"}, {"IsUsed", false}});
  }

  // These deeds sit in a list of their own, apart from the one AddLv fills when no list name is
  // given.
  TKXList* Lvs() { return identification.GetList("Listy vlastnictvi BS"); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv45 = AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
  TKXDataClassObject& lv46 = AddLv(identification, "46", 600002, "Listy vlastnictvi BS");
};

struct FcCase {
  const char* name;
  bool withParts;
  const char* extraText;
  ChoiceRows expected;
};

// Rows come deed by deed: the buildings of deed 45, then its parts if asked for, then building 40
// of deed 46. Building 2 has no house number and appears under its PomocnaIdent alone, without
// deed or area.
TEST(ChoiceListsTest, BuildingsOfAFunctionalUnitWalkEveryDeedWithTheirParts) {
  const ChoiceRows buildings45 = {{1, "Lhota, č.p. 12, LV 45, k.ú. Lhota"_cp},
                            {2, "přístavba"_cp},
                            {3, "č.p. 14, LV 45, k.ú. Lhota"_cp}};
  ChoiceRows withParts = buildings45;
  // Parcel 20 contributes its part 30, named with the parcel's number. Parcel 21 has no parts
  // below it and gives a row under its own Index with an empty text.
  withParts.insert(withParts.end(), {{30, "Lhota, č.p. 99 na parcele č. st. 120"_cp}, {21, ""}});
  const FcCase cases[] = {
      {"buildings only", false, nullptr, buildings45},
      {"with parts after each deed's buildings", true, nullptr, withParts},
      {"with extra text", false, "Libovolná"_cp, buildings45},
  };
  for (const FcCase& c : cases) {
    SCOPED_TRACE(c.name);
    FcTree tree;
    ChoiceRows expected = c.expected;
    // Appended here because deed 46 follows everything from deed 45, parts included; the extra
    // text's row comes after the last deed.
    expected.emplace_back(40, "č.p. 7, LV 46, k.ú. Horní"_cp);
    if (c.extraText) expected.emplace_back(kNoChoice, c.extraText);
    EXPECT_EQ(RowsOf(BuildingChoiceListFc(&tree.identification, tree.Lvs(), c.extraText, c.withParts)), expected);
  }
}

// Unit 50 is used and 51 is added though unused, so both are listed; 52 is deleted and 53 is
// neither used nor added. A null list of deeds gives the "Není" row.
TEST(ChoiceListsTest, UnitsOfAFunctionalUnitAreThoseUsedOrAddedAndNotDeleted) {
  FcTree tree;
  EXPECT_EQ(RowsOf(UnitChoiceListFc(tree.Lvs(), nullptr)),
            (ChoiceRows{{50, "7/1, LV 46, k.ú. Horní"_cp}, {51, "7/2, LV 46, k.ú. Horní"_cp}}));
  EXPECT_EQ(RowsOf(UnitChoiceListFc(nullptr, nullptr)), (ChoiceRows{{kNoChoice, "Není"_cp}}));
}

// ---- Parcel lists of the building dialogs

using ViewRows = std::vector<std::pair<std::uint32_t, std::string>>;

// A view has no end row, so its own size bounds the loop and there is nothing to check after it.
ViewRows RowsOf(const ParcelViewItems& view) {
  ViewRows rows;
  for (const ParcelViewItem& item : view) rows.emplace_back(item.data, item.caption);
  return rows;
}

// The order comes from the links and not from the deeds: building 1 is linked to parcel 15 first
// and to 5 second, so mode 1 shows 15 before 5. In mode 0 parcel 15 lies on a deed that is not in
// use and its link is passed over.
TEST(ChoiceListsTest, BuildingParcelsViewFollowsTheLinksOverTheDeedsInUse) {
  struct Case {
    const char* name;
    std::uint8_t lvMode;
    std::uint32_t building;
    ViewRows expected;
  } const cases[] = {
      {"mode 0: the first deed only", 0, 1, {{5, "p.č.: 120, LV 45"_cp}}},
      {"mode 1, in link order", 1, 1, {{15, "p.č.: 200, LV 46"_cp}, {5, "p.č.: 120, LV 45"_cp}}},
      {"building without links", 1, 11, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceTree tree(c.lvMode);
    Add(tree.identification, "Vazby", {{"IdxStavba", 1u}, {"IdxParcela", 15u}});
    // A link of another building to parcel 5, placed between those of building 1; it must add no
    // row to the view.
    Add(tree.identification, "Vazby", {{"IdxStavba", 3u}, {"IdxParcela", 5u}});
    Add(tree.identification, "Vazby", {{"IdxStavba", 1u}, {"IdxParcela", 5u}});
    // The stale row has to vanish in each case, also for building 11, which has no links and
    // leaves the view empty.
    ParcelViewItems view = {{77, "stale"}};
    FillBuildingParcelsView(&tree.identification, view, c.building);
    EXPECT_EQ(RowsOf(view), c.expected);
  }
}

// The future deeds are read before the current ones. Parcel 5 is on deed 80 and on deed 45, so it
// is listed once, with LV 80, and its second occurrence is skipped. Parcel 8 belongs to building 2
// and stays out. Parcel 6 has CislovaniCode 0 and is written as "St. 121", while code 1 gives the
// bare number.
TEST(ChoiceListsTest, FcBuildingParcelsViewListsAParcelOfBothStatesOnceWithItsFutureDeed) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataObject& future = AddLv(identification, "80", 600001, "Listy vlastnictvi BS");
  TKXDataObject& current = AddLv(identification, "45", 600001);
  TKXDataObject& current2 = AddLv(identification, "46", 600001);
  Add(future, "Pozemky", {{"Index", 5u}, {"StavbaIdx", 1u}, {"CislovaniCode", 1u}, {"PCKmen", "120"}});
  Add(future, "Pozemky", {{"Index", 8u}, {"StavbaIdx", 2u}, {"CislovaniCode", 1u}, {"PCKmen", "300"}});
  Add(current, "Pozemky", {{"Index", 6u}, {"StavbaIdx", 1u}, {"CislovaniCode", 0u}, {"PCKmen", "121"}});
  Add(current, "Pozemky", {{"Index", 5u}, {"StavbaIdx", 1u}, {"CislovaniCode", 1u}, {"PCKmen", "120"}});
  Add(current2, "Pozemky", {{"Index", 7u}, {"StavbaIdx", 1u}, {"CislovaniCode", 1u}, {"PCKmen", "122"}});
  ParcelViewItems view = {{77, "stale"}};
  FillFcBuildingParcelsView(&identification, view, 1);
  EXPECT_EQ(RowsOf(view),
            (ViewRows{{5, "p.č. 120, LV 80"_cp}, {6, "p.č. St. 121, LV 45"_cp}, {7, "p.č. 122, LV 46"_cp}}));
  // A null root clears the view too, so the three rows of the previous call do not remain.
  FillFcBuildingParcelsView(nullptr, view, 1);
  EXPECT_TRUE(view.empty());
}

// Two rows carry the value 5, and the first one, "a", is the answer. The result points into the
// view that was passed, so it lasts no longer than that view's rows; a value that is not there and
// an empty view both give null.
TEST(ChoiceListsTest, FindListItemByDataGivesTheFirstRowWithTheValue) {
  const ParcelViewItems view = {{5, "a"}, {6, "b"}, {5, "c"}};
  ASSERT_NE(FindListItemByData(view, 5), nullptr);
  EXPECT_EQ(FindListItemByData(view, 5)->caption, "a");
  EXPECT_EQ(FindListItemByData(view, 6), &view[1]);
  EXPECT_EQ(FindListItemByData(view, 7), nullptr);
  EXPECT_EQ(FindListItemByData({}, 5), nullptr);
}

}  // namespace
