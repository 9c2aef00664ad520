#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;

// How the protocol editor shapes itself, without the window: what the window shows when it is
// made, and what SetupInterface decides for the appraisal's methodology and property type. The
// window applies the answers to its panels and fields; the record items the set-up decides are
// written here.

// When the window is made: a standalone protocol ("Druh odhadu" 2 or 3) shows the type choice
// (KXPanel1), the main building's choice (KXPanel51) and both price switches, and its budget and
// future prices (KXDoubleEdit001, 002, 008, 010) are editable.
struct ProtocolEditorCreation {
  bool standalone;
  std::vector<const char*> shownPanels;
  std::vector<const char*> editableFields;
  std::vector<const char*> readOnlyFields;
  std::vector<const char*> shownSwitches;
};
ProtocolEditorCreation ProtocolEditorCreationOf(std::uint8_t appraisalKind);

struct ProtocolEditorSetup {
  std::uint32_t methodologyGroup = 0;
  // Step 2: the prices without VAT (KXPanel59) for property group 17 only.
  bool pricesWithoutVatShown = false;
  // Step 3: the land price (KXPanel65).
  bool landPriceShown = false;
  // Step 4: the functional-unit identification frame is prepared on "IdentXML".
  bool functionalUnitIdentification = false;
  // Step 5: the allowed types; the choice (KXPanel1) hides when only one is allowed.
  std::vector<std::uint8_t> allowedTypes;
  bool typeChoiceShown = true;
  // Step 6: the send button's caption and the order panel (PanelObjednavka).
  const char* sendCaption = nullptr;
  bool orderPanelShown = false;
  // Step 7: the supervision panel (KXPanel52) below the prices.
  bool supervisionShown = false;
  // Step 8: the labels with the document type's value term.
  AnsiString landPriceLabel, propertyPriceLabel, buildingPriceLabel, pricesHeading, priceWithoutVatLabel;
  // Step 9: the panels at the top of the first page, in order, and the order identifier's row.
  std::vector<const char*> topPanels;
  bool workflowShown = false;
  const char* workflowLabel = nullptr;
  // Step 10: the send button.
  bool sendButtonShown = true;
  // Step 11: the price of the report (KXPanel76) and the monitoring contract (KXPanel41).
  bool reportPriceShown = false;
  bool monitoringContractShown = true;
  // Step 12: methodologies 31 and 32.
  bool mortgageSecurityShown = false;  // KXPanel15
  bool photosShown = true;              // KXPanel16
  const char* occupancyLabel = "Souhlas s užíváním (kolaudace):"_cp;
  bool reducedConstructionQuestions = false;  // KXPanel32, three questions hidden, KXPanel61 cut
  bool utilitiesApprovalShown = false;        // KXPanel92
  bool realisationMode = false;
  // Step 13.
  bool identificationSwitchShown = true;  // KXPanel78
  bool unitPledgeQuestionShown = false;   // KXPanel62
  // Step 17: "Stanovit aktuální cenu pozemku manuálně" (KXCheckBox5).
  bool manualLandPriceSwitchShown = true;
  // Step 18: the demolition (KXPanel86) and other buildings (KXPanel79) panels.
  bool demolitionShown = true;
  bool otherBuildingsShown = true;
  // Step 19: the combined sources' power row.
  bool sourcePowerShown = true;
};

// SetupInterface for the methodology code and property type: the window's layout, and in the
// record the type when only one is allowed, "Obvykla cena stavby B", "BH Cislo smlouvy P",
// "IsBouraciPrace" and "IsOstatniStavby". root is the appraisal's root record.
ProtocolEditorSetup SetupProtocolEditor(TKXDataObject& protocol, TKXDataObject& root, std::int16_t methodology,
                                        std::int16_t propertyType);
