#include "services/banks/investown/InvestownBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/units/UnitDeliveries.h"
#include "services/banks/units/UnitTitlePages.h"

namespace {

constexpr TBankMethodology kInvestownBankMethodologies[] = {
    {.code = 1061,
     .name = "Investown",
     .offerName = "Investown",
     .title = {.logo = "Investown.png", .bankGroup = TitleBankGroup::ZEvid, .bankButton = true},
     .riskBit = 8,
     .templateFlags = {"IsInvestown"}},
};

constexpr TBankDelivery kInvestownBankDeliveries[] = {
    {TBankCommand::SendReview, 1061, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendInvestownProtocol", nullptr, SendInvestownProtocol},
};

constexpr TBankReportFunction kInvestownBankReportFunctions[] = {
    {"TitulniInvestown", InvestownTitlePageData},
};

}  // namespace

const TBank& InvestownBank() {
  static const TBank bank{.description = {.id = "investown",
                                          .group = 106,
                                          .methodologies = kInvestownBankMethodologies,
                                          .groupFlags = {"PrintCenaPozemku"}},
                          .deliveries = kInvestownBankDeliveries,
                          .reportFunctions = kInvestownBankReportFunctions};
  return bank;
}
