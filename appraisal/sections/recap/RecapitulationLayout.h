#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// How the recapitulation frame lays itself out for an appraisal: which panels it shows, how it
// words the comment and the value term, and the figures it hands to its embedded frames. The
// frame computes this once when it is told the appraisal's context and applies it.

// What the layout depends on.
struct TRecapitulationContext {
  std::uint16_t propertyType = 0;      // "Titulni strana.Typ nemovitosti"
  std::uint32_t buildingType = 0;      // "Titulni strana.Typ stavby"
  std::uint16_t methodologyCode = 0;   // "Titulni strana.Metodika"
  std::uint32_t documentType = 0;      // "Titulni strana.Typ dokumentu"
  std::uint8_t partKind = 0;           // "Titulni strana.Druh casti"
  bool buildingRight = false;          // HasBuildingRight of the title page
  bool bankInternalUser = false;       // option "HB.IsInterni" or "HB.IsAdmin"
  std::uint8_t appraisalKind = 0;      // the root's "Druh odhadu"
};

enum class TPriceIndicatorsMode : std::uint8_t { hidden, normal, frontGarden };

// The frame's panels by the order they stand in, and what the layout says of each.
struct TRecapitulationLayout {
  // Derived: property group, building class, methodology group.
  std::uint32_t group = 0;
  std::uint8_t buildingClass = 1;
  std::uint32_t methodologyGroup = 0;

  // Overview of the values.
  bool overview = true;
  bool columnHeadings = true;
  bool costPanel = true;
  bool reproductionPanel = true;
  bool comparisonPanel = true;
  bool yieldPanel = true;
  bool landPanel = true;
  bool futureLandEdits = true;
  // The future-state edits and units of the cost, reproduction, comparison and yield panels.
  bool futureValueEdits = true;

  // Parts sheets.
  bool partsSheets = true;
  bool landColumnInSheets = true;
  bool futureTab = true;

  // Agricultural land, below the purchase-document row.
  bool agricultural = false;
  bool agriculturalPricesReadOnly = false;
  bool agriculturalButton = true;
  bool acceptedPriceRow = true;

  TPriceIndicatorsMode priceIndicators = TPriceIndicatorsMode::hidden;

  // Usual price.
  bool compactLayout = false;
  bool futureUsualPrice = true;  // with its euro price, note and sum
  bool minimumPrice = false;
  bool investments = true;
  bool unitSums = true;
  bool futureUnitSum = true;
  AnsiString unitSumsCaption;

  bool buildingRightFrame = false;
  double maxRiskRate = 20;
  std::uint32_t minRightYears = 0;
  bool purchasePrice = true;
  bool internalMessage = false;

  // Suitability and the comment.
  bool suitabilityText = true;
  bool futureSuitabilityText = false;
  bool suitabilitySheet = false;
  AnsiString commentCaption;

  bool strengths = true;
  bool euro = false;
  bool helpIcons = true;
  bool typedDocumentKind = false;
  bool approval = false;
  bool onlyCurrentState = false;
};

TRecapitulationLayout LayOutRecapitulation(const TRecapitulationContext& context);
