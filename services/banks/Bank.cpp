#include "services/banks/Bank.h"

#include <algorithm>

namespace {

std::vector<const TBank*>& ServiceBanks() {
  static std::vector<const TBank*> banks;
  return banks;
}

const TBankDelivery* DeliveryRow(const TBank& bank, TBankCommand command, std::uint32_t methodology) {
  for (const TBankDelivery& row : bank.deliveries)
    if (row.command == command && row.methodology == methodology) return &row;
  return nullptr;
}

}  // namespace

const std::vector<const TBank*>& Banks() { return ServiceBanks(); }

void RegisterServiceBank(const TBank& bank) {
  std::vector<const TBank*>& banks = ServiceBanks();
  if (std::find(banks.begin(), banks.end(), &bank) == banks.end()) banks.push_back(&bank);
  RegisterBank(bank.description);
}

const TBankDelivery* BankDeliveryOf(TBankCommand command, std::uint32_t methodology,
                                    const std::vector<const TBank*>& banks) {
  // 0 marks a group row; no methodology has it.
  if (methodology == 0) return nullptr;
  for (const TBank* bank : banks)
    if (const TBankDelivery* row = DeliveryRow(*bank, command, methodology)) return row;
  for (const TBank* bank : banks)
    if (bank->description.group == methodology / 10) return DeliveryRow(*bank, command, 0);
  return nullptr;
}
