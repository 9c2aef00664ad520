#include "services/banks/ckom/CkomBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"

namespace {

constexpr TBankMethodology kCkomBankMethodologies[] = {
    {81, "Česká komora odhadců majetku"_cp, nullptr, "Česká komora odhadců majetku"_cp},
};

constexpr TProtocolTraitRow kCkomProtocolTraits[] = {
    {TProtocolTrait::NotSent},
};

}  // namespace

const TBank& CkomBank() {
  static const TBank bank{{"ckom", 8, kCkomBankMethodologies}, {},
                          {}, kCkomProtocolTraits};
  return bank;
}
