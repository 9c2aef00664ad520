#include "services/banks/csob/CsobBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/mortgage/efiling/HbFilings.h"

namespace {

constexpr TBankMethodology kCsobBankMethodologies[] = {
    {21, "ČSOB (Retail)"_cp, kCsobGroupCaption, "ČSOB (Retail)"_cp},
    {24, "ČSOB (Vztahové bankovnictví)"_cp, kCsobGroupCaption, nullptr},
    {22, "ČSOB hypotéka"_cp, kCsobGroupCaption, nullptr},
    {23, "ČSOB komerční nemovitosti"_cp, kCsobGroupCaption, "ČSOB komerční nemovitosti"_cp},
};

constexpr TBankDelivery kCsobBankDeliveries[] = {
    {TBankCommand::SendReview, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::SendReview, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::XmlOutput, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 23, "SendCsobProtocol", nullptr, nullptr},
    {TBankCommand::SendProtocol, 0, "SendHbProtocol", nullptr, SendHbProtocol},
};

constexpr std::uint16_t kCsobRoutedXml[] = {21};

constexpr TProtocolTraitRow kCsobProtocolTraits[] = {
    {TProtocolTrait::MortgageBankPanels},
    {TProtocolTrait::OrderPanel},
    {TProtocolTrait::OrderIdentifier, 21},
};

}  // namespace

const TBank& CsobBank() {
  static const TBank bank{{"csob", 2, kCsobBankMethodologies}, kCsobBankDeliveries,
                          kCsobRoutedXml,
                          kCsobProtocolTraits};
  return bank;
}
