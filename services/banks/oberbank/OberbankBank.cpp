#include "services/banks/oberbank/OberbankBank.h"

#include "appraisal/sections/findings/FindingsChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"

namespace {

constexpr TBankMethodology kOberbankBankMethodologies[] = {
    {1021, "Oberbank AG", nullptr, "Oberbank AG"},
};

constexpr TBankDelivery kOberbankBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendObProtocol", nullptr, SendObProtocol},
};

}  // namespace

const TBank& OberbankBank() {
  static const TBank bank{{"oberbank", 102, kOberbankBankMethodologies}, kOberbankBankDeliveries,
                          {}, {}, Group102MissingCertificateItems};
  return bank;
}
