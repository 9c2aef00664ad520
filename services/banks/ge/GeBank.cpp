#include "services/banks/ge/GeBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/ge/GeDeliveries.h"

namespace {

constexpr const char* kGeGroup = "Skupina MONETA Money Bank";

constexpr TBankMethodology kGeBankMethodologies[] = {
    {71, "MONETA Money Bank", kGeGroup, "MONETA Money Bank"},
    {42, "MONETA stavební spořitelna"_cp, kGeGroup, "MONETA stavební spořitelna"_cp},
};

constexpr TBankDelivery kGeBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "ExportGeAppraisal", ExportGeAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportGeAppraisal", ExportGeAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "ExportGeProtocol", nullptr, ExportGeProtocol},
};

}  // namespace

const TBank& GeBank() {
  static const TBank bank{{"ge", 7, kGeBankMethodologies}, kGeBankDeliveries};
  return bank;
}
