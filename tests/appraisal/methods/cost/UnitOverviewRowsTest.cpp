/*
 * Checks how the unit overview works out row areas, numbers its rows and types, keeps rows in step
 * with their types and fills the choice lists. The fixture holds one overview record. Its helpers
 * insert rows and types into that record's lists and hand back references, so a test calls a
 * function on the overview and reads the result through the row it kept. Flats and non-residential
 * units draw their indexes from one counter in the record, while garages do not. Type numbers run
 * separately for flats and garages.
 */
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UnitOverviewRowsTest : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the first test and before a fixture object exists, so the
  // record classes are registered by the time the overview member is built.
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // Inserts a row into the list of the given kind, with KX_NaN for an empty area. The reference is
  // to the row in the list, so what a recompute of the whole overview writes can be read through
  // it.
  TKXDataObject& AddRow(OverviewUnitKind kind, double floor, double balcony, double cellar) {
    auto* row = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
    row->SetDouble("Plocha", floor);
    row->SetDouble("Plocha balkon", balcony);
    row->SetDouble("Plocha sklep", cellar);
    overview.GetList(OverviewUnitListName(kind))->Insert(row);
    return *row;
  }
  TKXDataObject& AddType(OverviewUnitKind kind, const char* name, double coefficient = 1.0) {
    TKXList& types = *overview.GetList(OverviewTypeListName(kind));
    // Non-residential types have a record class of their own; flats and garages share the other
    // one.
    auto* type = new TKXDataClassObject(kind == OverviewUnitKind::NonResidential ? &DC_PREHLED_JEDNOTEK_TYP_N
                                                                                  : &DC_PREHLED_JEDNOTEK_TYP);
    type->SetString("Nazev", name);
    type->SetDouble("Koeficient", coefficient);
    types.Insert(type);
    // Called after the insertion, so the numbering gets a list that already holds the new type.
    NumberNewOverviewType(types, *type);
    return *type;
  }
  // Inserts a row with empty areas, then lets PrepareNewOverviewRow give it its index, type and
  // type coefficient.
  TKXDataObject& NewRow(OverviewUnitKind kind) {
    TKXDataObject& row = AddRow(kind, KX_NaN, KX_NaN, KX_NaN);
    PrepareNewOverviewRow(overview, kind, row);
    return row;
  }

  // Each test gets a new fixture object, so lists, coefficients and the index counter start from
  // the record's defaults.
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
};

TEST_F(UnitOverviewRowsTest, RowAreasCapTheBalconyAtAFifthOfTheFloorArea) {
  struct Case {
    double floor, balcony, cellar, total, countable;
  };
  // The total is the plain sum. The countable area is the floor plus half the balcony and half the
  // cellar, where the balcony's half is held to a fifth of the floor: for 50, 30 and 4 the half is
  // 15 and the cap 10, so 50 + 10 + 2 = 62. Empty areas count as 0. The last case shows each
  // countable part rounded to two decimals before adding (1.111 / 2 becomes 0.56), while the total
  // keeps its three.
  const Case cases[] = {
      {70, 10, 6, 86, 78},
      {50, 20, 4, 74, 62},
      {50, 30, 4, 84, 62},
      {KX_NaN, KX_NaN, KX_NaN, 0, 0},
      {33.333, 1.111, 2.225, 36.669, 33.33 + 0.56 + 1.11},
  };
  for (const Case& c : cases) {
    TKXDataObject& row = AddRow(OverviewUnitKind::Flats, c.floor, c.balcony, c.cellar);
    RecomputeOverviewRowAreas(row);
    EXPECT_DOUBLE_EQ(row.GetDouble("Upravena plocha"), c.total) << c.floor;
    EXPECT_DOUBLE_EQ(row.GetDouble("Zapocitatelna plocha"), c.countable) << c.floor;
  }
}

TEST_F(UnitOverviewRowsTest, TheCoefficientFormulaWeightsEachArea) {
  // The weights come from the record's defaults. Both flats fit 0.3 for the balcony and 0.7 for
  // the cellar: 70 + 3 + 4.2 = 77.2 and 50 + 6 + 2.8 = 58.8.
  TKXDataObject& flat = AddRow(OverviewUnitKind::Flats, 70, 10, 6);
  TKXDataObject& other = AddRow(OverviewUnitKind::Flats, 50, 20, 4);
  TKXDataObject& shop = AddRow(OverviewUnitKind::NonResidential, 100, 10, KX_NaN);
  // Emptied first, so the check below can tell that recomputing the flats leaves the
  // non-residential list alone.
  shop.SetDouble("Upravena plocha", KX_NaN);
  RecomputeWeightedAreas(overview, OverviewUnitKind::Flats);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 77.2);
  EXPECT_DOUBLE_EQ(other.GetDouble("Upravena plocha"), 58.8);
  EXPECT_TRUE(std::isnan(shop.GetDouble("Upravena plocha")));
  // An empty coefficient weighs its area with 0, so the balcony's 10 drops out; the empty cellar
  // adds nothing either, and 100 remains.
  overview.SetDouble("Koef nebyt balkon", KX_NaN);
  RecomputeWeightedAreas(overview, OverviewUnitKind::NonResidential);
  EXPECT_DOUBLE_EQ(shop.GetDouble("Upravena plocha"), 100);
}

TEST_F(UnitOverviewRowsTest, NewRowsTakeTheNextIndexAndTheFirstType) {
  // With no types in the list the row still gets an index, and the neutral coefficient 1.
  TKXDataObject& bare = NewRow(OverviewUnitKind::Flats);
  EXPECT_EQ(bare.GetDword("Idx jednotka"), 1u);
  EXPECT_EQ(bare.GetDouble("Koef typu"), 1.0);
  AddType(OverviewUnitKind::Flats, "2+kk", 1.15);
  AddType(OverviewUnitKind::Flats, "3+1", 0.9);
  AddType(OverviewUnitKind::Garages, "Garáž"_cp);
  // The counter holds the last index given out, so the next unit gets 42.
  overview.SetDword("Base index", 41);
  TKXDataObject& flat = NewRow(OverviewUnitKind::Flats);
  EXPECT_EQ(flat.GetDword("Idx jednotka"), 42u);
  EXPECT_EQ(flat.GetWord("Typ prostoru"), 1u);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 1.15);
  TKXDataObject& shop = NewRow(OverviewUnitKind::NonResidential);
  EXPECT_EQ(shop.GetDword("Idx jednotka"), 43u);
  // A garage takes the first type of its own list but no index from the counter, which still
  // stands at the shop's 43 below.
  TKXDataObject& garage = NewRow(OverviewUnitKind::Garages);
  EXPECT_EQ(garage.GetWord("Typ prostoru"), 1u);
  EXPECT_EQ(overview.GetDword("Base index"), 43u);
  // A deleted row's index is never handed out again.
  overview.GetList("Byty")->Clear(true);
  EXPECT_EQ(NewRow(OverviewUnitKind::Flats).GetDword("Idx jednotka"), 44u);
}

TEST_F(UnitOverviewRowsTest, TypesAreNumberedAndTheirRowsFollowTheirDeletionAndEdit) {
  TKXDataObject& first = AddType(OverviewUnitKind::Flats, "A", 1.2);
  TKXDataObject& second = AddType(OverviewUnitKind::Flats, "B", 0.8);
  EXPECT_EQ(first.GetWord("Id"), 1u);
  EXPECT_EQ(second.GetWord("Id"), 2u);
  // The next number is one above the highest in use, not the count or the last type's number plus
  // one: with 7 and 2 in the list the new type gets 8.
  first.SetWord("Id", 7);
  EXPECT_EQ(AddType(OverviewUnitKind::Flats, "C").GetWord("Id"), 8u);

  TKXDataObject& flat = NewRow(OverviewUnitKind::Flats);
  flat.SetWord("Typ prostoru", 2);
  ApplyFlatTypeCoefficient(flat, overview.GetList("Typy bytu"));
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 0.8);
  // An id that no type has leaves the coefficient as it was, so the 0.8 of type 2 remains.
  flat.SetWord("Typ prostoru", 99);
  ApplyFlatTypeCoefficient(flat, overview.GetList("Typy bytu"));
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 0.8);

  // The row must point at type 2 again before the deletion, since the rows to be emptied are found
  // by the id passed in.
  flat.SetWord("Typ prostoru", 2);
  overview.GetList("Typy bytu")->Remove(&second);
  ForgetDeletedOverviewType(overview, OverviewUnitKind::Flats, 2);
  EXPECT_EQ(flat.GetWord("Typ prostoru"), kEmptyWord);
  // A row left without a type gets the first one in the list, here the one renumbered to 7,
  // together with its coefficient 1.2.
  ApplyEditedOverviewTypes(overview, OverviewUnitKind::Flats);
  EXPECT_EQ(flat.GetWord("Typ prostoru"), 7u);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 1.2);
}

TEST_F(UnitOverviewRowsTest, ChoicesListTheTypesAndTheGarageOwners) {
  AddType(OverviewUnitKind::Garages, "Stání"_cp);
  AddType(OverviewUnitKind::Garages, "Garáž"_cp);
  TOverviewChoices choices;
  choices.RebuildTypes(overview.GetList("Typy garazi"));
  ASSERT_EQ(choices.Count(), 2u);
  EXPECT_EQ(choices.Items()[1].id, 2u);
  EXPECT_STREQ(choices.Items()[1].text, "Garáž"_cp);
  // The end marker sits one past Count(), so it closes the array without being counted.
  EXPECT_EQ(choices.Items()[2].id, kSelItemEnd);

  TKXDataObject& flat = NewRow(OverviewUnitKind::Flats);
  flat.SetString("Cislo", "12");
  TKXDataObject& shop = NewRow(OverviewUnitKind::NonResidential);
  shop.SetString("Cislo", "3");
  shop.SetString("Objekt", "B");
  // Refilling replaces the garage types from above. The ids are the units' indexes, with 0 in
  // front for no owner, and the object is added to the text of the unit that has one.
  choices.RebuildGarageOwners(overview);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < choices.Count(); ++i)
    texts.push_back(std::to_string(choices.Items()[i].id) + " " + choices.Items()[i].text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0 žádný"_cp, "1 byt č. 12"_cp, "2 nebytový prostor č. 3, objekt B"_cp}));
}

// The current state's button says it takes the future state: it does.
TEST_F(UnitOverviewRowsTest, TheCopyGoesTheWayItIsAsked) {
  TKXDataClassObject future{&DC_PREHLED_JEDNOTEK};
  overview.SetDouble("Koef garaz", 0.5);
  future.SetDouble("Koef garaz", 0.9);
  // The flag gives the direction: false takes the future record into the current one, true goes
  // the other way.
  CopyOverviewState(&overview, &future, false);
  EXPECT_DOUBLE_EQ(overview.GetDouble("Koef garaz"), 0.9);
  overview.SetDouble("Koef garaz", 0.4);
  CopyOverviewState(&overview, &future, true);
  EXPECT_DOUBLE_EQ(future.GetDouble("Koef garaz"), 0.4);
  // With no current record the call leaves the future one as it was.
  CopyOverviewState(nullptr, &future, true);
  EXPECT_DOUBLE_EQ(future.GetDouble("Koef garaz"), 0.4);
}

}  // namespace
