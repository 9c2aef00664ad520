/*
 * Describes methodology 25 as constant tables that CmssBank() joins into one TBank. The
 * methodology row carries its own check, sending and protocol settings, while the bank's
 * description holds what applies to the bank as a whole. Deliveries and report functions tie
 * commands and names to the code that serves them. The code 25 is repeated in the methodology, in
 * each delivery and in the routed XML list, and CheckCmssAppraisal tests for it as well, so these
 * places must change together.
 */
#include "services/banks/cmss/CmssBank.h"

#include "core/text/KXString.h"
#include "core/text/Validators.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/cmss/CmssAppraisalCheck.h"
#include "services/banks/cmss/CmssEnergyCertificateXml.h"
#include "services/banks/cmss/CmssTitlePage.h"
#include "services/banks/csob/CsobBank.h"
#include "services/banks/epodatelna/EPodatelnaMailboxes.h"

namespace {

// The society's sequence number of the year; the program builds the whole number from it.
bool CheckCmssAppraisalNumber(const char* text, TKXString& message) {
  // The validator's message is replaced by one that explains what to type. CheckCmssAppraisal
  // tests the number again with a different validator, ValidateStringPNUM3, so changing one of the
  // two does not change the other.
  if (ValidateStringPNUM6(text, message)) return true;
  message =
      "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro ČSOB stavební spořitelnu "
      "v daném roce. Program číslo odhadu sestaví do požadovaného tvaru automaticky."_cp;
  return false;
}

// The society's appraisals and protocols go to its ePodatelna.
constexpr TBankSending kCmssSending{.rentAnalysis = false,
                                    .estimateCommand = "Odeslat odhad na ePodatelnu",
                                    .protocolCommand = "Odeslat protokol na ePodatelnu"};
// The send command repeats the text of kCmssSending.protocolCommand; keep the two alike.
constexpr TBankProtocols kCmssProtocols{
    .orderPanel = true, .kinds = kStateProtocolOnly, .sendCommand = "Odeslat protokol na ePodatelnu"};

// Points to kCmssSending and kCmssProtocols, which therefore have to be defined above it. The
// settings key "CMSS" is also the key of kCmssOptions and the prefix of "CMSS.Osobni cislo", the
// item from which the checks and the title page read the personal number. The flag "IsCMSS" needs
// its row in kCmssFlagPlaces.
constexpr TBankMethodology kCmssBankMethodologies[] = {
    {.code = 25,
     .name = "ČSOB stavební spořitelna"_cp,
     .groupCaption = kCsobGroupCaption,
     .offerName = "ČSOB stavební spořitelna"_cp,
     .title = {.logo = "CSOBS.bmp",
               .bankFields = TitleBankFields::PreapplicationNumber,
               .bankButton = true,
               .sendReview = TitleSendReview::Always,
               .hbEmail = TitleHbEmail::Emptied,
               .preset = &kCsobBuildingSocietyPreset,
               .appraisalNumberCheck = CheckCmssAppraisalNumber},
     .riskBit = 6,
     .templateFlags = {"IsCMSS"},
     .appraiser = {.settingsKey = "CMSS", .inProtocols = true, .appraisalNumber = TBankAppraisalNumber::BankYearNumber},
     .check = CmssBankCheck,
     .energyReferenceByDecree = true,
     .sending = &kCmssSending,
     .protocols = &kCmssProtocols},
};

// Sending the appraisal and writing its XML share one function; the protocol has its own. The
// functions are named by text, so a misspelled name still compiles.
constexpr TBankDelivery kCmssBankDeliveries[] = {
    {TBankCommand::SendReview, 25, "SendCmssAppraisal", nullptr, nullptr},
    {TBankCommand::XmlOutput, 25, "SendCmssAppraisal", nullptr, nullptr},
    {TBankCommand::SendProtocol, 25, "SendProtocolToEPodatelna", nullptr, nullptr},
};

// CmssTitlePageData creates a record of a class that RegisterCmssDataClasses declares, so the
// registration named in the bank's description has to run first.
constexpr TBankReportFunction kCmssBankReportFunctions[] = {
    {"TitulniCMSS", CmssTitlePageData},
};

constexpr std::uint16_t kCmssRoutedXml[] = {25};

// The group's traits are ČSOB's (csob/); the society states only what its code adds or takes away.
constexpr TBankTraitRow kCmssTraits[] = {
    {TBankTrait::WithoutOrderPanel},
    {TBankTrait::LoanNumberInXml},
    {TBankTrait::UnpricedParcelsAtZero},
};

// The folder's text is written out on its own and differs from the caption in kCmssOptions;
// changing one leaves the other as it is.
constexpr TBankSaveFolder kCmssSaveFolders[] = {{2, "Českomoravská stavební spořitelna"_cp}};

constexpr TBankOptions kCmssOptions{.key = "CMSS",
                                    .savedRank = 8,
                                    .panelName = "CMSSPanel",
                                    .pageRank = 8,
                                    .caption = "ČSOB stavební spořitelna"_cp,
                                    .numberEdit = "KXStringEdit12",
                                    .numberCaption = "Osobní číslo:"_cp,
                                    .certificate = {"KXStringEdit14", "KXButton4", "KXButton10"},
                                    .rows = TBankOptionsRows::FilingServiceAddress,
                                    .saveFolders = kCmssSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kCmssFlagPlaces[] = {{"IsCMSS", 18}};

}  // namespace

// Built on the first call and kept until the program ends. serviceBank holds the bank's own
// address, so callers should keep the reference: a copy would go on pointing here. Deliveries and
// routed XML are members of the bank itself, next to the description and not inside it.
const TBank& CmssBank() {
  static const TBank bank{.description = {.id = "cmss",
                                          .group = 2,
                                          .methodologies = kCmssBankMethodologies,
                                          .risksPage = TBankRisksPage::MortgageBank,
                                          .energyReport = TBankEnergyReport::MainSource,
                                          .energyReportFlag = "IsESG_HB",
                                          .energyPanel = TBankEnergyPanel::EnergyDemand,
                                          .traits = kCmssTraits,
                                          .certificateXml = WriteCmssEnergyCertificateXml,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCmssBankReportFunctions,
                                          .options = kCmssOptions,
                                          .flagPlaces = kCmssFlagPlaces,
                                          .registerClasses = RegisterCmssDataClasses,
                                          .classesRank = 10,
                                          .mailboxes = kEPodatelnaMailboxes},
                          .deliveries = kCmssBankDeliveries,
                          .routedXml = kCmssRoutedXml};
  return bank;
}
