/*
 * Checks the arithmetic, the choice lists, the cell states and the copying of the rows that a land
 * method keeps in "Ostatni stavby" and "Ostatni stavby BS". The tests fill a row by item name and
 * then call the change handler with the number of the edited column. The money runs one way:
 * quantity times unit price gives RCB, completion reduces it to RC, and wear reduces RC to VH.
 * Type and class codes in the row narrow the lists offered for it, and IsKN restricts editing,
 * deleting and inserting.
 */
#include "appraisal/methods/land/OtherStructures.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The array carries no length, so the walk relies on the closing entry with kSelItemEnd. Group
// markers are dropped, so the expected lists hold just the ids a user can pick, however the
// entries are grouped.
std::vector<std::uint32_t> ChoiceIds(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items->id != kSelItemEnd; ++items)
    if (items->id != kSelItemGroupStart && items->id != kSelItemGroupEnd) ids.push_back(items->id);
  return ids;
}

class OtherStructuresTest : public testing::Test {
 protected:
  // Stores inputs only; RCB, RC and VH are left to the change handlers or to the test. KX_NaN
  // stands for an empty number. The returned reference points into the list of the method, so it
  // lasts only as long as that row stays there.
  TKXDataClassObject& Add(const char* list, double quantity, double unitPrice, double completion, double wear,
                          bool cadastre = false) {
    TKXDataClassObject& row = Append(method, list);
    row.SetDouble("Mnozstvi", quantity);
    row.SetDouble("JC", unitPrice);
    row.SetDouble("Rozestavenost", completion);
    row.SetDouble("Opotrebeni", wear);
    row.SetBool("IsKN", cadastre);
    return row;
  }

  TKXDataClassObject method{&DC_POZEMKY_PM};
};

TEST_F(OtherStructuresTest, QuantityPriceCompletionAndWear) {
  TKXDataClassObject& row = Add("Ostatni stavby", 10, 500, 80, 25);
  // 10 × 500 gives RCB 5000, 80 percent completion gives RC 4000, and 25 percent wear leaves VH
  // 3000. The last argument says whether the completion column takes part.
  OtherValueRowChanged(row, kOtherUnitPriceColumn, false, true);
  EXPECT_DOUBLE_EQ(row.GetDouble("RCB"), 5000);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 4000);
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 3000);
  // Without the completion column the whole price counts.
  OtherValueRowChanged(row, kOtherQuantityColumn, false, false);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 5000);
  // Wear still applies when completion does not: 5000 × 0.75 = 3750.
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 3750);
}

TEST(OtherStructureWearTest, ValueAfterWear) {
  struct Case {
    double wear, value;
  };
  // Wear near either end is rounded off: 99.95 gives 0 instead of 2, and 0.05 leaves the full 4000
  // instead of 3998. 99.9 is still calculated and leaves 4. An empty wear counts as none.
  for (const Case& c : {Case{99.95, 0}, Case{0.05, 4000}, Case{KX_NaN, 4000}, Case{25, 3000}, Case{99.9, 4}}) {
    SCOPED_TRACE(c.wear);
    EXPECT_NEAR(OtherStructureValueAfterWear(4000, c.wear), c.value, 1e-9);
  }
}

// A row without quantity keeps its price before completion: a second change of the completion
// does not reduce the price again.
TEST_F(OtherStructuresTest, ChangingTheCompletionTwiceReducesOnce) {
  // With quantity and unit price empty there is no product to start from, so the first change has
  // to take RCB from the RC of 8000 set below.
  TKXDataClassObject& row = Add("Ostatni stavby", KX_NaN, KX_NaN, 50, KX_NaN);
  row.SetDouble("RC", 8000);
  OtherValueRowChanged(row, kOtherCompletionColumn, false, true);
  EXPECT_DOUBLE_EQ(row.GetDouble("RCB"), 8000);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 4000);
  row.SetDouble("Rozestavenost", 80);
  // The second change starts from RCB again: 8000 × 0.8 = 6400. Starting from the already reduced
  // RC of 4000 would give 3200.
  OtherValueRowChanged(row, kOtherCompletionColumn, false, true);
  EXPECT_DOUBLE_EQ(row.GetDouble("RCB"), 8000);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 6400);
}

TEST_F(OtherStructuresTest, AUnitsFloorAndLayoutTexts) {
  TKXDataClassObject& row = Add("Ostatni stavby", 5, 1000, 100, 0);
  row.SetDword("Dispozice bytu", 5);
  row.SetDword("Podlazi bytu", 103);
  // One call refreshes both texts, although it names only the layout column. Floor ids above 100
  // count downwards: 103 reads "3. PP", while 57 reads "57. NP".
  OtherValueRowChanged(row, kOtherUnitLayoutColumn, true, true);
  EXPECT_STREQ(row.GetString("Dispozice bytu txt").c_str(), "3+kk");
  EXPECT_STREQ(row.GetString("Podlazi bytu txt").c_str(), "3. PP");
  row.SetDword("Dispozice bytu", 91);
  row.SetDword("Podlazi bytu", 57);
  OtherValueRowChanged(row, kOtherUnitFloorColumn, true, true);
  EXPECT_STREQ(row.GetString("Dispozice bytu txt").c_str(), "garáž"_cp);
  EXPECT_STREQ(row.GetString("Podlazi bytu txt").c_str(), "57. NP");
  // An id outside the list leaves the text.
  row.SetDword("Dispozice bytu", 50);
  OtherValueRowChanged(row, kOtherUnitLayoutColumn, true, true);
  EXPECT_STREQ(row.GetString("Dispozice bytu txt").c_str(), "garáž"_cp);
}

TEST_F(OtherStructuresTest, PriceInfluenceRows) {
  TKXDataClassObject& row = Add("Ostatni stavby", 4, 5000, 50, 10);
  row.SetString("Jednotka", "m2");
  row.SetDouble("RCB", 20000);
  // A price entered directly is again reduced by completion and wear: 20000 × 0.5 = 10000, then ×
  // 0.9 = 9000. Quantity, unit price and unit are emptied, because the price no longer comes from
  // their product.
  PriceInfluenceRowChanged(row, kInfluencePriceColumn);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 10000);
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 9000);
  EXPECT_TRUE(std::isnan(row.GetDouble("Mnozstvi")));
  EXPECT_TRUE(std::isnan(row.GetDouble("JC")));
  EXPECT_STREQ(row.GetString("Jednotka").c_str(), "");

  // The type sets the class in DruhOstatniStavby: type 7 gives 2 and type 3 gives 0. Type 7 also
  // narrows the kinds on offer to the single id 10.
  row.SetDword("Typ stavby", 7);
  PriceInfluenceRowChanged(row, kInfluenceTypeColumn);
  EXPECT_EQ(row.GetDword("DruhOstatniStavby"), 2u);
  EXPECT_EQ(ChoiceIds(OtherStructureKindChoicesFor(&row)), std::vector<std::uint32_t>({10}));
  row.SetDword("Typ stavby", 3);
  PriceInfluenceRowChanged(row, kInfluenceTypeColumn);
  EXPECT_EQ(row.GetDword("DruhOstatniStavby"), 0u);
  // A cadastre item keeps its class.
  row.SetBool("IsKN", true);
  row.SetDword("Typ stavby", 8);
  PriceInfluenceRowChanged(row, kInfluenceTypeColumn);
  EXPECT_EQ(row.GetDword("DruhOstatniStavby"), 0u);

  // Kind 2 writes its text into the name, even on this cadastre row. Kind 5 writes nothing, so the
  // earlier name stays.
  row.SetDword("Druh stavby", 2);
  PriceInfluenceRowChanged(row, kInfluenceKindColumn);
  EXPECT_STREQ(row.GetString("Nazev").c_str(), "hospodářská budova (stodola, chlév apod.)"_cp);
  row.SetDword("Druh stavby", 5);
  PriceInfluenceRowChanged(row, kInfluenceKindColumn);
  EXPECT_STREQ(row.GetString("Nazev").c_str(), "hospodářská budova (stodola, chlév apod.)"_cp);
}

TEST_F(OtherStructuresTest, ChoiceLists) {
  using Ids = std::vector<std::uint32_t>;
  EXPECT_EQ(ChoiceIds(OtherStructureTypeChoices()), Ids({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ChoiceIds(OtherUnitTypeChoices()), Ids({5, 6, 7, 8, 9}));
  EXPECT_EQ(ChoiceIds(OtherStructureOnlyTypeChoices()), Ids({0, 1, 2, 3, 4}));
  EXPECT_EQ(ChoiceIds(OtherStructureKindChoices()), Ids({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ChoiceIds(OtherUnitLayoutChoices()),
            Ids({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 90, 91, 92, 99}));
  // Types may share a set of kinds: 1 and 2 offer 1 to 3, 4 and 9 offer 4 to 9, and 3 and 5 offer
  // just 10.
  const std::pair<std::uint32_t, Ids> kinds[] = {{0, {0}},          {1, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {10}},
                                                 {4, {4, 5, 6, 7, 8, 9}}, {9, {4, 5, 6, 7, 8, 9}}, {5, {10}}};
  for (const auto& [type, ids] : kinds) EXPECT_EQ(ChoiceIds(OtherStructureKindChoicesOfType(type)), ids) << type;
  // Without a row there is no type to narrow by, so all eleven kinds are offered.
  EXPECT_EQ(ChoiceIds(OtherStructureKindChoicesFor(nullptr)).size(), 11u);

  TKXDataClassObject& row = Add("Ostatni stavby", 1, 1, 100, 0);
  row.SetDword("DruhOstatniStavby", 3);
  // The arrays themselves are compared, not their contents, so the function has to hand out the
  // very same array. Class 3 takes the unit types, class 1 the structure types, and class 2 the
  // full list.
  EXPECT_EQ(OtherStructureTypeChoicesFor(&row), OtherUnitTypeChoices());
  row.SetDword("DruhOstatniStavby", 1);
  EXPECT_EQ(OtherStructureTypeChoicesFor(&row), OtherStructureOnlyTypeChoices());
  row.SetDword("DruhOstatniStavby", 2);
  EXPECT_EQ(OtherStructureTypeChoicesFor(&row), OtherStructureTypeChoices());
  // These indexes count array entries, including any group markers, so they need not equal the
  // ids.
  EXPECT_STREQ(OtherStructureTypeChoices()[6].alt_text, "garážové stání"_cp);
  EXPECT_STREQ(OtherStructureOnlyTypeChoices()[1].text,
               "objekt do 20 m2 užit. plochy (vedlejší stavby- kolna, dílna, garáž, pracovna apod.)"_cp);
}

TEST_F(OtherStructuresTest, CellStates) {
  using S = LandCellState;
  for (int column = 0; column <= kOtherRaisesValueColumn; ++column)
    EXPECT_EQ(OtherValueCellState(column), column == 7 || column == 9 ? S::ReadOnly : S::Editable) << column;
  TKXDataClassObject& cadastre = Add("Ostatni stavby", 1, 1, 100, 0, true);
  // The last argument decides whether a cadastre row locks its name: with 2 it is read-only, with
  // 1 it stays editable. The price is open even with 2.
  EXPECT_EQ(OtherUnitCellState(cadastre, kOtherNameColumn, 2), S::ReadOnly);
  EXPECT_EQ(OtherUnitCellState(cadastre, kOtherPriceColumn, 2), S::Editable);
  EXPECT_EQ(OtherUnitCellState(cadastre, kOtherNameColumn, 1), S::Editable);
  EXPECT_EQ(OtherUnitCellState(cadastre, kOtherValueColumn, 1), S::ReadOnly);

  cadastre.SetDword("Typ stavby", 2);
  EXPECT_EQ(PriceInfluenceCellState(cadastre, kInfluenceIdentificationColumn), S::ReadOnly);
  EXPECT_EQ(PriceInfluenceCellState(cadastre, kInfluenceCadastreColumn), S::ReadOnly);
  for (int column : {kInfluencePriceColumn, kInfluenceCompletionColumn, kInfluenceWearColumn})
    EXPECT_EQ(PriceInfluenceCellState(cadastre, column), S::ReadOnly);
  EXPECT_EQ(PriceInfluenceCellState(cadastre, kInfluenceDetailColumn), S::Editable);
  // The counterpart of the row above: here the price is open and the detail locked, there the
  // detail is open and the price locked.
  TKXDataClassObject& typed = Add("Ostatni stavby", 1, 1, 100, 0);
  typed.SetDword("Typ stavby", 4);
  EXPECT_EQ(PriceInfluenceCellState(typed, kInfluenceIdentificationColumn), S::Editable);
  EXPECT_EQ(PriceInfluenceCellState(typed, kInfluencePriceColumn), S::Editable);
  EXPECT_EQ(PriceInfluenceCellState(typed, kInfluenceDetailColumn), S::ReadOnly);
}

TEST_F(OtherStructuresTest, LineRules) {
  TKXDataClassObject& cadastre = Add("Ostatni stavby", 1, 1, 100, 0, true);
  TKXDataClassObject& typed = Add("Ostatni stavby", 1, 1, 100, 0);
  Add("Ostatni stavby", 1, 1, 100, 0);
  EXPECT_FALSE(MayDeleteOtherStructure(cadastre, true));
  EXPECT_TRUE(MayDeleteOtherStructure(cadastre, false));
  EXPECT_TRUE(MayDeleteOtherStructure(typed, true));
  TKXList* list = method.GetList("Ostatni stavby");
  // The cadastre row stands at 0, so position 1 directly below it is the one refused. Inserting
  // above it, between the other two rows, or at the end (3) is allowed.
  EXPECT_TRUE(MayInsertOtherStructure(list, 0));
  EXPECT_FALSE(MayInsertOtherStructure(list, 1));
  EXPECT_TRUE(MayInsertOtherStructure(list, 2));
  EXPECT_TRUE(MayInsertOtherStructure(list, 3));
}

TEST_F(OtherStructuresTest, CopiesBetweenTheStates) {
  TKXDataClassObject& row = Add("Ostatni stavby", 10, 500, 80, 25, true);
  row.SetDouble("RC", 4000);
  TKXDataClassObject& bare = Add("Ostatni stavby", KX_NaN, 500, 50, KX_NaN);
  bare.SetDouble("RC", 700);
  // A row already in the target list; the count of 2 after the copy proves that the copy replaces
  // the target instead of adding to it.
  Add("Ostatni stavby BS", 1, 1, 1, 1);

  CopyOtherStructuresToFuture(method);
  ASSERT_EQ(CountOf(method, "Ostatni stavby BS"), 2);
  TKXDataClassObject& future = Element(method, "Ostatni stavby BS", 0);
  EXPECT_EQ(future.GetDouble("Rozestavenost"), 100);
  EXPECT_FALSE(future.GetBool("IsKN"));
  // The copy is set to 100 percent completion and calculated anew, so RC equals RCB at 10 × 500 =
  // 5000 and wear leaves 3750. The row without quantity has no product and keeps its RC of 700.
  EXPECT_DOUBLE_EQ(future.GetDouble("RCB"), 5000);
  EXPECT_DOUBLE_EQ(future.GetDouble("RC"), 5000);
  EXPECT_DOUBLE_EQ(future.GetDouble("VH"), 3750);
  EXPECT_DOUBLE_EQ(Element(method, "Ostatni stavby BS", 1).GetDouble("RC"), 700);
  EXPECT_TRUE(row.GetBool("IsKN"));

  Element(method, "Ostatni stavby BS", 0).SetBool("IsKN", true);
  // The current rows are replaced here, so row and bare must not be used after this call; the
  // lines below fetch the rows again.
  CopyOtherStructuresToCurrent(method);
  ASSERT_EQ(CountOf(method, "Ostatni stavby"), 2);
  EXPECT_FALSE(Element(method, "Ostatni stavby", 0).GetBool("IsKN"));

  Element(method, "Ostatni stavby", 0).SetBool("IsKN", true);
  Element(method, "Ostatni stavby", 0).SetDouble("Rozestavenost", 60);
  // Unlike the copies above, the price-influence copies keep IsKN. Completion becomes 100 on the
  // way to the future list, but the way back carries the 30 over unchanged.
  CopyPriceInfluencesToFuture(method);
  EXPECT_TRUE(Element(method, "Ostatni stavby BS", 0).GetBool("IsKN"));
  EXPECT_EQ(Element(method, "Ostatni stavby BS", 0).GetDouble("Rozestavenost"), 100);
  Element(method, "Ostatni stavby BS", 0).SetDouble("Rozestavenost", 30);
  CopyPriceInfluencesToCurrent(method);
  EXPECT_EQ(Element(method, "Ostatni stavby", 0).GetDouble("Rozestavenost"), 30);
  EXPECT_TRUE(Element(method, "Ostatni stavby", 0).GetBool("IsKN"));
}

}  // namespace
