/*
 * Checks what freshly created unit-overview and yield records contain, the table of income kinds,
 * and the search for a unit by its number. Initial values are listed as data: class, item name and
 * expected number, with the empty markers and NaN standing for items that hold no value. The
 * search tests build their own small list of units and compare record addresses, so they tell
 * apart two units with equal numbers.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "UnitComparisonYieldRecordsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// What the init routines set, and a few items they leave at their types' initial values.
const InitialValue kUnitYieldInitialValues[] = {
    {&DC_PREHLED_JEDNOTEK_ITEM, "Podlazi", 1},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Koef typu", 1},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Koef vybaveni", 1},
    {&DC_PREHLED_JEDNOTEK_ITEM, "VZ", 1},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Orientace", 65534},
    {&DC_PREHLED_JEDNOTEK_ITEM, "GOC", KX_NaN},
    {&DC_PREHLED_JEDNOTEK_ITEM, "COC", KX_NaN},
    {&DC_PREHLED_JEDNOTEK_ITEM, "COCDPH", KX_NaN},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Koef velikost", 0},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Present", 0},
    {&DC_PREHLED_JEDNOTEK_ITEM, "GPodlazi", kEmptyInt8},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Idx jednotka", kEmptyDword},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Ref jednotka", kEmptyDword},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Typ prostoru", kEmptyWord},
    {&DC_PORCS_SROV_ITEM, "K1", 1},
    {&DC_PORCS_SROV_ITEM, "K2", 1},
    {&DC_PORCS_SROV_ITEM, "K3", 1},
    {&DC_PORCS_SROV_ITEM, "K4", 1},
    {&DC_PORCS_SROV_ITEM, "K5", 1},
    {&DC_PORCS_SROV_ITEM, "K6", 1},
    {&DC_PORCS_SROV_ITEM, "K7", 1},
    {&DC_PORCS_SROV_ITEM, "KC", 1},
    {&DC_PORCS_SROV_ITEM, "JC", 0},
    {&DC_PORCS_SROV_ITEM, "UJC", 0},
    {&DC_PREHLED_JEDNOTEK_TYP, "Id", 0},
    {&DC_PREHLED_JEDNOTEK_TYP, "DPH", 12},
    {&DC_PREHLED_JEDNOTEK_TYP, "Koeficient", 1},
    {&DC_PREHLED_JEDNOTEK_TYP, "Urok", 0},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "Id", 0},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "DPH", 21},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "Koeficient", 1},
    {&DC_PREHLED_JEDNOTEK, "Koef byt", 1},
    {&DC_PREHLED_JEDNOTEK, "Koef byt sklep", 0.7},
    {&DC_PREHLED_JEDNOTEK, "Koef byt balkon", 0.3},
    {&DC_PREHLED_JEDNOTEK, "Koef nebyt", 1},
    {&DC_PREHLED_JEDNOTEK, "Koef nebyt sklep", 0.7},
    {&DC_PREHLED_JEDNOTEK, "Koef nebyt balkon", 0.3},
    {&DC_PREHLED_JEDNOTEK, "Koef garaz", 0.7},
    {&DC_PREHLED_JEDNOTEK, "Base index", 0},
    {&DC_PREHLED_JEDNOTEK, "Typ seznamu jednotek", 1},
    {&DC_PREHLED_JEDNOTEK, "Ve vice objektech", 0},
    {&DC_PREHLED_JEDNOTEK, "Celkem OC", 0},
    {&DC_PORCS_KOEF_ITEM, "Id", 0},
    {&DC_PORCS_KOEF_ITEM, "Od", 0},
    {&DC_PORCS_KOEF_ITEM, "Do", 0},
    {&DC_PORCS_KOEF_ITEM, "Hodnota", 0},
    {&DC_VYNOS_ITEM, "Typ", kEmptyDword},
    {&DC_VYNOS_ITEM, "Vymera", KX_NaN},
    {&DC_VYNOS_ITEM, "JCena", KX_NaN},
    {&DC_VYNOS_ITEM, "Najem", KX_NaN},
    {&DC_VYNOS_ITEM, "Hodnota", KX_NaN},
    {&DC_VYNOS_ITEM, "Urok", KX_NaN},
    {&DC_VYNOS_ITEM, "Koef", 1},
    {&DC_VYNOS_ITEM, "Take", 0},
    {&DC_VYNOS_ITEM, "IsHeader", 0},
    {&DC_VYNOS_ITEM, "DZisk", 0},
    {&DC_ANALYZA, "Obvykle najemne obytne", 0},
    {&DC_VYNOSOVA_TRH, "Druh", 0},
    {&DC_VYNOSOVA_TRH, "Doba uroceni", 20},
    {&DC_VYNOSOVA_TRH, "Urok", 6},
    {&DC_VYNOSOVA_TRH, "Udrzba D", 0},
    {&DC_VYNOSOVA_TRH, "Provoz D", 0},
    {&DC_VYNOSOVA_TRH, "Pojisteni D", 0},
    {&DC_VYNOSOVA_TRH, "Ostatni D", 0},
    {&DC_VYNOSOVA_TRH, "Dan D", 0},
    {&DC_VYNOSOVA_TRH, "Procento pronajmuti", 95},
    {&DC_VYNOSOVA_TRH, "IsZbyvajiciEkonZivotnostERSTE", 0},
    {&DC_VYNOSOVA_TRH, "MK kategorie nemovitosti code", 0},
    {&DC_VYNOSOVA_TRH, "MK rating lokality code", 1},
    {&DC_VYNOSOVA_TRH, "MK riziko zeme code", 0},
    {&DC_VYNOSOVA_TRH, "MK kategorie nemovitosti", 1},
    {&DC_VYNOSOVA_TRH, "MK rating lokality", 1},
    {&DC_VYNOSOVA_TRH, "MK riziko zeme", 0.25},
    {&DC_VYNOSOVA_TRH, "MK riziko volatility", 0},
    {&DC_VYNOSOVA_TRH, "Trzni rizika KR", kEmptyByte},
    {&DC_VYNOSOVA_TRH, "Doba pronajmuti", kEmptyWord},
    {&DC_VYNOSOVA_TRH, "Granularity", kEmptyDword},
    {&DC_VYNOSOVA_TRH_V, "Urocitel", 0},
    {&DC_VYNOSOVA_TRH_V, "IsUDS", 0},
};

using UnitYieldDefaultsTest = UnitYieldRecordsTest;

TEST_F(UnitYieldDefaultsTest, NewRecordsStartWithTheirInitialValues) { ExpectInitialValues(kUnitYieldInitialValues); }

// Covers the items that a table of numbers cannot express: lists, linked records, texts and
// expressions.
TEST_F(UnitYieldDefaultsTest, NewRecordsStartWithEmptyListsTextsAndExpressionsAndNoLink) {
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  for (const char* list : {"Byty", "Nebyty", "Garaze", "Typy bytu", "Typy nebytu", "Typy garazi", "Jednotky",
                           "Jednotky KN"}) {
    // Stops the test here if the list does not exist, because the next line dereferences it.
    ASSERT_NE(overview.GetList(list), nullptr) << list;
    EXPECT_EQ(overview.GetList(list)->GetCount(), 0) << list;
  }
  TKXDataClassObject yield(&DC_VYNOSOVA_TRH);
  // A linked record starts as null, unlike the lists above, which exist from the start with no
  // elements. Code that follows the link has to check it first.
  EXPECT_EQ(yield.GetDataObject("Prehled jednotek"), nullptr);
  EXPECT_EQ(yield.GetList("Koef byty velikost")->GetCount(), 0);
  TKXDataClassObject income(&DC_VYNOS_ITEM);
  EXPECT_STREQ(income.GetString("Typ str").c_str(), "");
  // An expression without content evaluates to NaN. NaN is unequal even to itself, so an equality
  // check could not confirm it.
  EXPECT_TRUE(std::isnan(double(income.GetExpression("Vynosy"))));
}

// One expected row of the kinds table: caption is compared with the row's text, itemText with its
// alt_text.
struct SpaceKind {
  std::uint32_t code;
  const char* caption;
  const char* itemText;
};

TEST_F(UnitYieldDefaultsTest, IncomeKindsGiveTheirCaptionsAndItemTexts) {
  // The order matters: entry i is compared with table row i, so each code must also be its
  // position, for example 3 for "Provozní prostory" in the fourth row.
  const SpaceKind kinds[] = {
      {0, "Výnosy z obytných prostor"_cp, "Obytné prostory"_cp},
      {1, "Výnosy z kancelářských prostor"_cp, "Kancelářské prostory"_cp},
      {2, "Výnosy z skladovacích prostor"_cp, "Skladovací prostory"_cp},
      {3, "Výnosy z provozních prostor"_cp, "Provozní prostory"_cp},
      {4, "Výnosy z výrobních prostor"_cp, "Výrobní prostory"_cp},
      {5, "Výnosy z ostatních prostor"_cp, "Ostatní prostory"_cp},
      {6, "Výnosy z pozemků"_cp, "Pozemky"_cp},
  };
  const SelItem* table = YieldSpaceKindItems();
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(kinds[i].code);
    EXPECT_EQ(table[i].id, kinds[i].code);
    EXPECT_STREQ(table[i].text, kinds[i].caption);
    EXPECT_STREQ(table[i].alt_text, kinds[i].itemText);
    // Comparing addresses shows that the lookup hands out the table's own row and not a copy.
    EXPECT_EQ(FindSelItem(kinds[i].code, table), &table[i]);
  }
  // Seven kinds are expected, so row 7 must be the end marker. A kind added to the table but not
  // to this list fails here.
  EXPECT_EQ(table[std::size(kinds)].id, kSelItemEnd);
  // 7 is the first code past the last kind, 8000 one far beyond it; neither may yield a row, nor
  // the end marker.
  EXPECT_EQ(FindSelItem(7, table), nullptr);
  EXPECT_EQ(FindSelItem(8000, table), nullptr);
}

// Supplies a list whose positions 0 to 3 hold the numbers 4, 7, 7 and the empty value. The tests
// rely on that order.
class FindOverviewItemTest : public UnitYieldRecordsTest {
 protected:
  // Units numbered 4, 7 and 7 again, and one without a number.
  void SetUp() override {
    for (std::uint32_t number : {4u, 7u, 7u, kEmptyDword}) {
      auto* unit = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
      unit->SetDword("Idx jednotka", number);
      units_.Insert(unit);
    }
  }

  // Gives the record at a position for comparison by address. The cast is unchecked, so the
  // position must exist and hold a record, not some other kind of element.
  TKXDataObject* UnitAt(std::uint16_t position) {
    return static_cast<TKXDataObject*>(units_.GetItem(position)->GetInternalData());
  }

  TKXList units_;
};

TEST_F(FindOverviewItemTest, GivesTheFirstUnitWithTheNumber) {
  struct Case {
    std::uint32_t number;
    int position;  // -1: none
  };
  // 7 is held at positions 1 and 2 and the first one wins. 0 is an ordinary number that no unit
  // has, whereas the empty value is matched like any other and finds the unnumbered unit at
  // position 3. A caller that must not get such a unit has to rule out the empty value before
  // searching.
  const Case cases[] = {{4, 0}, {7, 1}, {5, -1}, {0, -1}, {kEmptyDword, 3}};
  for (const Case& search : cases) {
    SCOPED_TRACE(search.number);
    TKXDataObject* found = FindOverviewItemByIndex(&units_, search.number);
    if (search.position < 0)
      EXPECT_EQ(found, nullptr);
    else
      EXPECT_EQ(found, UnitAt(std::uint16_t(search.position)));
  }
}

TEST_F(FindOverviewItemTest, PassesOverElementsThatAreNoRecordsAndAnswersNullWithoutAList) {
  // The nested list goes in at position 0 and moves the units up by one, so unit 4 is now at
  // position 1. The search meets the nested list first and must step over it without reading it as
  // a record.
  units_.Insert(new TKXList, 0);
  EXPECT_EQ(FindOverviewItemByIndex(&units_, 4), UnitAt(1));
  TKXList empty;
  // An empty list and a null list give the same answer, so callers cannot tell the two apart by
  // the result.
  EXPECT_EQ(FindOverviewItemByIndex(&empty, 4), nullptr);
  EXPECT_EQ(FindOverviewItemByIndex(nullptr, 4), nullptr);
}

}  // namespace
