/*
 * Puts together the registration record of a bank whose methodology, deliveries, title report and
 * options stand in constant tables. LbBank builds the record on its first call and returns that
 * one object afterwards. The record also carries the function that registers the data classes for
 * both the title page and the XML export.
 */
#include "services/banks/lb/LbBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/lb/LbBranches.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/LbDeliveries.h"
#include "services/banks/lb/LbMailboxes.h"
#include "services/banks/lb/LbTitlePage.h"
#include "services/banks/lb/ZaziDataClasses.h"

namespace {

// No template flags are set at this level: both of the bank's flags come from the group's list in
// LbBank. The title page offers a choice of branch, with its items supplied by LbBranchItems.
constexpr TBankMethodology kLbBankMethodologies[] = {
    {.code = 51,
     .name = "Max banka",
     .offerName = "Max banka",
     .title = {.logo = "Max banka.bmp", .bankFields = TitleBankFields::BranchChoice, .branchItems = LbBranchItems},
     .riskBit = 14},
};

// Code 0 in each row makes the commands hold for the whole group, not for code 51 alone. Sending
// and XML output run the same function, so a change in SendLbAppraisal reaches both.
constexpr TBankDelivery kLbBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendLbProtocol", nullptr, SendLbProtocol},
};

constexpr TBankReportFunction kLbBankReportFunctions[] = {
    {"TitulniLB", LbTitleReportData},
};

// Both ends belong to a range, so {37, 37} is the single code 37 and {121, 125} covers five codes.
// The ranges rise without overlapping; 138 is not listed, though it lies between {134, 137} and
// {139, 139}.
constexpr TPropertyTypeRange kLbLeftOut[] = {{37, 37},   {73, 74},   {85, 85},   {121, 125}, {134, 137},
                                            {139, 139}, {165, 165}, {171, 174}, {181, 182}};
constexpr TBankPropertyTypes kLbPropertyTypes{.codes = kLbLeftOut};

constexpr const char* kLbDeliveryFolders[] = {kLbDeliveryFolder};

constexpr TBankSaveFolder kLbSaveFolders[] = {{6, "Expobank"}};

// The key of the options differs from the id "lb" in the bank's description, so neither can stand
// in for the other.
constexpr TBankOptions kLbOptions{.key = "ZAZI",
                                  .savedRank = 3,
                                  .panelName = "ZAZIPanel",
                                  .pageRank = 3,
                                  .caption = "Max banka",
                                  .numberEdit = "KXStringEdit2",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .saveFolders = kLbSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kLbFlagPlaces[] = {{"IsZAZI", 8}, {"PrintCenaPozemku", 65}};

// The title page's records, then those of the ZAZI export.
void RegisterLbClasses() {
  RegisterLbDataClasses();
  RegisterZaziDataClasses();
}

}  // namespace

const TBank& LbBank() {
  // The record points to itself through serviceBank, which works because only the address is taken
  // while it is being built. The property types are also held by address and lead on to
  // kLbLeftOut, so both have to outlive the record, as their static storage ensures. The two group
  // flags need their rows in kLbFlagPlaces, 8 and 65, under exactly the same names.
  static const TBank bank{.description = {.id = "lb",
                                          .group = 5,
                                          .methodologies = kLbBankMethodologies,
                                          .groupFlags = {"IsZAZI", "PrintCenaPozemku"},
                                          .check = LbBankCheck,
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .titlePanels = {.address = true, .name = false, .count = true},
                                          .comparison = {.directComparison = true, .verbalComparison = true,
                                                         .variationCoefficients = false, .minMaxPrices = false},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.percentOfYields = false},
                                          .propertyTypes = &kLbPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kLbBankReportFunctions,
                                          .options = kLbOptions,
                                          .flagPlaces = kLbFlagPlaces,
                                          .registerClasses = RegisterLbClasses,
                                          .classesRank = 2,
                                          .mailboxes = kLbMailboxes,
                                          .deliveryFolders = kLbDeliveryFolders},
                          .deliveries = kLbBankDeliveries};
  return bank;
}
