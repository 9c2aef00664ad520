/*
 * Checks which panels, columns and captions the land form shows. SetUpLandFrame combines the
 * appraisal codes, the rule bytes of the methodology and a flag for property with parts into one
 * LandFrameSetup. The tests vary one source at a time: first the rule bytes, then the property
 * type, then the parts flag, and finally the state of the building together with the subject. The
 * setup must depend on its arguments alone, and the rule row it reads is shared, so it must not be
 * changed.
 */
#include "appraisal/methods/land/LandFrameSetup.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Codes that a test does not name stay zero.
AppraisalCodes LandCodes(std::int16_t type, std::uint32_t methodologyGroup = 1, std::uint8_t stateClass = 1,
                         std::uint16_t subject = psBuilding) {
  AppraisalCodes codes{};
  codes.methodology = 1;
  codes.methodologyGroup = methodologyGroup;
  codes.propertyType = type;
  // The group is derived from the type, so a test cannot combine a type with a group it does not
  // belong to.
  codes.propertyGroup = PropertyTypeGroup(type);
  codes.subject = subject;
  codes.stateClass = stateClass;
  return codes;
}

// The land rules in the order of their members.
TBankLandRules LandRules(bool comparison, bool structures, bool unitLand, bool currentPrice, bool marked = false,
                         bool wider = false, bool builtUp = false) {
  // Designated initialisers must follow the declaration order of the members, so reordering
  // TBankLandRules breaks this call at compile time instead of silently swapping flags.
  return TBankLandRules{.landComparison = comparison,
                        .landControl = structures,
                        .unitLandPriced = unitLand,
                        .currentLandPrice = currentPrice,
                        .markedStructuresOnly = marked,
                        .widerParcelSheet = wider,
                        .builtUpDiscount = builtUp};
}

TEST(LandFrameSetupTest, RuleBytesShowTheComparisonStructuresAndColumns) {
  struct Case {
    const char* name;
    TBankLandRules rules;
    std::uint32_t methodologyGroup;
    bool comparison, valueStructures, priceInfluences, raisesValue, builtUp;
  };
  // The same two rule bytes show the old structures in methodology group 1 and the price
  // influences in group 2, never both. Marking structures adds the column for raised value to the
  // old structures. Either the wider sheet or the built-up discount is enough to show the built-up
  // column.
  const Case cases[] = {
      {"nothing set", LandRules(0, 0, 0, 0), 1, false, false, false, false, false},
      {"comparison and old structures", LandRules(1, 1, 0, 0), 1, true, true, false, false, false},
      {"new structures in methodology group 2", LandRules(1, 1, 0, 0), 2, true, false, true, false, false},
      {"marked structures", LandRules(0, 1, 0, 0, 1), 1, false, true, false, true, false},
      {"wider sheet shows the built-up column", LandRules(0, 0, 0, 0, 0, 1), 1, false, false, false, false, true},
      {"built-up discount shows it too", LandRules(0, 0, 0, 0, 0, 0, 1), 1, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Property group 16 (land) keeps the structures to the rules; so does group 1 here.
    const LandFrameSetup setup = SetUpLandFrame(LandCodes(11, c.methodologyGroup), c.rules, false);
    EXPECT_EQ(setup.comparisonShown, c.comparison);
    EXPECT_EQ(setup.valueStructuresShown, c.valueStructures);
    EXPECT_EQ(setup.priceInfluencesShown, c.priceInfluences);
    EXPECT_EQ(setup.raisesValueShown, c.raisesValue);
    EXPECT_EQ(setup.builtUpShown, c.builtUp);
  }
}

TEST(LandFrameSetupTest, PropertyTypesChoosePanelsAndTheBuiltUpCaption) {
  struct Case {
    std::int16_t type;
    std::uint32_t methodologyGroup;
    const char* caption;
    bool parcels, unitPricePanel, manualPrice, presetPrices, units, parcelChoice, structures, twoDecimals;
  };
  // The rules are the same for every row, so the differences come from the type and methodology
  // group alone. Type 21 shows this best: its units appear in group 1 and its structures in group
  // 3. Types 161 and 165 are opposites, one with the manual price and the other with the presets.
  const Case cases[] = {
      // Agricultural land: no unit prices, no structures.
      {121, 1, "ZS", true, false, true, false, false, true, false, false},
      // Forest types 171 and 172 have no parcel panel.
      {171, 1, "ZS", false, true, true, false, false, true, false, false},
      // Group 2 in methodology group 1 shows the units instead of the old structures.
      {21, 1, "ZHS", true, false, true, true, true, false, false, false},
      {21, 3, "ZHS", true, false, true, true, false, false, true, false},
      {81, 1, "ZHS", true, false, true, false, false, true, true, false},
      // Land: two decimals; 165 without the manual price, others without the presets.
      {161, 1, "ZHS", true, true, true, false, false, false, false, true},
      {165, 1, "ZHS", true, true, false, true, false, false, false, true},
      {11, 1, "ZHS", true, false, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const LandFrameSetup setup = SetUpLandFrame(LandCodes(c.type, c.methodologyGroup), LandRules(1, 1, 0, 1), false);
    EXPECT_EQ(std::string(setup.builtUpCaption), c.caption);
    EXPECT_EQ(setup.parcelsShown, c.parcels);
    EXPECT_EQ(setup.unitPricePanelShown, c.unitPricePanel);
    EXPECT_EQ(setup.manualPriceShown, c.manualPrice);
    EXPECT_EQ(setup.presetPricesShown, c.presetPrices);
    EXPECT_EQ(setup.unitsShown, c.units);
    EXPECT_EQ(setup.parcelChoiceShown, c.parcelChoice);
    EXPECT_EQ(setup.valueStructuresShown, c.structures);
    EXPECT_EQ(setup.twoDecimalUnitPrices, c.twoDecimals);
  }
}

TEST(LandFrameSetupTest, UnitsWithPartsPriceTheirLandWithoutChangingTheRuleRow) {
  // This is the real shared row and not a local copy. The two assertions fix the starting point:
  // comparison is allowed, but the land of units is not priced.
  const TBankLandRules* shared = FindMethodologyRules(1);
  ASSERT_EQ(shared->unitLandPriced, 0);
  ASSERT_EQ(shared->landComparison, 1);
  const AppraisalCodes units = LandCodes(83, 3, 2, psUnit);

  // The rule row allows the comparison, yet it stays hidden, because a unit without parts has no
  // priced land of its own.
  const LandFrameSetup whole = SetUpLandFrame(units, *shared, false);
  EXPECT_FALSE(whole.comparisonShown);
  EXPECT_FALSE(whole.comparablesDescriptionShown);
  EXPECT_FALSE(whole.parcelChoiceShown);
  EXPECT_FALSE(whole.currentPricesShown) << "a unit's land carries no price";

  // Parts make the land count as priced for this one setup, so the comparison and both price
  // columns appear although the stored rule is still 0.
  const LandFrameSetup parts = SetUpLandFrame(units, *shared, true);
  EXPECT_TRUE(parts.comparisonShown);
  EXPECT_TRUE(parts.comparablesDescriptionShown);
  EXPECT_TRUE(parts.parcelChoiceShown);
  EXPECT_TRUE(parts.currentPricesShown);
  EXPECT_TRUE(parts.futurePricesShown);
  EXPECT_FALSE(FindMethodologyRules(1)->unitLandPriced) << "the appraisal's rule row stays as it was";
  // Repeats the first call after the one with parts, which would fail if the setup had written its
  // change into the shared row.
  EXPECT_EQ(SetUpLandFrame(units, *shared, false).comparisonShown, false) << "nothing carried to the next setup";

  // Both conditions are needed: type 85 without parts fails, and so does type 81 with them.
  EXPECT_TRUE(IsPropertyWithParts(85, 1));
  EXPECT_FALSE(IsPropertyWithParts(85, 0));
  EXPECT_FALSE(IsPropertyWithParts(81, 1));
}

TEST(LandFrameSetupTest, BuildingStateDecidesFuturePanelsCaptionsAndPriceColumns) {
  struct Case {
    std::uint8_t stateClass;
    std::uint16_t subject;
    std::uint8_t currentPriceRule;
    bool future, currentPrices, futurePrices;
    const char* valueCaption;
  };
  // In state class 1 the rule byte decides whether the current price is shown. In classes 2 and 3
  // both price columns appear even with the rule at 0. A unit gets neither column in any class
  // tested, since its land is not priced here. Only class 3 adds the future panels and the longer
  // caption that names the current state.
  const Case cases[] = {
      {1, psLand, 1, false, true, false, "Věcná hodnota ostatních staveb"_cp},
      {1, psLand, 0, false, false, false, "Věcná hodnota ostatních staveb"_cp},
      {1, psUnit, 1, false, false, false, "Věcná hodnota ostatních staveb"_cp},
      {2, psLand, 0, false, true, true, "Věcná hodnota ostatních staveb"_cp},
      {2, psUnit, 0, false, false, false, "Věcná hodnota ostatních staveb"_cp},
      {3, psBuilding, 0, true, true, true, "Věcná hodnota ostatních staveb pro stávající stav"_cp},
  };
  for (const Case& c : cases) {
    // Puts the state class and the subject into one number, so a failure message shows both.
    SCOPED_TRACE(int(c.stateClass) * 10000 + c.subject);
    const LandFrameSetup setup =
        SetUpLandFrame(LandCodes(161, 1, c.stateClass, c.subject), LandRules(1, 1, 0, c.currentPriceRule), false);
    EXPECT_EQ(setup.futureStateShown, c.future);
    EXPECT_EQ(setup.currentPricesShown, c.currentPrices);
    EXPECT_EQ(setup.futurePricesShown, c.futurePrices);
    EXPECT_EQ(std::string(setup.valueCaption), c.valueCaption);
  }
  // All rules are off here, so the card depends on the codes alone: land as the subject offers it,
  // a building does not.
  EXPECT_TRUE(SetUpLandFrame(LandCodes(161, 1, 1, psLand), LandRules(0, 0, 0, 0), false).landCardShown);
  EXPECT_FALSE(SetUpLandFrame(LandCodes(11, 1, 1, psBuilding), LandRules(0, 0, 0, 0), false).landCardShown);
}

}  // namespace
