#include "services/banks/bh/BhBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/bh/BhDeliveries.h"

namespace {

constexpr const char* kBhGroup = "Skupina Brandhof (nyní Moneta)"_cp;

constexpr TBankMethodology kBhBankMethodologies[] = {
    {41, "Brandhof hypoteční banka"_cp, kBhGroup, "Brandhof hypoteční banka"_cp},
    {42, "Moneta stavební spořitelna (dříve BHSS)"_cp, kBhGroup, "Moneta stavební spořitelna (dříve BHSS)"_cp},
};

constexpr TBankDelivery kBhBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::SendProtocol, 0, "ExportXdeBhProtokol", nullptr, ExportXdeBhProtokol},
};

constexpr TProtocolTraitRow kBhProtocolTraits[] = {
    {TProtocolTrait::InternalSupervision},
};

}  // namespace

const TBank& BhBank() {
  static const TBank bank{{"bh", 4, kBhBankMethodologies}, kBhBankDeliveries,
                          {}, kBhProtocolTraits};
  return bank;
}
