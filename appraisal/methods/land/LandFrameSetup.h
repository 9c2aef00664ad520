#pragma once

#include <cstdint>

struct AppraisalCodes;
struct TBankLandRules;

// What the land valuation frame shows for the appraisal's methodology, property type and
// building state: which panels, columns and legends, and under which captions. The frame only
// applies it; nothing here changes data. The methodology's rule row is read, never written.
struct LandFrameSetup {
  // The card of the valued land for the comparables database (land only).
  bool landCardShown = false;
  // The comparison panel and, inside it, the editor of the comparables' description.
  bool comparisonShown = true;
  bool comparablesDescriptionShown = true;
  // The valued parcels, their take-over button and the parcel sheet's built-up column.
  bool parcelsShown = true;
  bool parcelChoiceShown = true;
  bool builtUpShown = false;
  const char* builtUpCaption = "ZHS";
  // The SJC and BJC columns show two decimals instead of none.
  bool twoDecimalUnitPrices = false;
  // The three pairs of other-structure panels: value sheets, price-influence sheets, units.
  bool valueStructuresShown = true;
  bool priceInfluencesShown = true;
  bool unitsShown = true;
  // "NNTH" column and legend of the value sheets.
  bool raisesValueShown = false;
  // The unit-price panel, its manual price and its preset prices of the land kinds.
  bool unitPricePanelShown = true;
  bool manualPriceShown = true;
  bool presetPricesShown = true;
  // The future state's panels and copy buttons, and the captions of the current ones.
  bool futureStateShown = true;
  const char* valueCaption = nullptr;
  const char* unitsCaption = nullptr;
  // The price columns of the parcel sheet.
  bool currentPricesShown = false;
  bool futurePricesShown = false;
};

// The setup of the frame. withParts: the property is of type 83 or 85 and
// "Titulni strana.Druh casti" is not 0, which makes the land of units priced for this setup.
LandFrameSetup SetUpLandFrame(const AppraisalCodes& codes, const TBankLandRules& rules, bool withParts);

// Type 83 or 85 with a part: the land lines of a building that belongs to the parcel are
// parts of the building.
bool IsPropertyWithParts(std::int16_t propertyType, std::uint32_t partKind);
