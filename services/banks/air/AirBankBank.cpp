#include "services/banks/air/AirBankBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"

namespace {

constexpr TBankMethodology kAirBankBankMethodologies[] = {
    {1041, "Air Bank", nullptr, "Air Bank"},
};

constexpr TBankDelivery kAirBankBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendAirAppraisal", SendAirAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendAirProtocol", nullptr, SendAirProtocol},
};

}  // namespace

const TBank& AirBankBank() {
  static const TBank bank{{"air", 104, kAirBankBankMethodologies}, kAirBankBankDeliveries};
  return bank;
}
