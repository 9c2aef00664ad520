/*
 * Gives the program the bank's constant description, from title page and options to energy report,
 * appraisal features and mail deliveries. PartnersBank joins the tables into a single TBank on its
 * first call and hands out the same object each time. Behaviour comes in through function
 * pointers: the deliveries, the report function and the registration of the title classes are
 * implemented in the bank's other units and only referred to here.
 */
#include "services/banks/partners/PartnersBank.h"

#include "services/banks/partners/PartnersTitleClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/partners/PartnersDeliveries.h"
#include "services/banks/partners/PartnersMailboxes.h"
#include "services/banks/partners/PartnersTitlePage.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

// The order of these texts decides which preset field each one fills; the compiler cannot notice
// an exchange, as they all have the same type.
constexpr TitleBankPreset kPartnersPreset{
    "Partners Banka, a.s.", "Türkova"_cp, "2319", "5b", "Praha 4", "149 00", "09727094", "CZ09727094"};

// "IsPartners" must be spelt as in kPartnersFlagPlaces, where the flag gets place 23 of the flags
// record.
constexpr TBankMethodology kPartnersBankMethodologies[] = {
    {.code = 1011,
     .name = "Partners Banka",
     .offerName = "Partners Banka",
     .title = {.logo = "PartnersX.png",
               .bankFields = TitleBankFields::None,
               .bankButton = true,
               .sendReview = TitleSendReview::Unchanged,
               .preset = &kPartnersPreset},
     .riskBit = 0,
     .templateFlags = {"IsPartners"}},
};

// The appraisal's function stands before the protocol's, with null for the one a row does not
// serve. Both SendReview and XmlOutput start SendPartnersAppraisal, so the XML command also makes
// the two PDFs and mails the delivery.
constexpr TBankDelivery kPartnersBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendPartnersAppraisal", SendPartnersAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendPartnersAppraisal", SendPartnersAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendPartnersProtocol", nullptr, SendPartnersProtocol},
};

constexpr TBankReportFunction kPartnersBankReportFunctions[] = {
    {"TitulniPB", TitulniPB},
};

// Traits are listed only when the bank has them, one row each, so the order of the rows carries no
// value of its own.
constexpr TBankTraitRow kPartnersTraits[] = {
    {TBankTrait::CostEnergyTab},
    {TBankTrait::SimplifiedAppraisal},
};

// The key "Partners" also begins "Partners.Osobni cislo", the item from which the protocol's file
// name takes the personal number, so the two texts have to be kept in step. No rows value is
// given, which leaves that field at its default.
constexpr TBankOptions kPartnersOptions{.key = "Partners",
                                        .savedRank = 12,
                                        .panelName = "PartnersPanel",
                                        .pageRank = 12,
                                        .caption = "Partners Banka",
                                        .numberEdit = "KXStringEdit20",
                                        .numberCaption = "Osobní číslo:"_cp};

// Shared with kPartnersAppraisal through one constant, so that the description and the delivery
// cannot name different folders.
constexpr const char* kPartnersDeliveryFolders[] = {kPartnersDeliveryFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kPartnersFlagPlaces[] = {{"IsPartners", 23}};

}  // namespace

// The reference stays valid for the whole run and leads to the same object on every call, so its
// address can stand for the bank.
const TBank& PartnersBank() {
  // The record points to itself as serviceBank. That works inside its own initializer because only
  // the address is taken; reading a member through it there would meet an object not yet built.
  // The named fields must follow their order of declaration, so a new one goes in at its declared
  // place, not at the end.
  static const TBank bank{.description = {.id = "partners",
                                          .group = 101,
                                          .methodologies = kPartnersBankMethodologies,
                                          .risksPage = TBankRisksPage::HsClimate,
                                          .energyReport = TBankEnergyReport::ReferenceEnergy,
                                          .energyReportFlag = "IsESG_HS",
                                          .energyPanel = TBankEnergyPanel::ReferenceEnergy,
                                          .traits = kPartnersTraits,
                                          .sending = {.commercialPanel = true,
                                                      .protocolCommand = "Odeslat odhad e-mailem"},
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .comparison = {.directComparison = true, .verbalComparison = true,
                                                         .verbalComparisonOfUnits = true},
                                          .land = {.markedStructuresOnly = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.autoMaintenance = true},
                                          .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                                          .serviceBank = &bank,
                                          .reportFunctions = kPartnersBankReportFunctions,
                                          .options = kPartnersOptions,
                                          .flagPlaces = kPartnersFlagPlaces,
                                          .registerClasses = RegisterPartnersTitleClasses,
                                          .classesRank = 15,
                                          .mailboxes = kPartnersMailboxes,
                                          .deliveryFolders = kPartnersDeliveryFolders},
                          .deliveries = kPartnersBankDeliveries};
  return bank;
}
