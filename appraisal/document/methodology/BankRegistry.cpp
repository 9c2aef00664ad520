#include "appraisal/document/methodology/BankRegistry.h"

#include <algorithm>

namespace {

TBankRegistry* installedRegistry = nullptr;
std::uint32_t generation = 0;

TBankRegistry& ProgramRegistry() {
  static TBankRegistry registry;
  return registry;
}

TBankRegistry& Current() { return installedRegistry ? *installedRegistry : ProgramRegistry(); }

const TBankAppraiserNumber* AppraiserNumberRow(const TBankDescription& bank, std::uint32_t methodology) {
  for (const TBankAppraiserNumber& row : bank.appraiserNumbers)
    if (row.methodology == methodology) return &row;
  return nullptr;
}

}  // namespace

TBankRegistry* TBankRegistry::Install(TBankRegistry* registry) {
  TBankRegistry* previous = installedRegistry;
  installedRegistry = registry;
  ++generation;
  return previous;
}

void TBankRegistry::Register(const TBankDescription& bank) {
  if (std::find(banks_.begin(), banks_.end(), &bank) != banks_.end()) return;
  banks_.push_back(&bank);
  ++generation;
}

void RegisterBank(const TBankDescription& bank) { Current().Register(bank); }

const std::vector<const TBankDescription*>& RegisteredBanks() { return Current().Banks(); }

std::uint32_t BankRegistryGeneration() { return generation; }

const TBankDescription* BankOfMethodology(std::uint32_t code) {
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies)
      if (entry.code == code) return bank;
  return BankOfGroup(code / 10);
}

const TBankDescription* BankOfGroup(std::uint32_t group) {
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->group == group) return bank;
  return nullptr;
}

const TBankAppraiserNumber* BankAppraiserNumberOf(std::uint32_t code) {
  // 0 marks a group row; no methodology has it.
  if (code == 0) return nullptr;
  for (const TBankDescription* bank : RegisteredBanks())
    if (const TBankAppraiserNumber* row = AppraiserNumberRow(*bank, code)) return row;
  const TBankDescription* bank = BankOfGroup(code / 10);
  return bank ? AppraiserNumberRow(*bank, 0) : nullptr;
}

const TBankMethodology* FindBankMethodology(std::uint32_t code) {
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies)
      if (entry.code == code) return &entry;
  return nullptr;
}
