/*
 * Describes the bank to the rest of the program as constant tables: its methodologies, outputs,
 * report function, property types, options and places of flags. GeBank gathers them into one
 * TBank, whose function pointers lead to the exports, the title page and the registration of the
 * record classes. Apart from filling that record nothing runs here, so a change of the bank's
 * behaviour is mostly a change of a table row.
 */
#include "services/banks/ge/GeBank.h"

#include "services/banks/ge/GeDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/ge/GeDeliveries.h"
#include "services/banks/ge/GeMailboxes.h"
#include "services/banks/ge/GeTitlePage.h"

namespace {

constexpr const char* kGeGroup = "Skupina MONETA Money Bank";

// The values are given by position, so their order must follow the fields of TitleBankPreset.
constexpr TitleBankPreset kGePreset{"MONETA Money Bank, a.s.", "Vyskočilova"_cp, "1422",     "1a",
                                    "Praha 4 - Michle",        "140 28",         "25672720", "CZ699003117"};

// Methodology 71 carries the title page's settings, the risk bit and the template flag; 42 has
// just its names and group, and its other fields keep their defaults. The flag "IsGE" must be
// spelled as in kGeFlagPlaces, which gives it place 22.
constexpr TBankMethodology kGeBankMethodologies[] = {
    {.code = 71,
     .name = "MONETA Money Bank",
     .groupCaption = kGeGroup,
     .offerName = "MONETA Money Bank",
     .title = {.logo = "Moneta.png", .bankFields = TitleBankFields::PurposeBits, .bankButton = true, .preset = &kGePreset},
     .riskBit = 15,
     .templateFlags = {"IsGE"}},
    {.code = 42,
     .name = "MONETA stavební spořitelna"_cp,
     .groupCaption = kGeGroup,
     .offerName = "MONETA stavební spořitelna"_cp},
};

// Sending the appraisal and writing its XML run the same export, which makes both the PDF and the
// XML. A row fills one of its two function slots: the first takes an appraisal alone, the second
// an appraisal with a protocol, and the other stays null.
constexpr TBankDelivery kGeBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "ExportGeAppraisal", ExportGeAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportGeAppraisal", ExportGeAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "ExportGeProtocol", nullptr, ExportGeProtocol},
};

// The name is the text under which the function is listed for reports, so it must match the
// templates' spelling.
constexpr TBankReportFunction kGeBankReportFunctions[] = {
    {"TitulniGE", GeTitleReportData},
};

constexpr TBankTraitRow kGeTraits[] = {
    {TBankTrait::TextOnlyFactors, 71},
};
// A single code is written as a range with equal ends, as {22, 22}; {171, 174} spans four codes,
// 171 to 174.
constexpr TPropertyTypeRange kGeLeftOut[] = {{22, 22},   {37, 37},   {73, 74},   {82, 82},  {85, 85},
                                            {123, 123}, {165, 165}, {171, 174}, {181, 182}};
constexpr TBankPropertyTypes kGePropertyTypes{.codes = kGeLeftOut};

constexpr TBankSaveFolder kGeSaveFolders[] = {{12, "Moneta Money Bank"}};

// The controls are given by their object names as text. The compiler cannot check them, so
// renaming a control means changing its name here too.
constexpr TBankOptions kGeOptions{.key = "GE",
                                  .savedRank = 7,
                                  .panelName = "GEPanel",
                                  .pageRank = 7,
                                  .caption = "Skupina MONETA Money Bank",
                                  .numberEdit = "KXStringEdit11",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .certificate = {"KXStringEdit15", "KXButton3", "KXButton8"},
                                  .saveFolders = kGeSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kGeFlagPlaces[] = {{"IsGE", 22}};

}  // namespace

// The record is made on the first call and the same object is returned from then on, so callers
// may keep the reference.
const TBank& GeBank() {
  // The record points to itself through serviceBank. Its address is already fixed while it is
  // being initialised, and here it is merely stored, not read through. Because of it a copy of the
  // record would still point to this one.
  static const TBank bank{
      .description = {.id = "ge", .group = 7, .methodologies = kGeBankMethodologies, .check = GeBankCheck,
                      .sending = {.rentAnalysis = false, .estimateCommand = "Vygenerovat XML a PDF soubor odhadu",
                                  .protocolCommand = "Vygenerovat PDF soubor protokolu"},
                      .protocols = {.kinds = kStateProtocolOnly, .sendCommand = "Vygenerovat PDF soubor protokolu"},
                      .titlePanels = {.inPresenceOf = true, .count = true},
                      .recapitulation = {.commentHeading = chCollateralSuitability},
                      .comparison = {.coefficientMode = false, .factorMode = true, .userDefinitions = false,
                                     .variationCoefficients = false, .manualUnitPrice = true},
                      .costMethod = {.manualReadiness = false},
                      .costGreenMortgage = false,
                      .traits = kGeTraits,
                      .yieldMethod = {.autoMaintenance = true, .percentOfYields = false},
                      .propertyTypes = &kGePropertyTypes,
                      .serviceBank = &bank,
                      .reportFunctions = kGeBankReportFunctions,
                      .options = kGeOptions,
                      .flagPlaces = kGeFlagPlaces,
                      .registerClasses = RegisterGeDataClasses,
                      .classesRank = 5,
                      .mailboxes = kGeMailboxes},
      .deliveries = kGeBankDeliveries};
  return bank;
}
