/*
 * Puts together the description by which the program knows Equa bank: its methodology, checks,
 * deliveries, options, mailboxes and title page. The tables are constants that hold names and
 * function pointers, and EquaBank joins them into a single object. The work itself is done by the
 * functions they point to, so a new behaviour is usually a new entry here and a function
 * elsewhere.
 */
#include "services/banks/equa/EquaBank.h"

#include "services/banks/equa/EqTitleClasses.h"
#include "core/text/KXString.h"
#include "core/text/Validators.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/equa/EqAppraisalId.h"
#include "services/banks/equa/EqTitlePage.h"
#include "services/banks/equa/EqMailboxes.h"
#include "services/banks/equa/EqDeliveries.h"

namespace {

// The year is that of the day the function runs, not of the appraisal: an appraisal from 2021
// printed in 2022 gets the newer logo.
const char* EquaLogo(std::uint32_t) { return Today().DecodeDate().year < 2022 ? "EquaBank.png" : "EquaBankRB.bmp"; }

// The bank's sequence number of the year; the program builds the whole number from it.
bool CheckEquaAppraisalNumber(const char* text, TKXString& message) {
  // The validator writes its own message first; on failure it is replaced by one that explains how
  // the whole number comes about.
  if (ValidateStringPNUM3(text, message)) return true;
  message =
      "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro Equa bank v daném roce. "
      "Program číslo odhadu sestaví do požadovaného tvaru automaticky."_cp;
  return false;
}

// The flag "IsEQ" must be spelled as in kEquaFlagPlaces, and the settings key as the first part of
// the "Equabank.Osobni cislo" path the identifier and file names read.
constexpr TBankMethodology kEquaBankMethodologies[] = {
    {.code = 1001,
     .name = "Equa bank",
     .offerName = "Equa bank",
     .title = {.logoOf = EquaLogo, .bankFields = TitleBankFields::PurposeBitsAndCreditKind, .appraisalNumberCheck = CheckEquaAppraisalNumber},
     .riskBit = 16,
     .templateFlags = {"IsEQ"},
     .reportValues = BuildEqAppraisalId,
     .appraiser = {.settingsKey = "Equabank", .appraisalNumber = TBankAppraisalNumber::BankNumberYear}},
};

// Sending the appraisal and asking for its XML both run SendEqAppraisal, so the XML command mails
// the appraisal too. Each row fills one of the two function places, for an appraisal or for a
// protocol, and leaves the other null.
constexpr TBankDelivery kEquaBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendEqAppraisal", SendEqAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendEqAppraisal", SendEqAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendEqProtocol", nullptr, SendEqProtocol},
};

constexpr TBankReportFunction kEquaBankReportFunctions[] = {
    {"TitulniEQ", TitulniEQ},
};

constexpr TBankSaveFolder kEquaSaveFolders[] = {{13, "Equa bank"}};

constexpr TBankOptions kEquaOptions{.key = "Equabank",
                                    .savedRank = 13,
                                    .panelName = "EquabankPanel",
                                    .pageRank = 11,
                                    .caption = "Equabank",
                                    .numberEdit = "KXStringEdit19",
                                    .numberCaption = "Osobní číslo:"_cp,
                                    .saveFolders = kEquaSaveFolders};

// The same constant as in the delivery description, so the folder announced here is the one the
// deliveries use.
constexpr const char* kEquaDeliveryFolders[] = {kEqDeliveryFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kEquaFlagPlaces[] = {{"IsEQ", 25}};

}  // namespace

const TBank& EquaBank() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The object names itself as its service bank; taking its address during its own initialisation
  // is allowed, since nothing is read through it yet.
  static const TBank bank{
      .description = {.id = "equa", .group = 100, .methodologies = kEquaBankMethodologies, .check = EqBankCheck,
                      .sending = {.commercialPanel = true, .protocolCommand = "Odeslat odhad e-mailem"},
                      .protocols = {.kinds = kStateProtocolOnly},
                      .comparison = {.directComparison = true, .verbalComparison = true,
                                     .verbalComparisonOfUnits = true},
                      .land = {.markedStructuresOnly = true},
                      .costMethod = {.manualReadiness = false},
                      .costGreenMortgage = false,
                      .yieldMethod = {.autoMaintenance = true},
                      .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                      .serviceBank = &bank,
                      .reportFunctions = kEquaBankReportFunctions,
                      .options = kEquaOptions,
                      .flagPlaces = kEquaFlagPlaces,
                      .registerClasses = RegisterEqTitleClasses,
                      .classesRank = 17,
                      .mailboxes = kEquaMailboxes,
                      .deliveryFolders = kEquaDeliveryFolders},
      .deliveries = kEquaBankDeliveries};
  return bank;
}
