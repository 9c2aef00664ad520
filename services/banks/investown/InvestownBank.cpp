#include "services/banks/investown/InvestownBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/units/UnitDeliveries.h"

namespace {

constexpr TBankMethodology kInvestownBankMethodologies[] = {
    {1061, "Investown", nullptr, "Investown"},
};

constexpr TBankDelivery kInvestownBankDeliveries[] = {
    {TBankCommand::SendReview, 1061, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendInvestownAppraisal", SendInvestownAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendInvestownProtocol", nullptr, SendInvestownProtocol},
};

}  // namespace

const TBank& InvestownBank() {
  static const TBank bank{{"investown", 106, kInvestownBankMethodologies}, kInvestownBankDeliveries};
  return bank;
}
