#include "services/banks/oberbank/OberbankBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

constexpr TBankMethodology kOberbankBankMethodologies[] = {
    {.code = 1021,
     .name = "Oberbank AG",
     .offerName = "Oberbank AG",
     .title = {.logo = "OberBank.bmp", .bankGroup = TitleBankGroup::Oberbank, .bankButton = true},
     .riskBit = 17,
     .templateFlags = {"IsOB"}},
};

constexpr TBankDelivery kOberbankBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendObAppraisal", SendObAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendObProtocol", nullptr, SendObProtocol},
};

constexpr TBankReportFunction kOberbankBankReportFunctions[] = {
    {"TitulniOB", TitulniOB},
};

}  // namespace

const TBank& OberbankBank() {
  static const TBank bank{.description = {.id = "oberbank", .group = 102, .methodologies = kOberbankBankMethodologies},
                          .deliveries = kOberbankBankDeliveries,
                          .reportFunctions = kOberbankBankReportFunctions};
  return bank;
}
