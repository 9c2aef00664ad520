#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

class TKXDataObject;

// Which parts of the cost assessment's page are shown and editable. The page is one column of
// panels in a fixed order; hidden panels take no room, so visibility is all the layout needs.
// The functions read the assessment ("Posouzeni nakladu") and write the few values that a
// layout settles (the demolition of the simplified types, the completion of a new building).

// The page as the appraisal sets it up, before any way of giving the costs is chosen.
struct CostAssessmentPageSetup {
  // Class 2 and 3 name the works; empty keeps the designed captions (class 1).
  AnsiString clientHeading, appraiserHeading, clientCompletion, mainBuilding, otherStructures, appraiserTotal,
      wayOfWorks;
  // The appraiser's note in red for a development project or a hall in the detailed assessment.
  AnsiString redNote;
  bool helpButtons = true;
  bool buildingsPanel = false;
  bool largeChangePanel = false;
  bool greenPanel = false;
};
CostAssessmentPageSetup CostAssessmentSetup(std::uint32_t propertyGroup, std::uint16_t propertySubject,
                                            std::uint16_t propertyKind, std::uint8_t buildingClass,
                                            std::uint32_t methodologyGroup, bool hasUnitOverview);

// The client's costs for the construction type t (the stored "Typ konstrukce").
struct ClientCostLayout {
  bool demolitionPanel = false;
  bool clientDemolition = false;
  bool clientDemolitionNet = false;
  bool clientDemolitionEditable = true;
  bool linesPanel = false;
  bool completionColumn = false;
  bool netPriceColumn = false;
  bool priceEditable = true;
  bool allowCompletionCheck = false;
  bool clientTotal = false;
  bool clientTotalEditable = false;
  bool completionPercent = false;
  bool clientCompletion = false;
  bool clientCompletionEditable = false;
  bool clientCompletionCheck = false;
  bool greenPanel = false;
};
// Nothing for types 7 to 255, which change nothing.
std::optional<ClientCostLayout> ClientCostPanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass,
                                                 std::uint32_t methodologyGroup);

// The appraiser's part and the VAT rate for the type (the rate is set for type 6).
struct EstimatePartLayout {
  bool appraiserPart = false;
  bool vatPanel = false;
};
EstimatePartLayout EstimateParts(TKXDataObject& assessment, std::uint8_t t);

// The appraiser's estimate.
struct EstimateLayout {
  bool totalEditable = false;
  bool completionEditable = false;
  // The completion's caption, "Kč", check box and "NR odhadce"; unset: left as they are.
  std::optional<bool> completion;
  std::optional<bool> demolitionPrice;
};
EstimateLayout EstimatePanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass);

// The recommendation.
struct RecommendationLayout {
  bool wayEditable = false;
  bool selfHelp = false;
  bool headings = false;
  bool table = false;
  bool relevanceEditable = false;
  bool relevanceCheck = false;
  bool completionColumn = false;
  bool recommendedEditable = false;
};
RecommendationLayout RecommendationPanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass);
