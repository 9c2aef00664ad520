/*
 * Decides which panels, edits, sheets and captions the recapitulation shows, as flags in a layout
 * record. LayOutRecapitulation first derives the property group, building class and methodology
 * group, which the steps read back from the layout. The steps then run in order on the same
 * record, by property group, usual prices and suitability texts, followed by the settings of the
 * methodology and the bank. A flag that no step touches keeps its default, and a later assignment
 * overrides an earlier one, so the order is part of the result.
 */
#include "appraisal/sections/recap/RecapitulationLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

bool RecapIsOneOf(std::uint32_t value, std::initializer_list<std::uint32_t> values) {
  for (std::uint32_t candidate : values)
    if (value == candidate) return true;
  return false;
}

// Step 1: the panels by property group.
void LayOutByPropertyGroup(const TRecapitulationContext& context, const TBankRecapitulation& row,
                           TRecapitulationLayout& layout) {
  // The first matching branch decides alone: the group lists are tested before the types 161 and
  // 165, and those before the later groups. A property that matches none keeps the defaults.
  const std::uint32_t g = layout.group;
  const std::uint16_t t = context.propertyType;
  const TBankDescription* bank = BankOfGroup(layout.methodologyGroup);
  // The two agricultural branches need a bank whose description asks for them; with no bank found,
  // types 161 and 165 go on to the later tests.
  const bool bankLand = bank && bank->agriculturalLand;
  if (RecapIsOneOf(g, {1, 4, 5, 19, 2, 3})) {
    layout.landPanel = false;
    layout.partsSheets = false;
    const bool units = g == 2 || g == 3;
    // The methodology's row can hide the price indicators altogether; only when it does not do
    // groups 2 and 3 get the front garden variant.
    layout.priceIndicators = row.priceIndicators == 0 ? TPriceIndicatorsMode::hidden
                             : units                   ? TPriceIndicatorsMode::frontGarden
                                                       : TPriceIndicatorsMode::normal;
  } else if (RecapIsOneOf(g, {7, 9, 11, 13, 14})) {
    layout.landPanel = false;
    layout.partsSheets = false;
  } else if (t == 161 && bankLand) {
    layout.costPanel = layout.reproductionPanel = layout.landPanel = layout.partsSheets = layout.investments = false;
    layout.agricultural = true;
  } else if (t == 165 && bankLand) {
    layout.costPanel = layout.reproductionPanel = false;
    // Type 165 differs from 161 in that the land panel stays visible and the agricultural prices
    // can only be read.
    layout.landPanel = true;
    layout.comparisonPanel = layout.yieldPanel = layout.partsSheets = layout.investments = false;
    layout.agricultural = true;
    layout.agriculturalPricesReadOnly = true;
    layout.agriculturalButton = false;
    layout.acceptedPriceRow = false;
  } else if (RecapIsOneOf(g, {6, 15, 16}) || t == 84) {
    layout.comparisonPanel = layout.costPanel = layout.reproductionPanel = layout.yieldPanel = false;
    layout.partsSheets = false;
    // Building class 1 has no future state to value, so the future side is switched off here and
    // in the branches below.
    if (layout.buildingClass == 1) layout.futureLandEdits = false;
  } else if (t == 83 || t == 85) {
    layout.overview = false;
    layout.partsSheets = true;
    layout.landColumnInSheets = false;
    if (layout.buildingClass == 1) layout.futureTab = false;
  } else if (g == 8 || g == 12) {
    // In groups 8 and 12 a non-zero part kind drops the overview, while the whole property keeps
    // it and loses the parts' sheets and the land panel instead.
    if (context.partKind != 0) {
      layout.overview = false;
      if (layout.buildingClass == 1) layout.futureTab = false;
    } else {
      layout.partsSheets = false;
      layout.landPanel = false;
    }
  }
}

// Step 2: the usual prices.
void LayOutUsualPrice(const TRecapitulationContext& context, const TBankRecapitulation& row,
                      TRecapitulationLayout& layout) {
  const std::uint32_t g = layout.group;
  const std::uint16_t t = context.propertyType;
  // The number of price variants in the methodology's row picks the compact form, which also
  // changes the rule for the unit sums below.
  layout.compactLayout = row.priceVariants == 1;
  if (layout.buildingClass == 1) layout.futureUsualPrice = false;
  layout.minimumPrice = layout.buildingClass == 3;
  if (RecapIsOneOf(g, {6, 15, 16})) {
    layout.minimumPrice = false;
    layout.investments = false;
  }
  layout.unitSumsCaption = "Součet obvyklých cen jednotek:"_cp;
  if (layout.compactLayout) {
    // The compact form keeps the unit sums for groups 7 and 9 as well as types 83 and 85. It
    // returns here, so the caption for agricultural land is never set in this form.
    if (!(g == 7 || g == 9 || t == 83 || t == 85)) layout.unitSums = false;
    return;
  }
  if (!(t == 83 || t == 85)) layout.unitSums = false;
  const TBankDescription* bank = BankOfGroup(layout.methodologyGroup);
  if (t == 161 && bank && bank->agriculturalLand) {
    // For type 161 the sum just switched off comes back, now as a sum of parcels and for the
    // current state alone.
    layout.unitSumsCaption = "Součet obvyklých cen pozemků:"_cp;
    layout.unitSums = true;
    layout.futureUnitSum = false;
  }
}

// Step 5: the suitability texts, the sheet and the comment's caption.
void LayOutSuitability(const TRecapitulationContext& context, std::uint8_t mode, TRecapitulationLayout& layout) {
  // This caption and the layout's default flags stay for a mode outside 1 to 4.
  const char* caption = "Komentář ke stanovení NHZP posuzovaných nemovitých věcí a vhodnosti zástavy"_cp;
  switch (mode) {
    case 1:
      layout.suitabilityText = false;
      layout.suitabilitySheet = false;
      caption = "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí a vhodnosti zástavy"_cp;
      break;
    case 2: {
      const TBankDescription* bank = BankOfGroup(layout.methodologyGroup);
      layout.suitabilityText = true;
      // The text for the future state also needs a bank that asks for it; without a bank it is
      // off.
      layout.futureSuitabilityText = bank && bank->futureSuitabilityText;
      layout.suitabilitySheet = false;
      caption = "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí"_cp;
      break;
    }
    case 3:
    case 4:
      // Modes 3 and 4 show the same controls and differ in the caption alone.
      layout.suitabilityText = false;
      layout.suitabilitySheet = true;
      caption = mode == 3 ? "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí"_cp
                          : "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí a zvláštní předpoklady"_cp;
      break;
    default: break;
  }
  // The captions carry markers such as <oclé>, whose wording depends on the document type, so they
  // are replaced once the caption is chosen.
  layout.commentCaption = ReplaceValueTermMarkersForDocument(caption, context.documentType);
}

}  // namespace

TRecapitulationLayout LayOutRecapitulation(const TRecapitulationContext& context) {
  TRecapitulationLayout layout;
  layout.group = PropertyTypeGroup(std::int16_t(context.propertyType));
  layout.buildingClass = BuildingStateClass(context.buildingType);
  layout.methodologyGroup = MethodologyGroup(std::int16_t(context.methodologyCode));
  const TBankRecapitulation& row = *MethodologyRecapitulationFlags(std::int16_t(context.methodologyCode));
  // The group, building class and methodology group must be set before this call, since the steps
  // take them from the layout and not from the context.
  LayOutByPropertyGroup(context, row, layout);
  LayOutUsualPrice(context, row, layout);
  layout.buildingRightFrame = context.buildingRight;
  layout.purchasePrice = row.purchasePrice != 0;
  layout.internalMessage = row.internalMessage;
  LayOutSuitability(context, row.commentHeading, layout);
  layout.strengths = row.strengthsWeaknesses != 0;
  layout.euro = row.pricesInEuro != 0;
  layout.maxRiskRate = row.maxRiskRate;
  layout.minRightYears = row.minRightYears;
  layout.helpIcons = GroupHasTrait(TBankTrait::SectionHelp, layout.methodologyGroup);
  const TBankMethodology* methodology = FindBankMethodology(context.methodologyCode);
  // This can only take the investments away; where an earlier step has already hidden them they
  // stay hidden.
  if (methodology && methodology->recapitulationWithoutInvestments) layout.investments = false;
  const TBankDescription* bank = BankOfGroup(layout.methodologyGroup);
  layout.typedDocumentKind = bank && bank->typedDocumentKind;
  // Approval needs all four conditions: a known methodology with internal approval, an internal
  // user of the bank and appraisal kind 0.
  layout.approval = methodology && methodology->internalApproval && context.bankInternalUser && context.appraisalKind == 0;
  layout.onlyCurrentState = layout.buildingClass == 1;
  // With the current state alone there is nothing to tell apart, so the column headings go along
  // with the future value edits.
  if (layout.onlyCurrentState) {
    layout.columnHeadings = false;
    layout.minimumPrice = false;
    layout.futureValueEdits = false;
  } else {
    // Settles the minimum price whatever the usual-price step left: building class 3 shows it for
    // every group but 6.
    layout.minimumPrice = layout.buildingClass == 3 && layout.group != 6;
  }
  return layout;
}
