/*
 * Describes the RB bank to the rest of the program as one constant TBank, made up almost wholly of
 * tables. The tables carry the title page presets, the methodologies 31 and 32, the deliveries,
 * report functions, traits, property types and dialog options, and RbBank joins them into the
 * description together with the check, the XML writer and the class registration. The methodology
 * codes tie the tables together: a delivery or trait row names the code it belongs to, so a
 * changed code has to be changed in each of them.
 */
#include "services/banks/rb/RbBank.h"

#include <cstring>

#include "services/banks/rb/RbDataClasses.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/rb/RbAppraisalCheck.h"
#include "services/banks/rb/RbDeliveries.h"
#include "services/banks/rb/RbEnergyCertificateXml.h"
#include "services/banks/rb/RbMailboxes.h"
#include "services/banks/rb/RbSupervision.h"
#include "services/banks/rb/RbTitlePage.h"

namespace {

// Both methodology rows take their group caption from this constant, so the two captions cannot
// drift apart.
constexpr const char* kRbGroup = "Skupina Raiffeisen bank";

// The title page data of methodology 31. Its row holds the address of this constant, not a copy,
// as the row of 32 does with the next one.
constexpr TitleBankPreset kRbPreset{"Raiffeisenbank a.s.", "Hvězdova"_cp, "1716", "2b", "Praha 4", "140 78", "49240901",
                                    "CZ49240901"};
constexpr TitleBankPreset kRstsPreset{"Raiffeisen stavební spořitelna a.s."_cp,
                                      "Koněvova"_cp,
                                      "2747",
                                      "99",
                                      "Praha 3",
                                      "180 00",
                                      "49241257",
                                      "CZ49241257"};

// Accepts a null or empty number and any text of up to 14 bytes: 14 pass, 15 fail. The message is
// written only on failure and is otherwise left as the caller had it.
bool CheckRstsAppraisalNumber(const char* text, TKXString& message) {
  if (!text || std::strlen(text) <= 14) return true;
  message = "Číslo odhadu může být maximálně 14 znaků dlouhé."_cp;
  return false;
}

// The rows differ in more than names: only 31 sets the recapitulation without investments, and
// only 32 limits the length of the appraisal number. What a row leaves out keeps the default of
// TBankMethodology.
constexpr TBankMethodology kRbBankMethodologies[] = {
    {.code = 31,
     .name = "Raiffeisen bank",
     .groupCaption = kRbGroup,
     .offerName = "Raiffeisen bank",
     .title = {.logo = "RB-TRANS.png",
               .bankFields = TitleBankFields::BranchAndOrderingParty,
               .bankButton = true,
               .xmlInput = true,
               .preset = &kRbPreset},
     .riskBit = 8,
     .templateFlags = {"IsRB"},
     .recapitulationWithoutInvestments = true},
    {.code = 32,
     .name = "Raiffeisen stavební spořitelna"_cp,
     .groupCaption = kRbGroup,
     .offerName = "Raiffeisen stavební spořitelna"_cp,
     .title = {.logo = "RSTS-TRANS.png",
               .bankFields = TitleBankFields::BranchAndOrderingParty,
               .bankButton = true,
               .xmlInput = true,
               .preset = &kRstsPreset,
               .appraisalNumberCheck = CheckRstsAppraisalNumber},
     .riskBit = 13,
     .templateFlags = {"IsRSTS"}},
};

// A row fills one of two handler columns: the first for a handler that takes the appraisal alone,
// the second for one that also takes a protocol. The sending rows carry 0 because their handlers
// read the methodology from the appraisal themselves, while the XML output has one row for each
// code.
constexpr TBankDelivery kRbBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendRbAppraisal", SendRbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 31, "ExportRbXml", ExportRbXml, nullptr},
    {TBankCommand::XmlOutput, 32, "ExportRstsXml", ExportRstsXml, nullptr},
    {TBankCommand::SendProtocol, 0, "SendRbProtocol", nullptr, SendRbProtocol},
};

constexpr TBankReportFunction kRbBankReportFunctions[] = {
    {"TitulniRB", RbTitleReportData},
    {"SupervizeRB", RbSupervisionReportData},
};

// A row holds at most one methodology code, so SecurityForm needs two rows to name both 31 and 32.
// Rows without a code leave it at the default of TBankTraitRow.
constexpr TBankTraitRow kRbTraits[] = {
    {TBankTrait::OwnHeatingList},
    {TBankTrait::RecapitulationKeepsComparison},
    {TBankTrait::SecurityForm, 31},
    {TBankTrait::SecurityForm, 32},
    {TBankTrait::CompletionWithoutOtherBuildings, 31},
    {TBankTrait::FixedPageMargins, 31},
    {TBankTrait::ChangesWithoutReason},
    {TBankTrait::OldCertificatesAccepted},
    {TBankTrait::ConstructionRegimeRequired, 32},
};

// A range includes both of its ends: a single code is written twice, as in {22, 22}, and {161,
// 165} covers the five codes 161 to 165. The ten ranges hold 17 codes together.
constexpr TPropertyTypeRange kRbLeftOut[] = {{22, 22},   {37, 37},   {73, 74},   {82, 82},   {85, 85},
                                            {123, 123}, {161, 165}, {171, 172}, {181, 182}, {191, 191}};
constexpr TBankPropertyTypes kRbPropertyTypes{.codes = kRbLeftOut};

// The numbers 7 and 8 are keys of their own and not the methodology codes 31 and 32.
constexpr TBankSaveFolder kRbSaveFolders[] = {{7, "Raiffeisen bank"}, {8, "Raiffeisen stavební spořitelna"_cp}};

constexpr TBankOptions kRbOptions{.key = "RB",
                                  .savedRank = 5,
                                  .panelName = "RBPanel",
                                  .pageRank = 5,
                                  .caption = "Skupina Raiffeisen bank",
                                  .numberEdit = "KXStringEdit4",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .signature = "KXImage1",
                                  .saveFolders = kRbSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kRbFlagPlaces[] = {{"IsRBGroup", 10}, {"IsRB", 11}, {"IsRSTS", 12}};

}  // namespace

// The bank is built at the first call and lives until the program ends, so callers may keep the
// reference. Later calls return the same object.
const TBank& RbBank() {
  // The initializer stores the address of the object it is still building in serviceBank. That is
  // valid because only the address is taken and nothing is read through it here. It also ties the
  // description to this object: a copy of it would still point back here.
  static const TBank bank{.description = {.id = "rb",
                                          .group = 3,
                                          .methodologies = kRbBankMethodologies,
                                          .groupFlags = {"IsRBGroup"},
                                          .energyReport = TBankEnergyReport::MainSource,
                                          .energyReportFlag = "IsESG_RB",
                                          .appraiser = {.settingsKey = "RB", .prefix = "S-"},
                                          .check = RbBankCheck,
                                          .energyPanel = TBankEnergyPanel::EuTaxonomy,
                                          .traits = kRbTraits,
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .titlePanels = {.inPresenceOf = true},
                                          .identification = {.ownerNumberRequired = true},
                                          .comparison = {.headerPanels = true, .energyCoefficient = true,
                                                         .directComparison = true},
                                          .land = {.unitLandPriced = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.percentOfYields = false, .lowerLimit = 2},
                                          .certificateXml = WriteRbEnergyCertificateXml,
                                          .propertyTypes = &kRbPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kRbBankReportFunctions,
                                          .options = kRbOptions,
                                          .flagPlaces = kRbFlagPlaces,
                                          .registerClasses = RegisterRbDataClasses,
                                          .classesRank = 1,
                                          .mailboxes = kRbMailboxes},
                          .deliveries = kRbBankDeliveries};
  return bank;
}
