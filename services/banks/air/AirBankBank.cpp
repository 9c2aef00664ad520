/*
 * Describes Air Bank to the registry and the services. The constant tables hold its methodology,
 * deliveries, report function, traits and options, and AirBankBank joins them into one TBank. The
 * description serves the layers below, while the delivery rows are read only by the services
 * through BankDeliveryOf. The tables have static storage, so spans and pointers to them stay valid
 * for the whole run.
 */
#include "services/banks/air/AirBankBank.h"

#include "services/banks/air/AirTitleClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/air/AirTitlePage.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/air/AirDeliveries.h"
#include "services/banks/air/AirMailboxes.h"

namespace {

// The client's names are the client's own.
constexpr TitleBankPreset kAirBankPreset{.company = "Airbank, a.s.",
                                         .street = "Evropská"_cp,
                                         .houseNumber = "2690",
                                         .orientationNumber = "17",
                                         .town = "Praha 6",
                                         .postalCode = "160 00",
                                         .companyNumber = "29045371",
                                         .vatNumber = "CZ29045371",
                                         .clientNamesEmptied = true};

// The code divided by 10 has to give the description's group: 1041 / 10 = 104. The flag "IsAIR" is
// spelt the same in the flag places below, which give its position.
constexpr TBankMethodology kAirBankBankMethodologies[] = {
    {.code = 1041,
     .name = "Air Bank",
     .offerName = "Air Bank",
     .title = {.logo = "AirBank.png",
               .bankFields = TitleBankFields::SpecialistAndPurposeBits,
               .clientGroup = true,
               .bankButton = true,
               .preset = &kAirBankPreset},
     .riskBit = 18,
     .templateFlags = {"IsAIR"},
     .appraiser = {.settingsKey = "Airbank"}},
};

// Methodology 0 makes these group rows: they answer for 1041 and for other codes of group 104 that
// no row names. Each row fills only the pointer that fits its command, and the XML output has no
// row here.
constexpr TBankDelivery kAirBankBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendAirAppraisal", SendAirAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendAirProtocol", nullptr, SendAirProtocol},
};

constexpr TBankReportFunction kAirBankBankReportFunctions[] = {
    {"TitulniAir", TitulniAir},
};

// Rows without a methodology, so the traits are not tied to 1041 by name.
constexpr TBankTraitRow kAirBankTraits[] = {
    {TBankTrait::CertificateRequired},
    {TBankTrait::CostFiveSentences},
};

constexpr TBankSaveFolder kAirBankSaveFolders[] = {{15, "AirBank"}};

constexpr TBankOptions kAirBankOptions{.key = "Airbank",
                                       .savedRank = 14,
                                       .panelName = "AirbankPanel",
                                       .pageRank = 13,
                                       .caption = "Air Bank",
                                       .numberEdit = "KXStringEdit24",
                                       .numberCaption = "Osobní číslo:"_cp,
                                       .saveFolders = kAirBankSaveFolders};

// The same constant goes into the appraisal's delivery, so the folder the bank declares and the
// folder it writes to cannot drift apart.
constexpr const char* kAirBankDeliveryFolders[] = {kAirDeliveryFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kAirBankFlagPlaces[] = {{"IsAIR", 26}};

}  // namespace

// Built on the first call and the same object ever after, which the registry relies on as it keeps
// the bank's address. The initializer may take the address of bank itself because the pointer is
// only stored, not read through. Designated members have to follow their declaration order. With
// classesRank 16 its classes are registered after the shared ones, whose ranks are 6, 11 and 12.
const TBank& AirBankBank() {
  static const TBank bank{.description = {.id = "air", .group = 104, .methodologies = kAirBankBankMethodologies,
                                          .traits = kAirBankTraits,
                                          .sending = {.protocolCommand = "Odeslat odhad e-mailem"},
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .recapitulation = {.commentHeading = chCollateralSuitability},
                                          .comparison = {.headerPanels = true, .manualUnitPrice = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.autoMaintenance = true},
                                          .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                                          .serviceBank = &bank,
                                          .reportFunctions = kAirBankBankReportFunctions,
                                          .options = kAirBankOptions,
                                          .flagPlaces = kAirBankFlagPlaces,
                                          .registerClasses = RegisterAirTitleClasses,
                                          .classesRank = 16,
                                          .mailboxes = kAirBankMailboxes,
                                          .deliveryFolders = kAirBankDeliveryFolders},
                          .deliveries = kAirBankBankDeliveries};
  return bank;
}
