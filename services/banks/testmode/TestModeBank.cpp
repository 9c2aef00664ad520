#include "services/banks/testmode/TestModeBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"

namespace {

constexpr TBankMethodology kTestModeBankMethodologies[] = {
    {9999, "Corvina-Ard (testovací režim)"_cp, nullptr, nullptr},
};

}  // namespace

const TBank& TestModeBank() {
  static const TBank bank{{"testmode", 999, kTestModeBankMethodologies}, {}};
  return bank;
}
