/*
 * Gathers what the program has to know of one bank into a single constant TBank: its methodology,
 * delivery commands, report function, options and title classes. The tables are constants of this
 * namespace which the description refers to, and the functions they name do the work elsewhere.
 * CredBank builds the record at its first call and gives the same one to every caller.
 */
#include "services/banks/cred/CredBank.h"

#include "services/banks/cred/CredTitleClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/cred/CredDeliveries.h"
#include "services/banks/cred/CredMailboxes.h"
#include "services/banks/cred/CredTitlePage.h"

namespace {

// The bank has one methodology, 1051, within group 105. Its flag "IsCRED" appears again in
// kCredFlagPlaces, which gives it place 27, so the two spellings must change together.
constexpr TBankMethodology kCredBankMethodologies[] = {
    {.code = 1051,
     .name = "Banka Creditas",
     .offerName = "Banka Creditas",
     .title = {.logo = "Creditas.bmp", .bankFields = TitleBankFields::PurposeBits},
     .riskBit = 0,
     .templateFlags = {"IsCRED"}},
};

// The last two fields hold the appraisal sender and the protocol sender, whose arguments differ;
// each row fills one and leaves the other null. The XML command runs the same sender as the send
// command, so it too packs, signs and mails the whole delivery.
constexpr TBankDelivery kCredBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendCredAppraisal", SendCredAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendCredAppraisal", SendCredAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendCredProtocol", nullptr, SendCredProtocol},
};

constexpr TBankReportFunction kCredBankReportFunctions[] = {
    {"TitulniCRED", CredTitleReportData},
};

constexpr TBankTraitRow kCredTraits[] = {
    {TBankTrait::NoHousingSourcePower},
};

constexpr TBankSaveFolder kCredSaveFolders[] = {{16, "Banka Creditas"}};

constexpr TBankOptions kCredOptions{.key = "Creditas",
                                    .savedRank = 15,
                                    .panelName = "CreditasPanel",
                                    .pageRank = 14,
                                    .caption = "Banka CREDITAS",
                                    .numberEdit = "KXStringEdit25",
                                    .numberCaption = "Osobní číslo:"_cp,
                                    .signature = "KXImage2",
                                    .saveFolders = kCredSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kCredFlagPlaces[] = {{"IsCRED", 27}};

}  // namespace

const TBank& CredBank() {
  // The record must be static: its own serviceBank points back to it and callers hold a reference.
  // Taking its address during its initialisation is allowed, as nothing is read through it yet.
  // Designated fields have to stay in the order in which their struct declares them. The
  // protocolTitleClass text is the name under which RegisterCredTitleClasses declares the class.
  static const TBank bank{.description = {.id = "cred",
                                          .group = 105,
                                          .methodologies = kCredBankMethodologies,
                                          .protocolTitleClass = "DC_TITULNI_CRED_V",
                                          .risksPage = TBankRisksPage::HsClimate,
                                          .energyReport = TBankEnergyReport::ReferenceEnergy,
                                          .energyReportFlag = "IsESG_HS",
                                          .check = CredBankCheck,
                                          .energyPanel = TBankEnergyPanel::ReferenceEnergy,
                                          .traits = kCredTraits,
                                          .protocols = {.orderPanel = true},
                                          .recapitulation = {.concession = false},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .propertyTypes = &kPropertyTypesWithoutForest,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCredBankReportFunctions,
                                          .options = kCredOptions,
                                          .flagPlaces = kCredFlagPlaces,
                                          .registerClasses = RegisterCredTitleClasses,
                                          .classesRank = 3,
                                          .mailboxes = kCredMailboxes},
                          .deliveries = kCredBankDeliveries};
  return bank;
}
