#include "services/banks/zevid/ZEvidBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/units/MbDeliveries.h"

namespace {

constexpr TBankMethodology kZEvidBankMethodologies[] = {
    {61, "zEvid", nullptr, "zEvid"},
};

constexpr TBankDelivery kZEvidBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendMbAppraisal", SendMbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendMbAppraisal", SendMbAppraisal, nullptr},
    {TBankCommand::UnsignedMail, 0, "SendMbAppraisalUnsigned", SendMbAppraisalUnsigned, nullptr},
    {TBankCommand::SendProtocol, 0, "SendMbProtocol", nullptr, SendMbProtocol},
};

}  // namespace

const TBank& ZEvidBank() {
  static const TBank bank{{"zevid", 6, kZEvidBankMethodologies}, kZEvidBankDeliveries};
  return bank;
}
