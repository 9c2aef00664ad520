#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cstdint>

class TKXDataObject;

// What a bank's methodology switches on in the appraisal's sections, methods and commands, one
// set for each part of the appraisal. A bank states a set for all the codes of its group
// (TBankDescription) and, where one of its codes differs, that code's own set
// (TBankMethodology). The defaults are what a code no registered bank answers for gets. Texts
// are code page 1250.

// How the appraisal is sent, and which sections of the appraisal window the methodology shows.
struct TBankSending {
  // The agricultural and forest land of property types 161 and 165 is recapitulated from the
  // land methods, and type 161 shows "Ocenění pozemků" in place of "Pozemky".
  bool landMethods = false;
  // The section "Identifikace nemovité věci" is shown.
  bool identificationSection = true;
  // The title-deed lists of the current and the future state may differ.
  bool deedListsPerState = false;
  // The market-rent analysis is offered.
  bool rentAnalysis = true;
  // The title page shows its panel for commercial property types.
  bool commercialPanel = false;
  // Changing the subject of the valuation offers to clear the appraisal's data.
  bool clearOnSubjectChange = false;
  // The cost assessment ("Posouzeni nakladu") takes part.
  bool costAssessment = true;
  // Captions of the main window's commands SendReview and SendProtokol.
  const char* estimateCommand = "Odeslat odhad e-mailem";
  const char* protocolCommand = "Odeslat protokol e-mailem";
};

// The inspection protocols.
struct TBankProtocols {
  // The bank takes inspection protocols: the title page's offer lets its methodologies be chosen.
  bool taken = true;
  // The protocol editor shows the order's panels.
  bool orderPanel = false;
  // The kinds the protocol editor offers for "Typ protokolu", by number from 1; null: not offered.
  std::array<const char*, 4> kinds = {"Protokol o stavu výstavby"_cp, "Protokol o stavu výstavby"_cp, nullptr,
                                      "Protokol u pojistné události"_cp};
  // The caption of the protocol editor's send command.
  const char* sendCommand = "Odeslat protokol e-mailem";
};

// The protocol kinds of the banks that take the construction's state protocol alone.
inline constexpr std::array<const char*, 4> kStateProtocolOnly = {"Protokol o stavu výstavby"_cp};

// The rows of the title page.
struct TBankTitlePanels {
  // The client's address.
  bool address = false;
  // The name of the valued property.
  bool name = true;
  // The takeover of the appraisal.
  bool takeover = true;
  // The appraiser's number with the bank.
  bool appraiserNumber = true;
  // Who attended the inspection.
  bool inPresenceOf = false;
  // The number of copies.
  bool count = false;
};

// The checks and forms of the title-deed identification.
struct TBankIdentification {
  // One title deed may not hold both properties verified in the cadastre and unrecorded ones.
  bool recordedWithUnrecordedChecked = false;
  // An owner of ownership kind 0 needs an identification or birth number.
  bool ownerNumberRequired = false;
  // Units may stand on one deed (the identification editor's "LV mode").
  bool singleDeedForUnits = true;
  // The ownership shares are validated.
  bool sharesValidated = false;
  // The manually entered buildings, parcels and units are collected before a validation.
  bool collectsManualItems = false;
};

// The findings on the property.
struct TBankFindings {
  // The lease switch "Nemovitost pronajata" must be answered.
  bool leaseAsked = true;
  // The findings name the pledge exactly as the cadastre lists it ("IsKatastralniSpecifikace").
  bool cadastralDetails = false;
  // The analysis of the valuation's approach ("IsAnalyzaOceneni").
  bool valuationApproach = false;
  // Every access parcel must be validated.
  bool accessParcelsValidated = false;
  // The overall description ("IsCelkovyPopis").
  bool description = true;
};

// The risks.
struct TBankRiskSection {
  // The risks' rating panel ("IsRatingRizika").
  bool rating = true;
  // The flood zone must be answered with a value of 2 or more.
  bool floodZoneAsked = true;
};

// The headings of the recapitulation's comments.
enum MethodologyCommentHeading : std::uint8_t {
  chCollateralSuitability = 1,  // "IsKomentarNadpisVhodnostZastavy"
  chConditionsEditor = 2,       // "IsPodminkyVhodnostiEditor", with the standard heading
  chStandard = 3,               // "IsKomentarNadpisStandard"
  chSpecialAssumptions = 4,     // "IsKomentarNadpisZvlastniPredpoklady"
};

// The value recapitulation and its report.
struct TBankRecapitulation {
  // "IsCenoveUkazatele", for property groups 1 to 4 only.
  bool priceIndicators = true;
  // "IsKupniCena".
  bool purchasePrice = true;
  MethodologyCommentHeading commentHeading = chConditionsEditor;
  // "IsPozitivaNegativa".
  bool strengthsWeaknesses = true;
  // "IsVariantyCeny".
  bool priceVariants = false;
  // The panel of the bank's internal message.
  bool internalMessage = false;
  // "IsPrintKoncese".
  bool concession = true;
  // "IsCenyVEuro".
  bool pricesInEuro = false;
  // Upper limit of the percentage field of the building-right panel.
  double maxRiskRate = 20.0;
  // The building-right panel's least number of years.
  std::uint32_t minRightYears = 0;
};

// The forms of the value term that stand for the markers "<oc>", "<OC>", "<OCS>", "<ocou>",
// "<oclé>" and "<ocych>" (ValueTermMarkers.h).
struct TBankValueTerms {
  std::array<const char*, 6> forms = {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC",
                                      "obvyklou cenu",    "obvyklé ceny"_cp, "obvyklých cen"_cp};
};

// Which parts of the market comparison the methodology switches on.
struct TBankComparison {
  // The comparison frame shows its header panels (for units also the unit panel).
  bool headerPanels = false;
  // Coefficient mode: the definitions are coefficients and their product is "KC".
  bool coefficientMode = true;
  // Factor mode, where coefficient mode is off: the definitions are factors and their total
  // is "Kzc".
  bool factorMode = false;
  // The user may add coefficient definitions.
  bool userDefinitions = true;
  // The energy-performance coefficient is mandatory.
  bool energyCoefficient = false;
  // The physical-risks coefficient is mandatory.
  bool physicalRisksCoefficient = false;
  // The comparison by floor area is offered.
  bool byFloorArea = true;
  // The comparison by built-up volume is offered.
  bool byBuiltUpVolume = false;
  // The direct comparison is offered.
  bool directComparison = false;
  // The verbal comparison is offered.
  bool verbalComparison = false;
  // The verbal comparison is offered for units.
  bool verbalComparisonOfUnits = false;
  // The variation coefficients are shown.
  bool variationCoefficients = true;
  // The unit price is entered by hand.
  bool manualUnitPrice = false;
  // The lowest and highest prices are reported and the unit price is taken from the value.
  bool minMaxPrices = true;
};

// Which parts of the land valuation the methodology switches on.
struct TBankLandRules {
  // The land comparison is computed and the land frame shows its comparison panel.
  bool landComparison = true;
  // The land frame shows its methodology control.
  bool landControl = true;
  // Land valued together with a unit carries a price, and the appraisal check asks for the
  // unit price of each of its parcels.
  bool unitLandPriced = false;
  // Land of a finished building carries a current-state price.
  bool currentLandPrice = true;
  // Only other structures marked "NNTH" count towards the land's reproduction totals.
  bool markedStructuresOnly = false;
  // The land frame widens its parcel sheet.
  bool widerParcelSheet = false;
  // Built-up parcels are priced at 80 %.
  bool builtUpDiscount = false;
};

// How the cost method works.
struct TBankCostMethod {
  // The user may enter the readiness of an unfinished building instead of computing it.
  bool manualReadiness = true;
  // The price is the unit price times the built-up area of the floors.
  bool pricePerFloorArea = false;
  // That price is reduced by the deduction for lost costs.
  bool lostCostDeduction = false;
  // The result's "IsVP" for buildings and units.
  bool variantFlag = false;
};

// Whether the bank takes the attachments through its e-filing office, and the attachment page's
// send button.
struct TBankFiling {
  // The page offers marking a group as an annex filed to the office, and the appraisal check
  // demands the energy-certificate attachment.
  bool filing = false;
  // The page shows its send button with the caption; otherwise it hides the button.
  bool sendButton = false;
  const char* caption = "";
};

// The sets of the methodology code: the code's own where its entry states one, else its
// group's first registered bank's, else the defaults. Never null; the code is taken as a signed
// 16-bit value.
const TBankSending* MethodologySendInfo(std::int16_t code);
const TBankProtocols* MethodologyProtocolInfo(std::int16_t code);
const TBankTitlePanels* MethodologyTitleFlags(std::int16_t code);
const TBankIdentification* MethodologyIdentFlags(std::int16_t code);
const TBankFindings* MethodologyFindingsFlags(std::int16_t code);
const TBankRiskSection* MethodologyRiskSectionFlags(std::int16_t code);
// Whether the flood-zone mark answers the question under the methodology: a value of 2 or more
// where the methodology asks the zone (1 says it was not assessed), any value chosen elsewhere.
bool FloodZoneAnswered(std::int16_t code, std::uint8_t mark);
const TBankRecapitulation* MethodologyRecapitulationFlags(std::int16_t code);
const TBankValueTerms* MethodologyValueTerms(std::int16_t code);
const TBankComparison* FindComparisonRules(std::int16_t code);
const TBankLandRules* FindMethodologyRules(std::int16_t code);
const TBankCostMethod* CostMethodSettings(std::int16_t code);
const TBankFiling* MethodologyFilingInfo(std::int16_t code);

// Whether the inspection protocols of the group's first registered bank are taken (the defaults'
// when no bank registers the group).
bool GroupTakesProtocols(std::uint32_t group);

// Whether the property is identified through title-deed lists of the current and the future
// state: the set (which may be null) has deedListsPerState and the appraisal's identification
// was made by the present program ("Listy vlastnictvi.Identifikace mode" 2). root is the
// appraisal's root record.
bool UsesLvIdentificationMode(const TBankSending* sending, TKXDataObject& root);

// Whether the land valued together with a unit carries a price in this appraisal: its
// methodology's rule says so, or the property is a set of units (type 83 or 85) that the
// title page divides into parts ("Titulni strana.Druh casti" not 0). "root" is the appraisal's
// root record.
bool LandOfUnitsPriced(TKXDataObject& root);
