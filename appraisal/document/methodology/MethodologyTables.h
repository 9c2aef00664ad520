#pragma once

#include <cstdint>

class TKXDataObject;

// What varies from bank to bank hangs on the appraisal's methodology code ("Titulni
// strana.Metodika"). The methodologies of one bank or banking group share a group, the code
// divided by 10; each table below has rows for groups and for the few methodologies that differ
// from their group, and ends with a default row.
//
// Every lookup takes the code as a signed 16-bit value and never answers null: a row of the
// exact code, else the row of the code's group, else the table's default row. Flags are 0 or 1.
// Texts are code page 1250; a missing text is null.

// The code divided by 10, remainder dropped. The code is sign-extended and divided as an
// unsigned 32-bit number, so a negative code has a group that no table lists.
std::uint32_t MethodologyGroup(std::int16_t code);

// How the appraisal is sent, and which sections of the appraisal window the methodology shows.
struct MethodologySendRow {
  std::int16_t code;
  // The agricultural and forest land of property types 161 and 165 is recapitulated from the
  // land methods, and type 161 shows "Ocenění pozemků" in place of "Pozemky".
  std::uint8_t landMethods;
  // The section "Identifikace nemovité věci" is shown.
  std::uint8_t identificationSection;
  // The title-deed lists of the current and the future state may differ.
  std::uint8_t deedListsPerState;
  // The market-rent analysis is offered.
  std::uint8_t rentAnalysis;
  // The title page shows its panel for commercial property types.
  std::uint8_t commercialPanel;
  // Changing the subject of the valuation offers to clear the appraisal's data.
  std::uint8_t clearOnSubjectChange;
  // The cost assessment ("Posouzeni nakladu") takes part.
  std::uint8_t costAssessment;
  std::uint8_t flag8;
  std::uint8_t flag9;
  std::uint8_t flag10;
  // Captions of the main window's commands SendReview and SendProtokol.
  const char* estimateCommand;
  const char* protocolCommand;
  std::uint8_t flag11;
};

// The inspection protocols: the kinds the protocol editor offers for "Typ protokolu".
struct MethodologyProtocolRow {
  std::int16_t code;
  std::uint8_t flag1;
  std::uint8_t flag2;
  std::uint8_t flag3;
  std::uint8_t flag4;
  const char* kinds[4];
  const char* sendCommand;
};

// The panels of the title page.
struct MethodologyTitleRow {
  std::int16_t code;
  std::uint8_t flag1;
  std::uint8_t flag2;
  std::uint8_t flag3;
  std::uint8_t flag4;
  std::uint8_t flag5;
  std::uint8_t flag6;
  std::uint8_t flag7;
  std::uint8_t flag8;
};

// The checks and forms of the title-deed identification.
struct MethodologyIdentRow {
  std::int16_t code;
  std::uint8_t flag1;
  // An owner of ownership kind 0 needs an identification or birth number.
  std::uint8_t ownerNumberRequired;
  // Read by the identification editor together with "LV mode".
  std::uint8_t flag3;
  // The ownership shares are validated.
  std::uint8_t sharesValidated;
  // The manually entered buildings, parcels and units are collected before a validation.
  std::uint8_t collectsManualItems;
  std::uint8_t flag6;
};

// The findings on the property.
struct MethodologyFindingsRow {
  std::int16_t code;
  // The lease switch "Nemovitost pronajata" must be answered.
  std::uint8_t leaseAsked;
  std::uint8_t flag2;
  std::uint8_t flag3;
  // Every access parcel must be validated.
  std::uint8_t accessParcelsValidated;
  std::uint8_t flag5;
  std::uint8_t flag6;
};

// The risks.
struct MethodologyRiskSectionRow {
  std::int16_t code;
  std::uint8_t flag1;
  std::uint8_t flag2;
  // The flood zone must be answered with a value of 2 or more.
  std::uint8_t floodZoneAsked;
  std::uint8_t flag4;
};

// The headings of the recapitulation's comments.
enum MethodologyCommentHeading : std::uint8_t {
  chCollateralSuitability = 1,  // "IsKomentarNadpisVhodnostZastavy"
  chConditionsEditor = 2,       // "IsPodminkyVhodnostiEditor", with the standard heading
  chStandard = 3,               // "IsKomentarNadpisStandard"
  chSpecialAssumptions = 4,     // "IsKomentarNadpisZvlastniPredpoklady"
};

// The value recapitulation and its report.
struct MethodologyRecapitulationRow {
  std::int16_t code;
  // "IsCenoveUkazatele", for property groups 1 to 4 only.
  std::uint8_t priceIndicators;
  // "IsKupniCena".
  std::uint8_t purchasePrice;
  // A MethodologyCommentHeading.
  std::uint8_t commentHeading;
  // "IsPozitivaNegativa".
  std::uint8_t strengthsWeaknesses;
  // "IsVariantyCeny".
  std::uint8_t priceVariants;
  std::uint8_t flag6;
  std::uint8_t flag7;
  // "IsCenyVEuro".
  std::uint8_t pricesInEuro;
  // Upper limit of the percentage field of the building-right panel.
  double limit;
  std::uint32_t lastValue;
};

const MethodologySendRow* MethodologySendInfo(std::int16_t code);
const MethodologyProtocolRow* MethodologyProtocolInfo(std::int16_t code);
const MethodologyTitleRow* MethodologyTitleFlags(std::int16_t code);
const MethodologyIdentRow* MethodologyIdentFlags(std::int16_t code);
const MethodologyFindingsRow* MethodologyFindingsFlags(std::int16_t code);
const MethodologyRiskSectionRow* MethodologyRiskSectionFlags(std::int16_t code);
const MethodologyRecapitulationRow* MethodologyRecapitulationFlags(std::int16_t code);

// Whether the property is identified through title-deed lists of the current and the future
// state: the row (which may be null) has deedListsPerState set and the appraisal's
// identification was made by the present program ("Listy vlastnictvi.Identifikace mode" 2).
// root is the appraisal's root record.
bool UsesLvIdentificationMode(const MethodologySendRow* row, TKXDataObject& root);
