/*
 * Checks which panels, sheets, captions and limits the recapitulation form gets for a given
 * appraisal. LayOutRecapitulation takes a context of codes and returns a plain layout structure,
 * so the rules can be tested without opening a form. Each test picks a property type and
 * methodology, then varies one or two inputs to show which of them a flag depends on. LayOut is
 * the shortcut for tests that need just the four codes.
 */
#include "appraisal/sections/recap/RecapitulationLayout.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

// Context fields without a parameter here, such as bankInternalUser and appraisalKind, keep their
// defaults; a test that needs them fills the context itself.
TRecapitulationLayout LayOut(std::uint16_t type, std::uint16_t methodology, std::uint32_t buildingType = 0,
                             std::uint32_t documentType = 0) {
  TRecapitulationContext context;
  context.propertyType = type;
  context.methodologyCode = methodology;
  context.buildingType = buildingType;
  context.documentType = documentType;
  return LayOutRecapitulation(context);
}

TEST(RecapitulationLayoutTest, AFamilyHouseUnderHorackaShowsIndicatorsAndTheSuitabilitySheet) {
  const TRecapitulationLayout layout = LayOut(11, 11);
  EXPECT_EQ(layout.priceIndicators, TPriceIndicatorsMode::normal);
  EXPECT_FALSE(layout.partsSheets);
  EXPECT_FALSE(layout.landPanel);
  EXPECT_TRUE(layout.suitabilitySheet);
  EXPECT_FALSE(layout.suitabilityText);
  // The caption is held in Windows-1250, so the expected literal is converted with _cp before the
  // comparison.
  EXPECT_EQ(layout.commentCaption, "Komentář ke stanovení NHZP posuzovaných nemovitých věcí a zvláštní předpoklady"_cp);
  EXPECT_TRUE(layout.helpIcons);
  EXPECT_FALSE(layout.compactLayout);
  EXPECT_TRUE(layout.onlyCurrentState);
  EXPECT_FALSE(layout.columnHeadings);
  EXPECT_FALSE(layout.futureUsualPrice);
  EXPECT_FALSE(layout.unitSums);
  EXPECT_FALSE(layout.approval);

  // Building type 2 brings a second state: the headings and the future usual price appear and
  // onlyCurrentState goes off. It doesn't bring the minimum price, which type 4 does.
  const TRecapitulationLayout building = LayOut(11, 11, 2);
  EXPECT_FALSE(building.onlyCurrentState);
  EXPECT_TRUE(building.columnHeadings);
  EXPECT_TRUE(building.futureUsualPrice);
  EXPECT_FALSE(building.minimumPrice);
  EXPECT_TRUE(LayOut(11, 11, 4).minimumPrice);
}

TEST(RecapitulationLayoutTest, AFlatUnderCsobIsCompactWithFrontGardensAndApprovalForTheBanksUsers) {
  // One context is reused and changed step by step, so each later result differs from the one
  // before by a single field.
  TRecapitulationContext context;
  context.propertyType = 21;
  context.methodologyCode = 21;
  TRecapitulationLayout layout = LayOutRecapitulation(context);
  EXPECT_TRUE(layout.compactLayout);
  EXPECT_EQ(layout.priceIndicators, TPriceIndicatorsMode::frontGarden);
  EXPECT_FALSE(layout.suitabilitySheet);
  EXPECT_FALSE(layout.suitabilityText);
  EXPECT_EQ(layout.commentCaption, "Komentář ke stanovení NHZP posuzovaných nemovitých věcí a vhodnosti zástavy"_cp);
  EXPECT_FALSE(layout.helpIcons);
  EXPECT_FALSE(layout.approval);
  // Approval depends on two fields. It appears once the user is the bank's own, and goes again
  // when appraisalKind becomes 1 for that same user.
  context.bankInternalUser = true;
  EXPECT_TRUE(LayOutRecapitulation(context).approval);
  context.appraisalKind = 1;
  EXPECT_FALSE(LayOutRecapitulation(context).approval);
}

TEST(RecapitulationLayoutTest, SuitabilityModesWordTheCommentForTheDocumentType) {
  // A methodology code of 999 gets the suitability sheet but a comment caption that speaks neither
  // of assumptions nor of suitability as security.
  const TRecapitulationLayout own = LayOut(11, 999);
  EXPECT_TRUE(own.suitabilitySheet);
  EXPECT_FALSE(own.suitabilityText);
  EXPECT_EQ(own.commentCaption, "Komentář ke stanovení NHZP posuzovaných nemovitých věcí"_cp);
  // Here suitability is a text and not a sheet, and the caption speaks of "obvyklé ceny" instead
  // of "NHZP". The document type is 2 in this case.
  const TRecapitulationLayout editor = LayOut(11, 51, 0, 2);
  EXPECT_TRUE(editor.suitabilityText);
  EXPECT_FALSE(editor.futureSuitabilityText);
  EXPECT_FALSE(editor.suitabilitySheet);
  EXPECT_EQ(editor.commentCaption, "Komentář ke stanovení obvyklé ceny posuzovaných nemovitých věcí"_cp);
  EXPECT_TRUE(LayOut(11, 1061).futureSuitabilityText);
  EXPECT_TRUE(LayOut(11, 1061).typedDocumentKind);
  EXPECT_TRUE(LayOut(11, 41).internalMessage);
  // The highest risk rate depends on the methodology: 100 under code 41 and 20 under code 11 for
  // the same property type.
  EXPECT_DOUBLE_EQ(LayOut(11, 41).maxRiskRate, 100);
  EXPECT_DOUBLE_EQ(LayOut(11, 11).maxRiskRate, 20);
  EXPECT_TRUE(LayOut(11, 1021).euro);
  EXPECT_FALSE(LayOut(11, 11).euro);
  EXPECT_EQ(LayOut(11, 81).priceIndicators, TPriceIndicatorsMode::hidden);
  EXPECT_FALSE(LayOut(11, 31).investments);
}

TEST(RecapitulationLayoutTest, PartsOfUnitSetsShowTheirSheetsWithoutLand) {
  // Building type is left at 0 here, so there is no future tab; the last check uses type 85 with
  // building type 2, where the tab appears.
  const TRecapitulationLayout layout = LayOut(83, 11);
  EXPECT_FALSE(layout.overview);
  EXPECT_TRUE(layout.partsSheets);
  EXPECT_FALSE(layout.landColumnInSheets);
  EXPECT_FALSE(layout.futureTab);
  EXPECT_TRUE(layout.unitSums);
  EXPECT_EQ(layout.priceIndicators, TPriceIndicatorsMode::hidden);
  EXPECT_TRUE(LayOut(85, 11, 2).futureTab);
}

TEST(RecapitulationLayoutTest, AgriculturalLandUnderTheFirstGroupShowsItsPanel) {
  // Types 161 and 165 are both agricultural under code 11 but differ in detail: 161 has the
  // agricultural button, while 165 has read-only prices, no button and no row for the accepted
  // price.
  const TRecapitulationLayout arable = LayOut(161, 11);
  EXPECT_TRUE(arable.agricultural);
  EXPECT_FALSE(arable.costPanel);
  EXPECT_FALSE(arable.investments);
  EXPECT_TRUE(arable.agriculturalButton);
  EXPECT_TRUE(arable.unitSums);
  EXPECT_FALSE(arable.futureUnitSum);
  EXPECT_EQ(arable.unitSumsCaption, "Součet obvyklých cen pozemků:"_cp);
  const TRecapitulationLayout forest = LayOut(165, 11);
  EXPECT_TRUE(forest.agricultural);
  EXPECT_TRUE(forest.landPanel);
  EXPECT_TRUE(forest.agriculturalPricesReadOnly);
  EXPECT_FALSE(forest.agriculturalButton);
  EXPECT_FALSE(forest.acceptedPriceRow);
  // The property type alone is not enough: 161 under code 21 isn't treated as agricultural.
  EXPECT_FALSE(LayOut(161, 21).agricultural);
}

TEST(RecapitulationLayoutTest, LandAndOtherGroupsHideTheValuePanels) {
  // Type 61 loses the cost and comparison panels, and with them the minimum price and the
  // investments, though its building type is the same 0 as in the family house case.
  const TRecapitulationLayout land = LayOut(61, 11);
  EXPECT_FALSE(land.costPanel);
  EXPECT_FALSE(land.comparisonPanel);
  EXPECT_FALSE(land.futureLandEdits);
  EXPECT_FALSE(land.minimumPrice);
  EXPECT_FALSE(land.investments);
  const TRecapitulationLayout other = LayOut(71, 11);
  EXPECT_FALSE(other.landPanel);
  EXPECT_FALSE(other.partsSheets);
  EXPECT_EQ(other.priceIndicators, TPriceIndicatorsMode::hidden);
}

}  // namespace
