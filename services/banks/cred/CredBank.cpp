#include "services/banks/cred/CredBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/cred/CredDeliveries.h"

namespace {

constexpr TBankMethodology kCredBankMethodologies[] = {
    {1051, "Banka Creditas", nullptr, "Banka Creditas"},
};

constexpr TBankDelivery kCredBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendCredAppraisal", SendCredAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendCredAppraisal", SendCredAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendCredProtocol", nullptr, SendCredProtocol},
};

constexpr TProtocolTraitRow kCredProtocolTraits[] = {
    {TProtocolTrait::NoHousingSourcePower},
};

}  // namespace

const TBank& CredBank() {
  static const TBank bank{{"cred", 105, kCredBankMethodologies}, kCredBankDeliveries,
                          {}, kCredProtocolTraits};
  return bank;
}
