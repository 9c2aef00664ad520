#include "services/banks/partners/PartnersBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"

namespace {

constexpr TBankMethodology kPartnersBankMethodologies[] = {
    {1011, "Partners Banka", nullptr, "Partners Banka"},
};

constexpr TBankDelivery kPartnersBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendPartnersAppraisal", SendPartnersAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendPartnersAppraisal", SendPartnersAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendPartnersProtocol", nullptr, SendPartnersProtocol},
};

}  // namespace

const TBank& PartnersBank() {
  static const TBank bank{{"partners", 101, kPartnersBankMethodologies}, kPartnersBankDeliveries};
  return bank;
}
