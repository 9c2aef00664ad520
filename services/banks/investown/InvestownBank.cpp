/*
 * Builds the bank's registration record out of the constant tables above it in the unnamed
 * namespace. The tables tie commands, report names and template flags to the functions and places
 * that serve them, and the record joins them with the group's own settings. InvestownBank makes
 * the record once and hands out the same object from then on. The tables have static storage, so
 * addresses taken from them stay valid as long as the program runs.
 */
#include "services/banks/investown/InvestownBank.h"

#include "services/banks/investown/InvestownDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankPropertyTypes.h"
#include "services/banks/investown/InvestownAppraisalCheck.h"
#include "services/banks/investown/InvestownDeliveries.h"
#include "services/banks/investown/InvestownMailboxes.h"
#include "services/banks/investown/InvestownTitlePage.h"

namespace {

// The client's names are the client's own.
constexpr TitleBankPreset kInvestownPreset{.company = "Investown Technologies s.r.o.",
                                           .street = "Inovační"_cp,
                                           .houseNumber = "122",
                                           .town = "Hodkovice",
                                           .postalCode = "252 41",
                                           .companyNumber = "08667144",
                                           .clientNamesEmptied = true};

// The code 1061 returns in the first row of the deliveries, so the two have to change together.
// The template flag named here has its place, 29, in kInvestownFlagPlaces, while the group's flag
// has 65 there. The preset is held by address, not by value.
constexpr TBankMethodology kInvestownBankMethodologies[] = {
    {.code = 1061,
     .name = "Investown",
     .offerName = "Investown",
     .title =
         {.logo = "Investown.png", .bankFields = TitleBankFields::PurposeBits, .bankButton = true, .preset = &kInvestownPreset},
     .riskBit = 8,
     .templateFlags = {"IsInvestown"}},
};

// A row fills one of its last two columns and leaves the other null: a sender that takes the
// appraisal alone, or one that also takes a protocol. Code 1061 ties the submission to the
// methodology, while 0 stands for the whole group. SendReview and XmlOutput share one sender, so a
// change in it affects both commands.
constexpr TBankDelivery kInvestownBankDeliveries[] = {
    {TBankCommand::SendReview, 1061, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendInvestownProtocol", nullptr, SendInvestownProtocol},
};

constexpr TBankReportFunction kInvestownBankReportFunctions[] = {
    {"TitulniInvestown", InvestownTitlePageData},
};

constexpr TBankTraitRow kInvestownTraits[] = {
    {TBankTrait::RentRoll},
    {TBankTrait::ManualRentRoll},
};

// The caption with accented letters carries _cp to get its code page 1250 bytes; pure ASCII texts
// are the same in that code page and need no suffix.
constexpr TBankOptions kInvestownOptions{.key = "Investown",
                                         .savedRank = 16,
                                         .panelName = "InvestownPanel",
                                         .pageRank = 17,
                                         .caption = "Investown",
                                         .numberEdit = "KXStringEdit28",
                                         .numberCaption = "Osobní číslo odhadce:"_cp};

// The same constant goes into the mail delivery's description, so the folder registered here and
// the one the delivery uses cannot drift apart.
constexpr const char* kInvestownDeliveryFolders[] = {kInvestownCopiesFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kInvestownFlagPlaces[] = {{"IsInvestown", 29}, {"PrintCenaPozemku", 65}};

}  // namespace

const TBank& InvestownBank() {
  // A function's static is built on the first call, and later calls return the same object, so
  // callers may keep the reference. Taking &bank inside its own initializer is allowed because the
  // storage already exists and only the address is used, not the unfinished contents. Designated
  // initializers have to follow the order in which the struct declares its fields; fields not
  // named keep their defaults.
  static const TBank bank{.description = {.id = "investown",
                                          .group = 106,
                                          .methodologies = kInvestownBankMethodologies,
                                          .groupFlags = {"PrintCenaPozemku"},
                                          .appraiser = {.settingsKey = "Investown"},
                                          .check = InvestownBankCheck,
                                          .typedDocumentKind = true,
                                          .futureSuitabilityText = true,
                                          .traits = kInvestownTraits,
                                          .findings = {.accessParcelsValidated = true},
                                          .costMethod = {.manualReadiness = false},
                                          .propertyTypes = &kPropertyTypesWithoutLandAndBuildingRights,
                                          .serviceBank = &bank,
                                          .reportFunctions = kInvestownBankReportFunctions,
                                          .options = kInvestownOptions,
                                          .flagPlaces = kInvestownFlagPlaces,
                                          .registerClasses = RegisterInvestownDataClasses,
                                          .classesRank = 8,
                                          .mailboxes = kInvestownMailboxes,
                                          .deliveryFolders = kInvestownDeliveryFolders},
                          .deliveries = kInvestownBankDeliveries};
  return bank;
}
