/*
 * Describes the user-defined methodology as one constant TBank record, through which the program
 * reaches its title page, deliveries, checks and settings. The tables above the function are
 * joined by shared keys: the methodology code 9001 links the deliveries to the methodology, and
 * the flag names link it to their places. UserDefinedBank gathers them into a single object and
 * returns the same one at every call.
 */
#include "services/banks/userdefined/UserDefinedBank.h"

#include "services/banks/userdefined/UdTitleClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/userdefined/UdDeliveries.h"
#include "services/banks/titlepages/BankTitleFunctions.h"
#include "services/banks/userdefined/UdTitlePage.h"

namespace {

// The code is repeated in each row of the deliveries table, and both template flags again in the
// table of flag places, so a change here has to be made there too.
constexpr TBankMethodology kUserDefinedBankMethodologies[] = {
    {.code = 9001,
     .name = "Uživatelsky definovaná"_cp,
     .offerName = "Uživatelsky definovaná"_cp,
     .title = {.logoFromOptions = true,
               .bankFields = TitleBankFields::TypedPurpose,
               .clientOnRequest = true,
               .methodChapters = true},
     .riskBit = 20,
     .templateFlags = {"IsUD", "IsCKOMandUD"}},
};

// Each row fills one of the two handler slots and leaves the other null: the appraisal sender
// takes only the appraisal, the protocol sender the protocol as well. SendReview and XmlOutput
// lead to the same sender, so both commands mail the PDF report.
constexpr TBankDelivery kUserDefinedBankDeliveries[] = {
    {TBankCommand::SendReview, 9001, "SendUdAppraisal", SendUdAppraisal, nullptr},
    {TBankCommand::XmlOutput, 9001, "SendUdAppraisal", SendUdAppraisal, nullptr},
    {TBankCommand::SendProtocol, 9001, "SendUdProtocol", nullptr, SendUdProtocol},
};

// The text is the name the function is looked up by, the pointer is what runs; TitulniUD returns
// the filled title page.
constexpr TBankReportFunction kUserDefinedBankReportFunctions[] = {
    {"TitulniUD", TitulniUD},
};

constexpr TBankSaveFolder kUserDefinedSaveFolders[] = {{14, "Uživatelsky definovaná"_cp}};

// The banks' settings hold a record of the bank's; the banks' options page shows it no panel.
constexpr TBankOptions kUserDefinedOptions{.key = "UDEF", .savedRank = 10, .saveFolders = kUserDefinedSaveFolders};

// The same constant the delivery itself uses, so the folder listed here and the one written to
// cannot drift apart.
constexpr const char* kUserDefinedDeliveryFolders[] = {kUdDeliveryFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kUserDefinedFlagPlaces[] = {{"IsUD", 28}, {"IsCKOMandUD", 32}};

}  // namespace

const TBank& UserDefinedBank() {
  // Built at the first call and kept until the program ends, so references to it stay valid. The
  // record names itself as its service bank, which works because only the address of the static
  // object is taken while it is being initialised. The tables it points to are constants of this
  // unit and live just as long.
  static const TBank bank{.description = {.id = "userdefined",
                                          .group = 900,
                                          .methodologies = kUserDefinedBankMethodologies,
                                          .check = CkomBankCheck,
                                          .protocols = {.orderPanel = true, .kinds = kStateProtocolOnly},
                                          .titlePanels = {.takeover = false, .appraiserNumber = false,
                                                          .inPresenceOf = true, .count = true},
                                          .recapitulation = {.priceIndicators = false,
                                                             .commentHeading = chCollateralSuitability},
                                          .comparison = {.directComparison = true, .verbalComparison = true,
                                                         .verbalComparisonOfUnits = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.lowerLimit = 2, .upperLimit = 100},
                                          .propertyTypes = &kPropertyTypesWithoutForest,
                                          .serviceBank = &bank,
                                          .reportFunctions = kUserDefinedBankReportFunctions,
                                          .options = kUserDefinedOptions,
                                          .flagPlaces = kUserDefinedFlagPlaces,
                                          .registerClasses = RegisterUdTitleClass,
                                          .classesRank = 14,
                                          .deliveryFolders = kUserDefinedDeliveryFolders},
                          .deliveries = kUserDefinedBankDeliveries};
  return bank;
}
