/*
 * Describes one appraisal methodology, code 81, as constant tables that CkomBank() gathers into a
 * single TBank and returns by reference. Nearly everything here is data. Behaviour enters through
 * three functions named in the tables: the bank's check, the report function and the registration
 * of data classes. The last two belong together, because RegisterCkomDataClasses declares the
 * record class that CkomTitleReportData creates, so registration has to come first.
 */
#include "services/banks/ckom/CkomBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/ckom/CkomTitlePage.h"
#include "services/banks/common/BankAppraisalCheck.h"

namespace {

// The code 81 is repeated in kCkomTraits, so both places change together. The two template flags
// here, and the group flag in the bank's description, each have a row of the same spelling in
// kCkomFlagPlaces. They are plain strings, so the compiler does not notice when one of them is
// renamed alone.
constexpr TBankMethodology kCkomBankMethodologies[] = {
    {.code = 81,
     .name = "Česká komora odhadců majetku"_cp,
     .offerName = "Česká komora odhadců majetku"_cp,
     .title = {.logo = "CKOM.bmp",
               .bankFields = TitleBankFields::PurposeAndValueCategory,
               .sendReview = TitleSendReview::Never,
               .methodChapters = true},
     .riskBit = 11,
     .templateFlags = {"IsCKOM", "IsCKOMandUD"}},
};

constexpr TBankReportFunction kCkomBankReportFunctions[] = {
    {"TitulniCKOM", CkomTitleReportData},
};

// NotSent agrees with TitleSendReview::Never above and with the bank below, which sets no
// deliveries. The second row names the methodology it applies to, the first none.
constexpr TBankTraitRow kCkomTraits[] = {
    {TBankTrait::NotSent},
    {TBankTrait::ChamberMethodVariants, 81},
};

// A single code is written as a range with equal ends, so both ends count: {71, 74} covers 71, 72,
// 73 and 74. The ranges are ascending and do not overlap.
constexpr TPropertyTypeRange kCkomLeftOut[] = {{22, 22}, {37, 37},   {71, 74},   {85, 85},
                                              {91, 92}, {165, 165}, {171, 174}};
constexpr TBankPropertyTypes kCkomPropertyTypes{.codes = kCkomLeftOut};

constexpr TBankSaveFolder kCkomSaveFolders[] = {{11, "Česká komora odhadců majetku"_cp}};

constexpr TBankOptions kCkomOptions{.key = "CKOM",
                                    .savedRank = 9,
                                    .panelName = "CKOMPanel",
                                    .pageRank = 9,
                                    .caption = "Česká komora odhadců majetku"_cp,
                                    .numberEdit = "KXStringEdit6",
                                    .numberCaption = "Osobní číslo:"_cp,
                                    .saveFolders = kCkomSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kCkomFlagPlaces[] = {{"IsCKOMGroup", 20}, {"IsCKOM", 21}, {"IsCKOMandUD", 32}};

}  // namespace

// The bank is built on the first call and lives until the program ends. Its serviceBank points to
// the bank itself, which is allowed during initialization because the storage already exists. Use
// it by reference: a copy would still point to this original.
const TBank& CkomBank() {
  static const TBank bank{.description = {.id = "ckom",
                                          .group = 8,
                                          .methodologies = kCkomBankMethodologies,
                                          .groupFlags = {"IsCKOMGroup"},
                                          .check = CkomBankCheck,
                                          .traits = kCkomTraits,
                                          .protocols = {.taken = false, .kinds = kStateProtocolOnly},
                                          .titlePanels = {.takeover = false, .appraiserNumber = false,
                                                          .inPresenceOf = true, .count = true},
                                          .recapitulation = {.priceIndicators = false,
                                                             .commentHeading = chCollateralSuitability},
                                          .comparison = {.coefficientMode = false, .factorMode = true,
                                                         .userDefinitions = false, .variationCoefficients = false,
                                                         .manualUnitPrice = true},
                                          .costMethod = {.manualReadiness = false},
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.lowerLimit = 2, .upperLimit = 100},
                                          .propertyTypes = &kCkomPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCkomBankReportFunctions,
                                          .options = kCkomOptions,
                                          .flagPlaces = kCkomFlagPlaces,
                                          .registerClasses = RegisterCkomDataClasses,
                                          .classesRank = 4}};
  return bank;
}
