#include "services/banks/lb/LbBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/lb/LbDeliveries.h"
#include "services/banks/lb/LbTitlePage.h"

namespace {

constexpr TBankMethodology kLbBankMethodologies[] = {
    {.code = 51,
     .name = "Max banka",
     .offerName = "Max banka",
     .title = {.logo = "Max banka.bmp", .bankGroup = TitleBankGroup::MaxBank},
     .riskBit = 14},
};

constexpr TBankDelivery kLbBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendLbProtocol", nullptr, SendLbProtocol},
};

constexpr TBankReportFunction kLbBankReportFunctions[] = {
    {"TitulniLB", LbTitleReportData},
};

constexpr TBankSaveFolder kLbSaveFolders[] = {{6, "Expobank"}};

constexpr TBankOptions kLbOptions{.key = "ZAZI",
                                  .savedRank = 3,
                                  .panelName = "ZAZIPanel",
                                  .pageRank = 3,
                                  .caption = "Max banka",
                                  .numberEdit = "KXStringEdit2",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .saveFolders = kLbSaveFolders};

}  // namespace

const TBank& LbBank() {
  static const TBank bank{.description = {.id = "lb",
                                          .group = 5,
                                          .methodologies = kLbBankMethodologies,
                                          .groupFlags = {"IsZAZI", "PrintCenaPozemku"},
                                          .check = BankCheck::Lb,
                                          .serviceBank = &bank,
                                          .reportFunctions = kLbBankReportFunctions,
                                          .options = kLbOptions},
                          .deliveries = kLbBankDeliveries};
  return bank;
}
