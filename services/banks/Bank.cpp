/*
 * Lists the registered banks that have a service part, and finds the delivery row for a command
 * and methodology. The list is static and refilled in place, so a reference from Banks shows the
 * new contents after a rebuild.
 */
#include "services/banks/Bank.h"

namespace {

const TBankDelivery* DeliveryRow(const TBank& bank, TBankCommand command, std::uint32_t methodology) {
  for (const TBankDelivery& row : bank.deliveries)
    if (row.command == command && row.methodology == methodology) return &row;
  return nullptr;
}

}  // namespace

// Built again whenever the registry changes, so that a test's registry replaces the program's.
const std::vector<const TBank*>& Banks() {
  static std::vector<const TBank*> banks;
  // One below the current generation forces the first build; at 0 the unsigned value wraps and
  // still differs.
  static std::uint32_t builtFor = BankRegistryGeneration() - 1;
  if (builtFor != BankRegistryGeneration()) {
    banks.clear();
    for (const TBankDescription* description : RegisteredBanks())
      if (description->serviceBank) banks.push_back(description->serviceBank);
    builtFor = BankRegistryGeneration();
  }
  return banks;
}

void RegisterServiceBank(const TBank& bank) { RegisterBank(bank.description); }

const TBankDelivery* BankDeliveryOf(TBankCommand command, std::uint32_t methodology,
                                    const std::vector<const TBank*>& banks) {
  // 0 marks a group row; no methodology has it.
  if (methodology == 0) return nullptr;
  // An exact row of any bank in the list wins over a group row.
  for (const TBank* bank : banks)
    if (const TBankDelivery* row = DeliveryRow(*bank, command, methodology)) return row;
  for (const TBank* bank : banks)
    if (bank->description.group == methodology / 10) return DeliveryRow(*bank, command, 0);
  return nullptr;
}
