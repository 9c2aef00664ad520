#include "services/banks/placeholder/PlaceholderBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"

namespace {

constexpr TBankMethodology kPlaceholderBankMethodologies[] = {
    {1081, ".......", nullptr, nullptr},
};

}  // namespace

const TBank& PlaceholderBank() {
  static const TBank bank{{"placeholder", 108, kPlaceholderBankMethodologies}, {}};
  return bank;
}
