#include "services/banks/userdefined/UserDefinedBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"

namespace {

constexpr TBankMethodology kUserDefinedBankMethodologies[] = {
    {9001, "Uživatelsky definovaná"_cp, nullptr, "Uživatelsky definovaná"_cp},
};

constexpr TBankDelivery kUserDefinedBankDeliveries[] = {
    {TBankCommand::SendReview, 9001, "SendUdAppraisal", SendUdAppraisal, nullptr},
    {TBankCommand::XmlOutput, 9001, "SendUdAppraisal", SendUdAppraisal, nullptr},
    {TBankCommand::SendProtocol, 9001, "SendUdProtocol", nullptr, SendUdProtocol},
};

}  // namespace

const TBank& UserDefinedBank() {
  static const TBank bank{{"userdefined", 900, kUserDefinedBankMethodologies}, kUserDefinedBankDeliveries};
  return bank;
}
