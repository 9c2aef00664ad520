/*
 * Describes the bank to the rest of the program as one constant record: its methodology, title
 * page, options, appraisal features and mail deliveries. The tables come first, and OberbankBank
 * gathers them into a TBank that is built on the first call and returned by reference from then
 * on. The record computes nothing itself; it holds pointers to functions of the bank's other
 * units, which do the work when a command, a report or the class registration calls them.
 */
#include "services/banks/oberbank/OberbankBank.h"

#include "services/banks/oberbank/ObTitleClasses.h"
#include "appraisal/sections/findings/FindingsChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/oberbank/ObDeliveries.h"
#include "services/banks/oberbank/ObMailboxes.h"
#include "services/banks/oberbank/ObTitlePage.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

// The values are matched to the preset's fields by position alone and all of them are text, so two
// swapped values would still compile.
constexpr TitleBankPreset kOberbankPreset{"Oberbank AG, pobočka Česká republika"_cp,
                                          "náměstí I. P. Pavlova"_cp,
                                          "1789",
                                          "5",
                                          "Praha 2 - Nové Město"_cp,
                                          "120 00",
                                          "26080222",
                                          "CZ26080222"};

// The template flag "IsOB" is written again in kOberbankFlagPlaces, which gives it place 24 in the
// flags record. The two spellings must agree for the flag to find its place.
constexpr TBankMethodology kOberbankBankMethodologies[] = {
    {.code = 1021,
     .name = "Oberbank AG",
     .offerName = "Oberbank AG",
     .title = {.logo = "OberBank.bmp",
               .bankFields = TitleBankFields::BankerContact,
               .bankButton = true,
               .preset = &kOberbankPreset},
     .riskBit = 17,
     .templateFlags = {"IsOB"}},
};

// Each row fills one of the two function places, the appraisal's or, after it, the protocol's, and
// leaves the other null. SendReview and XmlOutput share SendObAppraisal, so asking for the XML
// output runs the whole delivery, with the PDF and the mail.
constexpr TBankDelivery kOberbankBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendObProtocol", nullptr, SendObProtocol},
};

// The quoted name is separate from the C++ name: renaming the function in code leaves the text as
// it is.
constexpr TBankReportFunction kOberbankBankReportFunctions[] = {
    {"TitulniOB", TitulniOB},
};

constexpr TBankTraitRow kOberbankTraits[] = {
    {TBankTrait::FictitiousBuildYear},
    {TBankTrait::NoFloodInsuranceAdvice},
};

// Designated initializers must keep the order in which TBankOptions declares its fields, and a
// field left out takes its default.
constexpr TBankOptions kOberbankOptions{.key = "Oberbank",
                                        .savedRank = 11,
                                        .panelName = "OberbankPanel",
                                        .pageRank = 10,
                                        .caption = "Oberbank AG",
                                        .numberEdit = "KXStringEdit16",
                                        .numberCaption = "Osobní číslo:"_cp,
                                        .rows = TBankOptionsRows::EuroRate};

// The same constant is the folder in kObAppraisal, so the folder listed here stays the one the
// delivery works with.
constexpr const char* kOberbankDeliveryFolders[] = {kObDeliveryFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kOberbankFlagPlaces[] = {{"IsOB", 24}};

}  // namespace

// The record is built once, even when threads make the first call together, and lives until the
// program ends, so a caller may keep the reference.
const TBank& OberbankBank() {
  // The initializer names the object it is still building: &bank only takes an address that is
  // already fixed, and nothing may read through it until the initialization ends. The tables at
  // namespace scope have static storage, so a pointer kept to one stays valid; a table moved into
  // the function as a plain local would not outlive the first call.
  static const TBank bank{.description = {.id = "oberbank",
                                          .group = 102,
                                          .methodologies = kOberbankBankMethodologies,
                                          .missingCertificateReasons = Group102MissingCertificateItems,
                                          .traits = kOberbankTraits,
                                          .sending = {.commercialPanel = true,
                                                      .protocolCommand = "Odeslat odhad e-mailem"},
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .recapitulation = {.commentHeading = chCollateralSuitability,
                                                             .pricesInEuro = true},
                                          .comparison = {.directComparison = true, .verbalComparison = true,
                                                         .verbalComparisonOfUnits = true},
                                          .land = {.markedStructuresOnly = true, .builtUpDiscount = true},
                                          .costMethod = {.manualReadiness = false,
                                                         .pricePerFloorArea = true,
                                                         .lostCostDeduction = true},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.autoMaintenance = true, .rentalPeriod = true},
                                          .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                                          .serviceBank = &bank,
                                          .reportFunctions = kOberbankBankReportFunctions,
                                          .options = kOberbankOptions,
                                          .flagPlaces = kOberbankFlagPlaces,
                                          .registerClasses = RegisterObTitleClasses,
                                          .classesRank = 13,
                                          .mailboxes = kOberbankMailboxes,
                                          .deliveryFolders = kOberbankDeliveryFolders},
                          .deliveries = kOberbankBankDeliveries};
  return bank;
}
