#include "services/banks/ckom/CkomBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/ckom/CkomTitlePage.h"

namespace {

constexpr TBankMethodology kCkomBankMethodologies[] = {
    {.code = 81,
     .name = "Česká komora odhadců majetku"_cp,
     .offerName = "Česká komora odhadců majetku"_cp,
     .title = {.logo = "CKOM.bmp",
               .bankGroup = TitleBankGroup::Ckom,
               .sendReview = TitleSendReview::Never,
               .methodChapters = true},
     .riskBit = 11,
     .templateFlags = {"IsCKOM", "IsCKOMandUD"}},
};

constexpr TBankReportFunction kCkomBankReportFunctions[] = {
    {"TitulniCKOM", CkomTitleReportData},
};

constexpr TBankTraitRow kCkomTraits[] = {
    {TBankTrait::NotSent},
};

}  // namespace

const TBank& CkomBank() {
  static const TBank bank{.description = {.id = "ckom",
                                          .group = 8,
                                          .methodologies = kCkomBankMethodologies,
                                          .groupFlags = {"IsCKOMGroup"},
                                          .check = BankCheck::Ckom,
                                          .traits = kCkomTraits,
                                          .protocols = {.taken = false, .kinds = kStateProtocolOnly},
                                          .titlePanels = {.takeover = false, .appraiserNumber = false,
                                                          .inPresenceOf = true, .count = true},
                                          .recapitulation = {.priceIndicators = false,
                                                             .commentHeading = chCollateralSuitability},
                                          .comparison = {.coefficientMode = false, .factorMode = true,
                                                         .userDefinitions = false, .variationCoefficients = false,
                                                         .manualUnitPrice = true},
                                          .costMethod = {.manualReadiness = false}},
                          .reportFunctions = kCkomBankReportFunctions};
  return bank;
}
