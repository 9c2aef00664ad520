#include "services/banks/cmss/CmssBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/csob/CsobBank.h"

namespace {

constexpr TBankMethodology kCmssBankMethodologies[] = {
    {25, "ČSOB stavební spořitelna"_cp, kCsobGroupCaption, "ČSOB stavební spořitelna"_cp},
};

constexpr TBankDelivery kCmssBankDeliveries[] = {
    {TBankCommand::SendReview, 25, "SendCmssAppraisal", nullptr, nullptr},
    {TBankCommand::XmlOutput, 25, "SendCmssAppraisal", nullptr, nullptr},
    {TBankCommand::SendProtocol, 25, "SendProtocolToEPodatelna", nullptr, nullptr},
};

constexpr std::uint16_t kCmssRoutedXml[] = {25};

constexpr TProtocolTraitRow kCmssProtocolTraits[] = {
    {TProtocolTrait::MortgageBankPanels},
};

}  // namespace

const TBank& CmssBank() {
  static const TBank bank{{"cmss", 2, kCmssBankMethodologies}, kCmssBankDeliveries,
                          kCmssRoutedXml,
                          kCmssProtocolTraits};
  return bank;
}
