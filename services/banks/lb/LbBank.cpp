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

}  // namespace

const TBank& LbBank() {
  static const TBank bank{.description = {.id = "lb",
                                          .group = 5,
                                          .methodologies = kLbBankMethodologies,
                                          .groupFlags = {"IsZAZI", "PrintCenaPozemku"},
                                          .check = BankCheck::Lb,
                                          .protocols = {.kinds = kStateProtocolOnly},
                                          .titlePanels = {.address = true, .name = false, .count = true},
                                          .comparison = {.directComparison = true, .verbalComparison = true,
                                                         .variationCoefficients = false, .minMaxPrices = false},
                                          .costMethod = {.manualReadiness = false}},
                          .deliveries = kLbBankDeliveries,
                          .reportFunctions = kLbBankReportFunctions};
  return bank;
}
