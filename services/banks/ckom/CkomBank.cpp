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

constexpr TBankSaveFolder kCkomSaveFolders[] = {{11, "Česká komora odhadců majetku"_cp}};

constexpr TBankOptions kCkomOptions{.key = "CKOM",
                                    .savedRank = 9,
                                    .panelName = "CKOMPanel",
                                    .pageRank = 9,
                                    .caption = "Česká komora odhadců majetku"_cp,
                                    .numberEdit = "KXStringEdit6",
                                    .numberCaption = "Osobní číslo:"_cp,
                                    .saveFolders = kCkomSaveFolders};

}  // namespace

const TBank& CkomBank() {
  static const TBank bank{.description = {.id = "ckom",
                                          .group = 8,
                                          .methodologies = kCkomBankMethodologies,
                                          .groupFlags = {"IsCKOMGroup"},
                                          .check = BankCheck::Ckom,
                                          .traits = kCkomTraits,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCkomBankReportFunctions,
                                          .options = kCkomOptions}};
  return bank;
}
