/*
 * Decides what the protocol editor shows, as plain structures that the window applies. One
 * function answers for the moment the window is made, from the appraisal kind alone; the other
 * works from the methodology, the property type and the appraisal's root record. The latter
 * derives its codes once and passes them with one set-up structure through helpers, which change
 * only what differs from the structure's defaults. On the way it also writes items into the
 * protocol, and some steps depend on values set by earlier ones.
 */
#include "services/protocols/editor/ProtocolEditorLayout.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/editor/ProtocolEditorRules.h"
#include "services/protocols/editor/ProtocolTypes.h"

#include <cmath>

namespace {

// Zero counts as filled; only NaN stands for a missing amount.
bool IsFilledValue(double value) { return !is_NaN(value); }

// The codes the set-up steps decide on, derived once so that all the helpers judge by the same
// values.
struct SetupCodes {
  std::int16_t methodology;
  std::uint32_t group;
  std::uint16_t subject;
  std::uint32_t propertyGroup;
  std::uint8_t buildingClass;
  std::uint8_t documentType;
  std::uint8_t appraisalKind;
};

// The texts carry markers such as <OC> and <oc>, which are replaced here by the value term of the
// document type. A new label with a marker has to go through the same call.
void SetValueTermLabels(ProtocolEditorSetup& setup, std::uint8_t documentType) {
  auto term = [documentType](const char* text) { return ReplaceValueTermMarkersForDocument(text, documentType); };
  setup.landPriceLabel = term("<OC> pozemku:");
  setup.propertyPriceLabel = term("Aktuální <oc> nemovité věci:"_cp);
  setup.buildingPriceLabel = term("<OC> hlavní stavby:"_cp);
  setup.pricesHeading = term("Aktualizace <oclé>"_cp);
  setup.priceWithoutVatLabel = term("Aktuální <oc> nemovité věci (bez DPH):"_cp);
}

void SetMortgageBankPanels(ProtocolEditorSetup& setup, const SetupCodes& codes) {
  // Other banks leave here with a single panel; the workflow row stays hidden and its label null.
  if (!BankHasTrait(TBankTrait::MortgageBankPanels, codes.methodology)) {
    setup.topPanels = {"KXPanel20"};
    return;
  }
  setup.topPanels = BankHasTrait(TBankTrait::WithoutOrderPanel, codes.methodology)
                        ? std::vector<const char*>{"KXPanel20"}
                        : std::vector<const char*>{"KXPanel55", "KXPanel20"};
  setup.workflowShown = BankHasTrait(TBankTrait::OrderIdentifier, codes.methodology);
  setup.workflowLabel = "Identifikátor zakázky:"_cp;
  // Must follow the trait's answer, because kind 0 overrides it. With the order identifier trait,
  // kind 0 shows "Hash ID Workflow:" and kind 2 "Identifikátor zakázky:"; without the trait, kind
  // 2 has the row hidden although its label is set.
  if (codes.appraisalKind == 0) {
    setup.workflowShown = true;
    setup.workflowLabel = "Hash ID Workflow:";
  }
}

void SetSecurityForm(ProtocolEditorSetup& setup, const SetupCodes& codes) {
  // Without the trait the defaults stand, so photos stay shown and the occupancy label keeps its
  // usual wording.
  if (!BankHasTrait(TBankTrait::SecurityForm, codes.methodology)) return;
  setup.mortgageSecurityShown = true;
  setup.photosShown = false;
  setup.occupancyLabel = "Stavba je řádně evidovaná v KN"_cp;
  setup.reducedConstructionQuestions = true;
  setup.utilitiesApprovalShown = true;
  setup.realisationMode = codes.buildingClass == 3;
}

void SetBuildingPanels(ProtocolEditorSetup& setup, TKXDataObject& protocol, TKXDataObject& root,
                       const TBankSending* sendRow) {
  // Both flags are set first and cleared below together with their panels. That keeps record and
  // window in step and replaces a false left from an earlier set-up.
  protocol.SetBool("IsBouraciPrace", true);
  protocol.SetBool("IsOstatniStavby", true);
  if (root.GetByte("Posouzeni nakladu.Typ bourani") == 0 || !sendRow->costAssessment) {
    setup.demolitionShown = false;
    protocol.SetBool("IsBouraciPrace", false);
  }
  TKXList* others = protocol.GetList("Ostatni stavby");
  // The comparison is negated so that a NaN cost also hides the panel, as a plain "less than
  // 0.005" would not. Costs of 0 or 0.004 hide it; 0.01 and -0.01 do not, provided the list has
  // entries and the bank sends a cost assessment.
  if (!others || others->GetCount() == 0 || !(std::fabs(protocol.GetDouble("RC ostatni")) >= 0.005) ||
      !sendRow->costAssessment) {
    setup.otherBuildingsShown = false;
    protocol.SetBool("IsOstatniStavby", false);
  }
}

}  // namespace

ProtocolEditorCreation ProtocolEditorCreationOf(std::uint8_t appraisalKind) {
  ProtocolEditorCreation creation{appraisalKind == 2 || appraisalKind == 3, {}, {}, {}, {}};
  // For other kinds all four lists stay empty, so no panel, field or switch is named for a change.
  if (!creation.standalone) return creation;
  creation.shownPanels = {"KXPanel1", "KXPanel51"};
  creation.editableFields = {"KXDoubleEdit001", "KXDoubleEdit002", "KXDoubleEdit008", "KXDoubleEdit010"};
  creation.readOnlyFields = {"KXDoubleEdit005", "KXDoubleEdit009", "KXDoubleEdit006"};
  creation.shownSwitches = {"KXCheckBox3", "KXCheckBox5"};
  return creation;
}

ProtocolEditorSetup SetupProtocolEditor(TKXDataObject& protocol, TKXDataObject& root, std::int16_t methodology,
                                        std::int16_t propertyType) {
  // The values are matched to the members by position. The document type and the appraisal kind
  // are both bytes, so swapping them would compile without a warning; keep the order of the
  // structure.
  const SetupCodes codes{methodology,
                         MethodologyGroup(methodology),
                         PropertySubjectCode(propertyType),
                         PropertyTypeGroup(propertyType),
                         BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")),
                         root.GetByte("Titulni strana.Typ dokumentu"),
                         root.GetByte("Druh odhadu")};
  const TBankSending* sendRow = MethodologySendInfo(methodology);
  const TBankProtocols* protocolRow = MethodologyProtocolInfo(methodology);
  ProtocolEditorSetup setup;
  setup.methodologyGroup = codes.group;
  setup.pricesWithoutVatShown = codes.propertyGroup == 17;
  // The land price hides only when all three fail: the subject is a unit, the property group is
  // not 8 and the methodology does not price land for units.
  setup.landPriceShown = codes.subject != psUnit || codes.propertyGroup == 8 ||
                         FindMethodologyRules(methodology)->unitLandPriced != 0;
  setup.functionalUnitIdentification = UsesLvIdentificationMode(sendRow, root);
  setup.allowedTypes = ProtocolAllowedTypes(methodology);
  // With the choice hidden the user cannot pick the type, so the only allowed one is written to
  // the record. This has to precede the report price step, which reads "Typ protokolu" back. With
  // several types the record's own stays.
  if (setup.allowedTypes.size() == 1) {
    setup.typeChoiceShown = false;
    protocol.SetByte("Typ protokolu", setup.allowedTypes.front());
  }
  setup.sendCaption = protocolRow->sendCommand;
  setup.orderPanelShown = protocolRow->orderPanel;
  setup.supervisionShown =
      BankHasTrait(TBankTrait::InternalSupervision, codes.methodology) && codes.appraisalKind == 0;
  SetValueTermLabels(setup, codes.documentType);
  SetMortgageBankPanels(setup, codes);
  // Needs the caption taken from the bank's protocol row above: a null caption hides the button
  // even for a bank that is not marked as not sent.
  setup.sendButtonShown = !BankHasTrait(TBankTrait::NotSent, codes.methodology) && setup.sendCaption != nullptr;
  setup.reportPriceShown =
      BankHasTrait(TBankTrait::InsuranceReportPrice, codes.methodology) && protocol.GetByte("Typ protokolu") == 4;
  setup.monitoringContractShown = !BankHasTrait(TBankTrait::NoMonitoringContract, codes.methodology);
  SetSecurityForm(setup, codes);
  setup.unitPledgeQuestionShown = codes.subject == psUnit;

  // The building is the future price less the land: 5,000,000 less 1,200,000 gives 3,800,000. A
  // land price above the total gives 0, not a negative price. NaN is tested separately because it
  // is not below zero and would otherwise reach the record.
  double futureBuilding = protocol.GetDouble("Obvykla cena B") - protocol.GetDouble("Obvykla cena pozemku B");
  protocol.SetDouble("Obvykla cena stavby B", is_NaN(futureBuilding) || futureBuilding < 0.0 ? 0.0 : futureBuilding);
  // The characters are replaced in a local copy, so the appraisal keeps the contract number as
  // entered.
  AnsiString contract = root.GetString("Titulni strana.BH Cislo smlouvy");
  SanitizeFileNameChars(contract);
  protocol.SetString("BH Cislo smlouvy P", contract);

  const double landNow = root.GetDouble("Rekapitulace.Vecna poz SS");
  const double landFuture = root.GetDouble("Rekapitulace.Vecna poz BS");
  // The switch shows when the land is worth less now than in future, such as 900,000 against
  // 1,000,000; equal values hide it. If either is missing, the default (shown) stands.
  if (IsFilledValue(landNow) && IsFilledValue(landFuture)) setup.manualLandPriceSwitchShown = landNow < landFuture;
  // Must come after the comparison, because for kinds 2 and 3 the switch shows whatever the two
  // values are.
  if (codes.appraisalKind == 2 || codes.appraisalKind == 3) setup.manualLandPriceSwitchShown = true;
  SetBuildingPanels(setup, protocol, root, sendRow);
  setup.sourcePowerShown = SourcePowerRowShown(codes.group, codes.propertyGroup);
  return setup;
}
