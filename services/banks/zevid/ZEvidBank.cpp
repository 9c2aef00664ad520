/*
 * Describes one bank as constant tables and gathers them into a single TBank, which ZEvidBank
 * hands out by reference. The description draws on the tables for methodologies, property types,
 * options, flags and mailboxes; the deliveries stand beside it and tie the bank's commands to the
 * functions that send an appraisal or a protocol. The tables have static storage, so the addresses
 * kept in the description hold for the whole run.
 */
#include "services/banks/zevid/ZEvidBank.h"

#include "services/banks/zevid/MbDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/zevid/MbAppraisalCheck.h"
#include "services/banks/zevid/MbDeliveries.h"
#include "services/banks/zevid/MbTitlePage.h"
#include "services/banks/zevid/ZEvidMailboxes.h"

namespace {

// Texts with Czech letters need _cp to become code page 1250; the plain ASCII ones have the same
// bytes either way.
constexpr TitleBankPreset kZEvidPreset{"zEvid S.A., organizační složka"_cp,
                                       "Pernerova",
                                       "691",
                                       "42",
                                       "Praha 8 - Karlín"_cp,
                                       "180 00",
                                       "27943445",
                                       "CZ27943445"};

// The title part keeps the address of kZEvidPreset, so the preset has to be a lasting constant
// declared above this table.
constexpr TBankMethodology kZEvidBankMethodologies[] = {
    {.code = 61,
     .name = "zEvid",
     .offerName = "zEvid",
     .title = {.logo = "zEvid.jpg", .bankFields = TitleBankFields::PurposeBits, .bankButton = true, .preset = &kZEvidPreset},
     .riskBit = 12},
};

// The last two fields take handlers of two kinds: the appraisal commands fill the first and leave
// the second null, the protocol command does the reverse. SendReview and XmlOutput share
// SendMbAppraisal, so a change in it reaches both commands.
constexpr TBankDelivery kZEvidBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendMbAppraisal", SendMbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendMbAppraisal", SendMbAppraisal, nullptr},
    {TBankCommand::UnsignedMail, 0, "SendMbAppraisalUnsigned", SendMbAppraisalUnsigned, nullptr},
    {TBankCommand::SendProtocol, 0, "SendMbProtocol", nullptr, SendMbProtocol},
};

constexpr TBankReportFunction kZEvidBankReportFunctions[] = {
    {"TitulniMB", MbTitlePageData},
};

// The residential types alone.
constexpr TPropertyTypeRange kZEvidOffered[] = {{11, 12}, {21, 22}, {31, 36}, {41, 43},
                                               {51, 53}, {61, 61}, {71, 72}, {81, 84}};
constexpr TBankPropertyTypes kZEvidPropertyTypes{.codes = kZEvidOffered, .offered = true};

constexpr TBankSaveFolder kZEvidSaveFolders[] = {{10, "zEvid"}};

constexpr TBankOptions kZEvidOptions{.key = "zEvid",
                                     .savedRank = 4,
                                     .panelName = "zEvidPanel",
                                     .pageRank = 2,
                                     .caption = "zEvid",
                                     .numberEdit = "KXStringEdit1",
                                     .numberCaption = "Osobní číslo:"_cp,
                                     .certificate = {"KXStringEdit23", "KXButton7", "KXButton12"},
                                     .saveFolders = kZEvidSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kZEvidFlagPlaces[] = {{"IsmBank", 9}, {"PrintCenaPozemku", 65}};

}  // namespace

const TBank& ZEvidBank() {
  // Built at the first call and kept. serviceBank takes the address of bank inside its own
  // initialiser, which C++ allows as long as nothing reads the object's fields through it before
  // construction ends. Designated initialisers must follow the declared order of the members, so a
  // new field cannot go just anywhere. groupFlags and kZEvidFlagPlaces name the same two flags; a
  // renamed flag has to change in both.
  static const TBank bank{.description = {.id = "zevid",
                                          .group = 6,
                                          .methodologies = kZEvidBankMethodologies,
                                          .groupFlags = {"IsmBank", "PrintCenaPozemku"},
                                          .appraiser = {.settingsKey = "zEvid", .inProtocols = true},
                                          .check = MbBankCheck,
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.percentOfYields = false},
                                          .propertyTypes = &kZEvidPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kZEvidBankReportFunctions,
                                          .options = kZEvidOptions,
                                          .flagPlaces = kZEvidFlagPlaces,
                                          .registerClasses = RegisterMbDataClasses,
                                          .classesRank = 9,
                                          .mailboxes = kZEvidMailboxes},
                          .deliveries = kZEvidBankDeliveries};
  return bank;
}
