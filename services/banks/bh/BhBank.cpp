/*
 * Describes the bank as one constant record: two methodologies, and the tables of deliveries,
 * report functions, traits, property types, options, flag places and mailboxes that belong to
 * them. Callers reach it through BhBank, which builds the record on its first call and returns the
 * same object afterwards. Control gets from the record to the bank's exports, check and report
 * data through the function pointers in it.
 */
#include "services/banks/bh/BhBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/bh/BhDeliveries.h"
#include "services/banks/bh/BhMailboxes.h"
#include "services/banks/bh/BhSupervision.h"
#include "services/banks/bh/BhTitlePage.h"
#include "services/banks/common/BankAppraisalCheck.h"

namespace {

constexpr const char* kBhGroup = "Skupina Brandhof (nyní Moneta)"_cp;

// The two rows share the group caption and the title page's bank fields, and differ in code, logo,
// risk bit and template flag. The flag names appear again in kBhFlagPlaces, so a flag renamed here
// must be renamed there too: "IsBHBank" has place 6 and "IsBHSS" place 7.
constexpr TBankMethodology kBhBankMethodologies[] = {
    {.code = 41,
     .name = "Brandhof hypoteční banka"_cp,
     .groupCaption = kBhGroup,
     .offerName = "Brandhof hypoteční banka"_cp,
     .title = {.logo = "BH.bmp", .bankFields = TitleBankFields::ContractAndPurposeBits},
     .riskBit = 9,
     .templateFlags = {"IsBHBank"}},
    {.code = 42,
     .name = "Moneta stavební spořitelna (dříve BHSS)"_cp,
     .groupCaption = kBhGroup,
     .offerName = "Moneta stavební spořitelna (dříve BHSS)"_cp,
     .title = {.logo = "Moneta SS.png", .bankFields = TitleBankFields::ContractAndPurposeBits},
     .riskBit = 10,
     .templateFlags = {"IsBHSS"}},
};

// Sending an appraisal and writing its XML run the same export, so the XML command mails the
// package as well. The fourth field takes a routine for an appraisal and the fifth one for a
// protocol; each row leaves the other null.
constexpr TBankDelivery kBhBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::SendProtocol, 0, "ExportXdeBhProtokol", nullptr, ExportXdeBhProtokol},
};

constexpr TBankReportFunction kBhBankReportFunctions[] = {
    {"BHSupervizeFce", BhSupervisionReportData},
    {"TitulniBH", BhTitleReportData},
};

constexpr TBankTraitRow kBhTraits[] = {
    {TBankTrait::EvaluationOfEveryCoefficient},
    {TBankTrait::BankNumberAsUserId},
    {TBankTrait::InternalSupervision},
};

// Pairs of first and last code in ascending order without overlaps; a single code has equal ends,
// as {22, 22}, while {151, 153} stands for 151, 152 and 153.
constexpr TPropertyTypeRange kBhLeftOut[] = {{22, 22},   {32, 33},   {37, 37},   {73, 74},   {85, 85},
                                            {151, 153}, {161, 165}, {171, 174}, {181, 182}, {191, 191}};
constexpr TBankPropertyTypes kBhPropertyTypes{.codes = kBhLeftOut};

constexpr TBankSaveFolder kBhSaveFolders[] = {{9, "Brandhof"}};

// Designated fields must follow the order of their declaration in the struct, and a field not
// named here keeps its default.
constexpr TBankOptions kBhOptions{.key = "BH",
                                  .savedRank = 2,
                                  .panelName = "BHPanel",
                                  .pageRank = 4,
                                  .caption = "Skupina Brandhof",
                                  .numberEdit = "KXStringEdit3",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .certificate = {"KXStringEdit22", "KXButton6", "KXButton11"},
                                  .internalRole = "BHInternalCheck",
                                  .rows = TBankOptionsRows::DeliveryArchives,
                                  .saveFolders = kBhSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kBhFlagPlaces[] = {{"IsBHGroup", 5}, {"IsBHBank", 6}, {"IsBHSS", 7}};

}  // namespace

const TBank& BhBank() {
  // The initializer stores the address of the object it is still building in serviceBank. Taking
  // the address is allowed there, reading the object through it is not. A copy of the record would
  // still point back to this one.
  static const TBank bank{.description = {.id = "bh",
                                          .group = 4,
                                          .methodologies = kBhBankMethodologies,
                                          .groupFlags = {"IsBHGroup"},
                                          .check = BhBankCheck,
                                          .traits = kBhTraits,
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .titlePanels = {.name = false, .inPresenceOf = true},
                                          .riskSection = {.rating = false},
                                          .recapitulation = {.internalMessage = true, .maxRiskRate = 100.0},
                                          .comparison = {.directComparison = true},
                                          .land = {.unitLandPriced = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.percentOfYields = false},
                                          .internalAppraiserOption = "BH.IsInterni",
                                          .propertyTypes = &kBhPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kBhBankReportFunctions,
                                          .options = kBhOptions,
                                          .flagPlaces = kBhFlagPlaces,
                                          .mailboxes = kBhMailboxes},
                          .deliveries = kBhBankDeliveries};
  return bank;
}
