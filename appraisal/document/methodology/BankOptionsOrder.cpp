#include "appraisal/document/methodology/BankOptionsOrder.h"

#include <algorithm>

std::vector<const TBankDescription*> BanksByOptionsRank(std::uint8_t TBankOptions::*rank) {
  std::vector<const TBankDescription*> banks;
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->options.key) banks.push_back(bank);
  // A new bank that states no place goes last rather than moving the others' places.
  const auto place = [rank](const TBankDescription* bank) {
    const std::uint8_t value = bank->options.*rank;
    return value == 0 ? 256 : int(value);
  };
  std::stable_sort(banks.begin(), banks.end(),
                   [&place](const TBankDescription* a, const TBankDescription* b) { return place(a) < place(b); });
  return banks;
}
