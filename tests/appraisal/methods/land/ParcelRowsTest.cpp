/*
 * Checks how parcel rows of a land method are split into two parts, joined again, priced and
 * shown. A split leaves a first part and a further part directly below it, told apart by
 * KindOfPart. ParcelRowChanged therefore receives the edited row together with the row below, to
 * which a first part hands the remaining area and its share. A price is area times unit price
 * times share. Further tests cover the state of each cell, the check for low unit prices and the
 * preset prices chosen by land kind.
 */
#include "appraisal/methods/land/ParcelRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ParcelRowsTest : public testing::Test {
 protected:
  // Name and parcel number are filled so that the split test can see they stay with the first
  // part. Without a unit price the parcel gets an empty one.
  TKXDataClassObject& AddParcel(double area, double unitPrice = KX_NaN) {
    TKXDataClassObject& parcel = Append(method, "Pozemky");
    parcel.SetString("Nazev", "zahrada");
    parcel.SetString("Parcelni cislo.Kmen", "125");
    parcel.SetString("Parcelni cislo.PozDíl"_cp, "3");
    parcel.SetDouble("Rozloha", area);
    parcel.SetDouble("Jednotkova cena", unitPrice);
    return parcel;
  }
  TKXList& Parcels() { return *method.GetList("Pozemky"); }
  // Fetches the row by position on each call, because splitting and joining insert and remove rows
  // and so change which row stands at an index.
  TKXDataClassObject& Line(std::uint16_t index) { return Element(method, "Pozemky", index); }

  TKXDataClassObject method{&DC_POZEMKY_PM};
};

TEST_F(ParcelRowsTest, SplitGivesTheFirstPartAtMostOneThousandSquareMetres) {
  struct Case {
    double area, first, further;
  };
  // The first part takes up to 1000 and the further part the rest: 2500 becomes 1000 and 1500. At
  // 1000 or below the further part is still created, with area 0.
  for (const Case& c : {Case{2500, 1000, 1500}, Case{1500, 1000, 500}, Case{800, 800, 0}, Case{1000, 1000, 0}}) {
    SCOPED_TRACE(c.area);
    // The fixture lasts for the whole test, so rows of the previous case must go before the count
    // of 2 can hold.
    Parcels().Clear(true);
    AddParcel(c.area);
    ASSERT_TRUE(SplitOrJoinParcel(Parcels(), 0));
    ASSERT_EQ(CountOf(method, "Pozemky"), 2);
    EXPECT_EQ(Line(0).GetByte("KindOfPart"), kFirstParcelPart);
    // The whole area is kept beside the part's own area; joining and the limit on the first part
    // depend on it.
    EXPECT_EQ(Line(0).GetDouble("Rozloha celkem"), c.area);
    EXPECT_EQ(Line(0).GetDouble("Rozloha"), c.first);
    EXPECT_EQ(Line(1).GetByte("KindOfPart"), kFurtherParcelPart);
    EXPECT_EQ(Line(1).GetDouble("Rozloha"), c.further);
    EXPECT_EQ(std::string(Line(1).GetString("Nazev")), "");
    EXPECT_EQ(std::string(Line(1).GetString("Parcelni cislo.Kmen")), "");
    EXPECT_EQ(std::string(Line(1).GetString("Parcelni cislo.PozDíl"_cp)), "");
    EXPECT_EQ(std::string(Line(0).GetString("Parcelni cislo.Kmen")), "125");
  }
}

TEST_F(ParcelRowsTest, TheFirstPartsAreaLeavesTheRestToThePartBelow) {
  AddParcel(2500, 100);
  SplitOrJoinParcel(Parcels(), 0);
  Line(0).SetDouble("Rozloha", 400);
  // The new area is stored first and the handler called afterwards. The part below gets 2500 - 400
  // = 2100, and both prices follow at the unit price of 100, which the split also gave to the
  // further part.
  ParcelRowChanged(Line(0), &Line(1), kParcelAreaColumn);
  EXPECT_EQ(Line(0).GetDouble("Rozloha"), 400);
  EXPECT_EQ(Line(1).GetDouble("Rozloha"), 2100);
  EXPECT_EQ(Line(0).GetDouble("Cena"), 40000);
  EXPECT_EQ(Line(1).GetDouble("Cena"), 210000);

  // More than the whole area is cut back to 2500, so the rest becomes 0 and not -500.
  Line(0).SetDouble("Rozloha", 3000);
  ParcelRowChanged(Line(0), &Line(1), kParcelAreaColumn);
  EXPECT_EQ(Line(0).GetDouble("Rozloha"), 2500);
  EXPECT_EQ(Line(1).GetDouble("Rozloha"), 0);
}

TEST_F(ParcelRowsTest, JoiningRestoresTheWholeAreaAndRemovesThePart) {
  AddParcel(1500);
  AddParcel(300);
  SplitOrJoinParcel(Parcels(), 0);
  // Set without calling the handler, so the parts now add up to only 200 + 500. Joining still
  // gives 1500, which shows that it uses the stored whole area and not the sum.
  Line(0).SetDouble("Rozloha", 200);
  // Row 1 is now the further part, which can be neither split nor joined on its own; the parcel of
  // 300 has moved down to row 2.
  EXPECT_FALSE(SplitOrJoinParcel(Parcels(), 1));
  ASSERT_TRUE(SplitOrJoinParcel(Parcels(), 0));
  ASSERT_EQ(CountOf(method, "Pozemky"), 2);
  EXPECT_EQ(Line(0).GetByte("KindOfPart"), kWholeParcel);
  EXPECT_EQ(Line(0).GetDouble("Rozloha"), 1500);
  EXPECT_EQ(Line(1).GetDouble("Rozloha"), 300);
  // An index past the end is refused without touching the list.
  EXPECT_FALSE(SplitOrJoinParcel(Parcels(), 5));
}

TEST_F(ParcelRowsTest, PricesTakeTheShareWithAnEmptyShareAsWhole) {
  struct Case {
    std::uint64_t numerator, denominator;
    double price;
  };
  // The whole price is 500 × 200 = 100000. A zero numerator counts as 1, so 0/4 gives 25000 like
  // 1/4, and a zero denominator counts as 1, so 3/0 gives 300000. An empty share leaves the whole
  // price.
  for (const Case& c : {Case{1, 4, 25000}, Case{0, 4, 25000}, Case{kEmptyQword, kEmptyQword, 100000},
                        Case{3, 0, 300000}}) {
    SCOPED_TRACE(c.numerator);
    Parcels().Clear(true);
    TKXDataClassObject& parcel = AddParcel(500, 200);
    parcel.SetQword("SPodil 1", c.numerator);
    parcel.SetQword("SPodil 2", c.denominator);
    // A null second row means that no part lies below, so nothing is handed on.
    ParcelRowChanged(parcel, nullptr, kParcelUnitPriceColumn);
    EXPECT_EQ(parcel.GetDouble("Cena"), c.price);
  }
}

TEST_F(ParcelRowsTest, AFirstPartHandsItsShareAndFlagToThePartBelow) {
  AddParcel(1800, 100).SetDouble("Jednotkova cena B", 300);
  SplitOrJoinParcel(Parcels(), 0);
  Line(0).SetBool("SPodil", true);
  ParcelRowChanged(Line(0), &Line(1), kParcelShareFlagColumn);
  EXPECT_TRUE(Line(1).GetBool("SPodil"));
  Line(0).SetQword("SPodil 1", 1);
  // A zero denominator reaches the part below as 1, so the share handed on can be divided by.
  Line(0).SetQword("SPodil 2", 0);
  ParcelRowChanged(Line(0), &Line(1), kParcelShareDenominatorColumn);
  EXPECT_EQ(Line(1).GetQword("SPodil 1"), 1u);
  EXPECT_EQ(Line(1).GetQword("SPodil 2"), 1u);
  Line(0).SetQword("SPodil 2", 2);
  ParcelRowChanged(Line(0), &Line(1), kParcelShareDenominatorColumn);
  EXPECT_EQ(Line(1).GetQword("SPodil 2"), 2u);
  // The split left 1000 of the 1800 in this row. Half of 1000 × 100 is 50000, and the second price
  // uses the same share: half of 1000 × 300 is 150000.
  EXPECT_EQ(Line(0).GetDouble("Cena"), 50000);
  EXPECT_EQ(Line(0).GetDouble("Cena B"), 150000);
}

TEST_F(ParcelRowsTest, SplitCellTexts) {
  EXPECT_STREQ(ParcelSplitCellText(kWholeParcel), "Rozdělit pozemek"_cp);
  EXPECT_STREQ(ParcelSplitCellText(kFirstParcelPart), "Spojit pozemky");
  // A further part has no action of its own, so users of this text have to expect null.
  EXPECT_EQ(ParcelSplitCellText(kFurtherParcelPart), nullptr);
  EXPECT_STREQ(ParcelSplitButtonCaption(kWholeParcel), "Rozdělit pozemky"_cp);
  EXPECT_STREQ(ParcelSplitButtonCaption(kFirstParcelPart), "Spojit pozemky");
}

TEST_F(ParcelRowsTest, CellStates) {
  using S = LandCellState;
  // The flags are given by position, so reordering the fields of ParcelSheetView would change what
  // these two views mean without a compile error.
  const ParcelSheetView all{true, true, true, false, false, false};
  const ParcelSheetView none{false, false, false, true, false, true};
  TKXDataClassObject& whole = AddParcel(1500);
  TKXDataClassObject& first = AddParcel(1500);
  // The kinds are set directly instead of by splitting, since the state of a cell is asked for one
  // row at a time.
  first.SetByte("KindOfPart", kFirstParcelPart);
  first.SetBool("SPodil", true);
  TKXDataClassObject& further = AddParcel(500);
  further.SetByte("KindOfPart", kFurtherParcelPart);
  further.SetBool("SPodil", true);
  TKXDataClassObject& building = AddParcel(200);
  building.SetBool("StavbaJeSoucast", true);
  struct Case {
    const ParcelSheetView* view;
    TKXDataObject* parcel;
    int column;
    S state;
  };
  // The area can be edited only on a first part, because a whole parcel has nothing to divide and
  // a further part receives the rest. The share numbers open on the first part with SPodil set,
  // and stay read-only on the further part, which takes them from above.
  const Case cases[] = {
      {&all, &whole, kParcelKindColumn, S::ReadOnly},
      {&all, &whole, kParcelNumberColumn, S::ReadOnly},
      {&all, &whole, kParcelAreaColumn, S::ReadOnly},
      {&all, &first, kParcelAreaColumn, S::Editable},
      {&all, &further, kParcelAreaColumn, S::ReadOnly},
      {&all, &whole, kParcelBuiltUpColumn, S::Editable},
      {&none, &whole, kParcelBuiltUpColumn, S::Hidden},
      {&all, &further, kParcelShareFlagColumn, S::Hidden},
      {&all, &further, kParcelSplitColumn, S::Hidden},
      {&all, &first, kParcelSplitColumn, S::Editable},
      {&all, &whole, kParcelShareNumeratorColumn, S::ReadOnly},
      {&all, &first, kParcelShareNumeratorColumn, S::Editable},
      {&all, &further, kParcelShareDenominatorColumn, S::ReadOnly},
      {&all, &whole, kParcelShareSlashColumn, S::Editable},
      {&all, &whole, kParcelAccessColumn, S::Editable},
      {&all, &whole, kParcelUnitPriceColumn, S::Editable},
      {&none, &whole, kParcelUnitPriceColumn, S::Hidden},
      {&all, &whole, kParcelPriceColumn, S::ReadOnly},
      {&none, &whole, kParcelPriceColumn, S::Hidden},
      {&all, &whole, kParcelFutureUnitPriceColumn, S::Editable},
      {&none, &whole, kParcelFuturePriceColumn, S::Hidden},
      {&all, &building, kParcelUnitPriceColumn, S::Editable},
      {&none, &building, kParcelAccessColumn, S::Editable},
      {&all, &whole, kParcelCadastralAreaColumn, S::ReadOnly},
      {&none, &whole, kParcelCadastralAreaColumn, S::Hidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(ParcelCellState(*c.view, *c.parcel, c.column), c.state);
  }
  // On a property with parts, the parcel of a building hides every price.
  ParcelSheetView parts = all;
  parts.propertyWithParts = true;
  // Counts on the price columns having consecutive numbers from the current unit price to the
  // future price.
  for (int column = kParcelUnitPriceColumn; column <= kParcelFuturePriceColumn; ++column)
    EXPECT_EQ(ParcelCellState(parts, building, column), S::Hidden);
  EXPECT_EQ(ParcelCellState(parts, whole, kParcelUnitPriceColumn), S::Editable);
  // Identification by title deeds keeps the cadastral area shown.
  ParcelSheetView lvMode = none;
  lvMode.lvIdentificationMode = true;
  EXPECT_EQ(ParcelCellState(lvMode, whole, kParcelCadastralAreaColumn), S::ReadOnly);
}

TEST(ParcelUnitPriceCheckTest, RefusesEmptyAndWarnsOfLowPrices) {
  const char* warning =
      "Zadaná hodnota jednotkové ceny je pravděpodobně příliš nízká.\n\rPokud se jedná o přístupový pozemek, "
      "zaškrtněte sloupeček PP a kontrola na výši jednotkové ceny nebude aplikována."_cp;
  struct Case {
    double price;
    std::uint32_t group;
    bool access;
    bool accepted;
    const char* message;
  };
  // Only an empty price without access is refused; a low price is accepted with a warning. Groups
  // 1 and 8 warn below 100, so 99.99 warns and 100 does not. Group 16 has a lower limit: 50 passes
  // and 0.5 warns. Access switches the check off altogether.
  const Case cases[] = {
      {KX_NaN, 1, false, false, "Jednotková cena musí být zadána"_cp},
      {KX_NaN, 1, true, true, nullptr},
      {50, 1, false, true, warning},
      {50, 16, false, true, nullptr},
      {0.5, 16, false, true, warning},
      {50, 1, true, true, nullptr},
      {100, 1, false, true, nullptr},
      {99.99, 8, false, true, warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    const ParcelUnitPriceCheck check = CheckParcelUnitPrice(c.price, c.group, c.access);
    EXPECT_EQ(check.accepted, c.accepted);
    if (c.message)
      EXPECT_STREQ(check.message, c.message);
    else
      EXPECT_EQ(check.message, nullptr);
  }
}

TEST_F(ParcelRowsTest, PresetPricesByLandKind) {
  const double prices[] = {11, 12, 13, 14, 15, 16, 17};
  // The order of kPresetUnitPriceItems decides which land kind gets which number, so the
  // expectations below depend on it.
  for (int i = 0; i < 7; ++i) method.SetDouble(kPresetUnitPriceItems[i], prices[i]);
  // orna 11, travni 12, vinice 13, chmelnice 14, sady 15, lesy 16, ostatni 17
  const std::pair<std::uint32_t, double> expected[] = {{0, 11}, {1, 14}, {2, 13}, {3, 17}, {4, 15}, {5, 12},
                                                       {6, 16}, {7, 17}, {8, 17}, {9, 17}, {12, 0}, {kEmptyDword, 0}};
  // Every parcel starts at 999, so a price left untouched would show. Code 12 and the empty code
  // match no preset and end at 0, not at their old price.
  for (const auto& [code, price] : expected) AddParcel(100, 999).SetDword("DruhPozemkuCode", code);
  ApplyPresetUnitPrices(method);
  for (std::uint16_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Line(i).GetDouble("Jednotkova cena"), expected[i].second);
  }
}

TEST_F(ParcelRowsTest, PresetPricesOfAnotherMethodAndTheManualPrice) {
  TKXDataClassObject previous{&DC_POZEMKY_PM};
  for (const char* item : kPresetUnitPriceItems) previous.SetDouble(item, 42);
  // The source comes first and the target second; swapped, the call would overwrite the presets of
  // the other method with empty ones.
  CopyPresetUnitPrices(previous, method);
  for (const char* item : kPresetUnitPriceItems) EXPECT_EQ(method.GetDouble(item), 42) << item;

  method.SetDouble("PJC", 1234.5);
  method.SetDouble("UJC", 999);
  // Clearing the manual price brings the unit price back from PJC, so the 999 gives way to 1234.5.
  ManualUnitPriceCleared(method);
  EXPECT_EQ(method.GetDouble("UJC"), 1234.5);
}

}  // namespace
