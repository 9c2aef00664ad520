#include "services/banks/equa/EquaBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"

namespace {

constexpr TBankMethodology kEquaBankMethodologies[] = {
    {1001, "Equa bank", nullptr, "Equa bank"},
};

constexpr TBankDelivery kEquaBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendEqAppraisal", SendEqAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendEqAppraisal", SendEqAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendEqProtocol", nullptr, SendEqProtocol},
};

}  // namespace

const TBank& EquaBank() {
  static const TBank bank{{"equa", 100, kEquaBankMethodologies}, kEquaBankDeliveries};
  return bank;
}
