/*
 * Tests the calculations and the window layout behind the entry of one comparable. The area chosen
 * by the comparison kind divides the price into a unit price, and the total coefficient then
 * adjusts it; the coefficients also supply the product and the justification text. The layout is
 * derived from the comparison rules, the number of coefficients, the subject, the methodology and
 * the kind. The fixture's record supplies the list of comparables, while the layout tests work
 * from rules alone and the last one installs its own bank registry.
 */
#include "appraisal/methods/comparison/market/ComparableEntry.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ComparableEntryTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }

  // Each pair is a description and a value. All coefficients share the name "Lokalita", so the
  // justification texts differ only in what a test passes in.
  TKXDataClassObject& AddComparable(double kc, std::initializer_list<std::pair<const char*, double>> coefficients) {
    TKXDataClassObject& comparable = Append(method, "Seznam");
    comparable.SetDouble("KC", kc);
    for (const auto& [description, value] : coefficients) {
      TKXDataClassObject& coefficient = Append(comparable, "Koeficienty");
      coefficient.SetString("Nazev", "Lokalita");
      coefficient.SetString("Popis", description);
      coefficient.SetDouble("Hodnota", value);
    }
    return comparable;
  }

  TKXList* List() { return method.GetList("Seznam"); }

  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
};

TEST_F(ComparableEntryTest, UnitPricesFollowTheAreaAndTotalCoefficient) {
  // 3000000 / 62.5 = 48000, and 48000 * 0.95 = 45600.
  const std::optional<ComparableUnitPrices> prices = ComparableUnitPricesOf(3000000, 62.5, 0.95);
  ASSERT_TRUE(prices);
  EXPECT_EQ(prices->unit, 48000);
  EXPECT_EQ(prices->adjusted, 45600);
  const std::optional<ComparableUnitPrices> rounded = ComparableUnitPricesOf(1000000, 3, 1.1);
  ASSERT_TRUE(rounded);
  EXPECT_EQ(rounded->unit, 333333.33);
  // The adjusted price comes from the already rounded unit price: 333333.33 * 1.1 = 366666.663, so
  // 366666.66. Starting from the exact quotient would give 366666.67.
  EXPECT_EQ(rounded->adjusted, 366666.66);
  // A missing coefficient spoils only the adjusted price; the result itself still exists.
  EXPECT_TRUE(std::isnan(ComparableUnitPricesOf(3000000, 62.5, KX_NaN)->adjusted));
  // An empty area or one between -1 and 1 gives no result at all, so callers must test the
  // optional before reading it. An area of -1.0 is accepted and yields a negative price.
  for (double unusable : {KX_NaN, 0.0, 0.99, -0.5})
    EXPECT_FALSE(ComparableUnitPricesOf(3000000, unusable, 1.0)) << unusable;
  EXPECT_EQ(ComparableUnitPricesOf(3000000, -1.0, 1.0)->unit, -3000000);
}

TEST_F(ComparableEntryTest, EachComparisonKindDividesByItsArea) {
  TKXDataClassObject& comparable = AddComparable(1.0, {});
  comparable.SetDouble("Plocha", 62.5);
  comparable.SetDouble("OP", 410);
  // Indexed by kind: 0 and 1 take the floor area, 2 takes the volume, and 3 and 4 give 1, which
  // leaves the price undivided.
  const double expected[] = {62.5, 62.5, 410, 1, 1};
  for (std::uint8_t kind = 0; kind < 5; ++kind)
    EXPECT_EQ(ComparableComparisonArea(comparable, kind), expected[kind]) << int(kind);
}

TEST_F(ComparableEntryTest, TheTotalIsTheRoundedProductAndTheJustificationSkipsUndescribedCoefficients) {
  // The product reads the coefficients and not the stored total, which is empty here. The
  // undescribed 1.1 still counts in it, 0.9 * 1.1 * 1.05 = 1.0395 and so 1.04, although the
  // justification leaves it out.
  TKXDataClassObject& comparable = AddComparable(KX_NaN, {{"horší"_cp, 0.9}, {"", 1.1}, {"lepší"_cp, 1.05}});
  EXPECT_EQ(ComparableCoefficientProduct(comparable), 1.04);
  // With no coefficients the product is the neutral 1.0, not an empty value.
  EXPECT_EQ(ComparableCoefficientProduct(AddComparable(1.0, {})), 1.0);
  // Values are written with a decimal comma, and each entry, the last one included, ends with ";
  // ".
  EXPECT_EQ(std::string(ComparableJustification(comparable, true)),
            "Lokalita - horší 0,9; Lokalita - lepší 1,05; "_cp);
  EXPECT_EQ(std::string(ComparableJustification(comparable, false)), "Lokalita - horší; Lokalita - lepší; "_cp);
  EXPECT_EQ(ComparableJustification(AddComparable(1.0, {{"", 0.9}}), true), "");
}

TEST_F(ComparableEntryTest, TakesOverTheTotalAndCoefficientsOfThePreviousComparableOnly) {
  TKXDataClassObject& first = AddComparable(0.95, {{"horší"_cp, 0.9}, {"lepší"_cp, 1.05}});
  TKXDataClassObject& second = AddComparable(1.2, {{"", 1.0}, {"", 1.0}});
  TKXDataClassObject& third = AddComparable(1.3, {{"", 1.0}, {"", 1.0}});
  // Positions count from zero and -1 means not found, which covers a null element and a null list
  // as well.
  EXPECT_EQ(ComparablePosition(List(), &third), 2);
  EXPECT_EQ(ComparablePosition(List(), nullptr), -1);
  EXPECT_EQ(ComparablePosition(nullptr, &third), -1);
  EXPECT_EQ(ComparableAt(List(), 3), nullptr);
  // The first comparable has no predecessor, so the call reports false and leaves its total alone.
  EXPECT_FALSE(TakeOverPreviousCoefficients(List(), 0));
  EXPECT_EQ(first.GetDouble("KC"), 0.95);
  // Copies from position 0 to position 1: the total, the values and the descriptions.
  ASSERT_TRUE(TakeOverPreviousCoefficients(List(), 1));
  EXPECT_EQ(second.GetDouble("KC"), 0.95);
  EXPECT_EQ(Element(second, "Koeficienty", 0).GetDouble("Hodnota"), 0.9);
  EXPECT_EQ(std::string(Element(second, "Koeficienty", 1).GetString("Popis").c_str()), "lepší"_cp);
  EXPECT_EQ(third.GetDouble("KC"), 1.3) << "only the shown comparable changes";
  EXPECT_EQ(Element(third, "Koeficienty", 0).GetDouble("Hodnota"), 1.0);
}

// The first four fields are the input for the layout and the rest are what it must return. The
// floor panel has no field, because the test derives it from the subject.
struct LayoutCase {
  std::int16_t methodology;
  int coefficients;
  std::uint16_t subject;
  std::uint8_t kind;
  ComparableSheetMode mode;
  bool sheet;
  bool totalEditable;
  bool sizeNote;
  const char* totalCaption;
  bool energy;
  const char* areaCaption;
  bool volumePanel;
  bool unitPricePanel;
  const char* unit;
};

TEST_F(ComparableEntryTest, TheRulesShapeTheWindow) {
  // The rows vary what decides each part. No coefficients hide the sheet and open the total for
  // typing, while factor mode leaves the total editable with the sheet shown. Subject 2003 turns
  // the caption from a building to a unit and swaps the volume panel for the floor panel. Kind 2
  // changes the unit to Kč/m3, and kind 3 hides the unit price panel.
  const LayoutCase cases[] = {
      {1, 3, 1001, 0, ComparableSheetMode::Coefficients, true, false, true, "Celkový koeficient KC:"_cp, true,
       "Započitatelná plocha stavby:"_cp, true, true, "Kč/m2"_cp},
      {1, 0, 1001, 1, ComparableSheetMode::Coefficients, false, true, true, "Celkový koeficient KC:"_cp, true,
       "Užitná plocha stavby:"_cp, true, true, "Kč/m2"_cp},
      {100, 2, 2003, 2, ComparableSheetMode::Coefficients, true, false, true, "Celkový koeficient KC:"_cp, false,
       "Započitatelná plocha jednotky:"_cp, false, true, "Kč/m3"_cp},
      {7, 2, 1001, 3, ComparableSheetMode::Factors, true, true, true, "Koeficient za zdroj ceny Kzc:"_cp, false,
       "Užitná plocha stavby:"_cp, true, false, "Kč/m2"_cp},
      {71, 2, 1001, 0, ComparableSheetMode::Factors, true, true, false, "Koeficient za zdroj ceny Kzc:"_cp, false,
       "Započitatelná plocha stavby:"_cp, true, true, "Kč/m2"_cp},
  };
  for (const LayoutCase& c : cases) {
    const ComparableWindowLayout layout =
        ComparableWindowLayoutFor(*FindComparisonRules(c.methodology), c.coefficients, c.subject, c.methodology, c.kind);
    const std::string label = std::to_string(c.methodology) + "/" + std::to_string(c.coefficients);
    EXPECT_EQ(layout.mode, c.mode) << label;
    EXPECT_EQ(layout.sheetShown, c.sheet) << label;
    EXPECT_EQ(layout.totalEditable, c.totalEditable) << label;
    EXPECT_EQ(layout.sizeNoteShown, c.sizeNote) << label;
    // Checked in one direction only: the coefficient note must not appear with factors, but
    // coefficient mode is not required to show it.
    EXPECT_FALSE(c.mode == ComparableSheetMode::Factors && layout.coefficientNoteShown) << label;
    EXPECT_STREQ(layout.totalCaption, c.totalCaption) << label;
    EXPECT_EQ(layout.energyPanelShown, c.energy) << label;
    EXPECT_STREQ(layout.areaCaption, c.areaCaption) << label;
    EXPECT_EQ(layout.volumePanelShown, c.volumePanel) << label;
    EXPECT_EQ(layout.floorPanelShown, c.subject == 2003) << label;
    EXPECT_EQ(layout.unitPricePanelShown, c.unitPricePanel) << label;
    EXPECT_STREQ(layout.unitPriceUnit, c.unit) << label;
  }
  const ComparableWindowLayout factors = ComparableWindowLayoutFor(*FindComparisonRules(7), 1, 1001, 7, 0);
  EXPECT_STREQ(factors.idCaption, "F");
  EXPECT_EQ(factors.descriptionWidth, 300);
  EXPECT_STREQ(factors.justifyCommand, "Převzít zdůvodnění faktorů z popisu dílčích faktorů"_cp);
  // With neither coefficients nor factors in the rules the sheet stays hidden even though two
  // coefficients are passed. The justification command is then null, so it has to be tested before
  // use.
  const TBankComparison neither{
      .coefficientMode = false, .userDefinitions = false, .variationCoefficients = false, .minMaxPrices = false};
  const ComparableWindowLayout plain = ComparableWindowLayoutFor(neither, 2, 1001, 9, 0);
  EXPECT_EQ(plain.mode, ComparableSheetMode::None);
  EXPECT_FALSE(plain.sheetShown || plain.coefficientNoteShown || plain.justifyCommand);
  EXPECT_TRUE(plain.totalEditable);
  EXPECT_STREQ(plain.justificationCaption, "Zdůvodnění:"_cp);
}

TEST_F(ComparableEntryTest, TextOnlyFactorsFollowTheBankOfTheCode) {
  static constexpr TBankMethodology kEntries[] = {{501, "Words"}, {502, "Values"}};
  // Both methodologies belong to one bank but only 501 carries the trait, so a lookup by bank
  // instead of by methodology would fail for 502.
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::TextOnlyFactors, 501}};
  static const TBankDescription kBank{.id = "factors", .group = 50, .methodologies = kEntries, .traits = kTraits};
  // The rules of the program's bank whose comparables are described by factors (MONETA's).
  const TBankComparison factorRules = *FindComparisonRules(71);
  // Installed after the rules were copied, so all three methodologies share the same factor rules
  // and only the trait can change the outcome.
  const ScopedBankRegistry banks{&kBank};
  // 71 has no bank here.
  for (const auto& [methodology, textOnly] : {std::pair{501, true}, std::pair{502, false}, std::pair{71, false}}) {
    EXPECT_EQ(ComparableFactorsTextOnly(std::int16_t(methodology)), textOnly) << methodology;
    const ComparableWindowLayout layout =
        ComparableWindowLayoutFor(factorRules, 2, 1001, std::int16_t(methodology), 0);
    EXPECT_EQ(layout.mode, ComparableSheetMode::Factors) << methodology;
    // Factors described in words only have no size note. Methodology 71 shows it here, although
    // the table above expects it hidden, because this registry has no trait for it.
    EXPECT_EQ(layout.sizeNoteShown, !textOnly) << methodology;
  }
}

}  // namespace
