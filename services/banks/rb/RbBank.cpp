#include "services/banks/rb/RbBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/rb/RbDeliveries.h"

namespace {

constexpr const char* kRbGroup = "Skupina Raiffeisen bank";

constexpr TBankMethodology kRbBankMethodologies[] = {
    {31, "Raiffeisen bank", kRbGroup, "Raiffeisen bank"},
    {32, "Raiffeisen stavební spořitelna"_cp, kRbGroup, "Raiffeisen stavební spořitelna"_cp},
};

constexpr TBankDelivery kRbBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendRbAppraisal", SendRbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 31, "ExportRbXml", ExportRbXml, nullptr},
    {TBankCommand::XmlOutput, 32, "ExportRstsXml", ExportRstsXml, nullptr},
    {TBankCommand::SendProtocol, 0, "SendRbProtocol", nullptr, SendRbProtocol},
};

constexpr TProtocolTraitRow kRbProtocolTraits[] = {
    {TProtocolTrait::SecurityForm, 31},
    {TProtocolTrait::SecurityForm, 32},
    {TProtocolTrait::CompletionWithoutOtherBuildings, 31},
    {TProtocolTrait::FixedPageMargins, 31},
    {TProtocolTrait::ChangesWithoutReason},
};

}  // namespace

const TBank& RbBank() {
  static const TBank bank{{"rb", 3, kRbBankMethodologies}, kRbBankDeliveries,
                          {}, kRbProtocolTraits};
  return bank;
}
