#include "services/banks/lb/LbBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/lb/LbDeliveries.h"

namespace {

constexpr TBankMethodology kLbBankMethodologies[] = {
    {51, "Max banka", nullptr, "Max banka"},
};

constexpr TBankDelivery kLbBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendLbAppraisal", SendLbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendLbProtocol", nullptr, SendLbProtocol},
};

}  // namespace

const TBank& LbBank() {
  static const TBank bank{{"lb", 5, kLbBankMethodologies}, kLbBankDeliveries};
  return bank;
}
