/*
 * Describes Artesa to the registry and the services. The constant tables hold its methodology,
 * deliveries, report function and options, and ArtesaBank joins them with the bank's check and
 * class registration into one TBank. The commands reach the send routines through the delivery
 * rows, while the rest is read from the description.
 */
#include "services/banks/artesa/ArtesaBank.h"

#include "services/banks/artesa/ArtesaDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/artesa/ArtesaAppraisalCheck.h"
#include "services/banks/artesa/ArtesaDeliveries.h"
#include "services/banks/artesa/ArtesaMailboxes.h"
#include "services/banks/artesa/ArtesaTitlePage.h"
#include "services/banks/common/BankPropertyTypes.h"

namespace {

// The client's names are the client's own.
constexpr TitleBankPreset kArtesaPreset{.company = "Artesa, spořitelní družstvo"_cp,
                                        .street = "Škrétova"_cp,
                                        .houseNumber = "490",
                                        .orientationNumber = "12",
                                        .town = "Praha",
                                        .postalCode = "120 00",
                                        .companyNumber = "25778722",
                                        .clientNamesEmptied = true};

// The only listed code of the group: 1071 / 10 = 107, which has to match the description's group.
// The flag "IsArtesa" must be spelt as in the flag places below.
constexpr TBankMethodology kArtesaBankMethodologies[] = {
    {.code = 1071,
     .name = "Artesa",
     .offerName = "Artesa",
     .title = {.logo = "Artesa.png", .bankFields = TitleBankFields::PurposeBits, .bankButton = true, .preset = &kArtesaPreset},
     .templateFlags = {"IsArtesa"}},
};

// One routine serves two commands. The SendReview row names 1071 and so answers for that code
// alone; the XmlOutput row is a group row and would also answer for an unlisted code such as 1072.
constexpr TBankDelivery kArtesaBankDeliveries[] = {
    {TBankCommand::SendReview, 1071, "SendArtesaAppraisal", SendArtesaAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendArtesaAppraisal", SendArtesaAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendArtesaProtocol", nullptr, SendArtesaProtocol},
};

constexpr TBankReportFunction kArtesaBankReportFunctions[] = {
    {"TitulniArtesa", ArtesaTitlePageData},
};

// The key is also the appraiser's settingsKey and begins "Artesa.Osobni cislo", which the bank's
// check uses.
constexpr TBankOptions kArtesaOptions{.key = "Artesa",
                                      .savedRank = 17,
                                      .panelName = "ArtesaPanel",
                                      .pageRank = 16,
                                      .caption = "Artesa",
                                      .numberEdit = "KXStringEdit27",
                                      .numberCaption = "Osobní číslo odhadce:"_cp};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kArtesaFlagPlaces[] = {{"IsArtesa", 30}};

}  // namespace

// The static object is built once and its address stays the same, so serviceBank can point back at
// it from inside its own initializer. The appraiser's settings stand on the bank here, not on a
// methodology row. With classesRank 7 its classes are registered right after the shared rank 6 and
// before the shared ranks 11 and 12, unless another bank's rank falls between.
const TBank& ArtesaBank() {
  static const TBank bank{.description = {.id = "artesa",
                                          .group = 107,
                                          .methodologies = kArtesaBankMethodologies,
                                          .appraiser = {.settingsKey = "Artesa"},
                                          .check = ArtesaBankCheck,
                                          .costMethod = {.manualReadiness = false},
                                          .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                                          .serviceBank = &bank,
                                          .reportFunctions = kArtesaBankReportFunctions,
                                          .options = kArtesaOptions,
                                          .flagPlaces = kArtesaFlagPlaces,
                                          .registerClasses = RegisterArtesaDataClasses,
                                          .classesRank = 7,
                                          .mailboxes = kArtesaMailboxes},
                          .deliveries = kArtesaBankDeliveries};
  return bank;
}
