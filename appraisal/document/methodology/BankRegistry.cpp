/*
 * Holds the list of bank descriptions and answers questions by methodology code, group and trait.
 * Lookups go through Current(), which is the installed registry or else the program's own, and
 * search in registration order, so the first match wins. Only addresses are stored, so a
 * description must outlive its registry.
 */
#include "appraisal/document/methodology/BankRegistry.h"

#include <algorithm>

namespace {

TBankRegistry* installedRegistry = nullptr;
// Shared by all registries, so switching between two of them changes it as well.
std::uint32_t generation = 0;

TBankRegistry& ProgramRegistry() {
  // Built on first use, so a bank may register during static initialization.
  static TBankRegistry registry;
  return registry;
}

TBankRegistry& Current() { return installedRegistry ? *installedRegistry : ProgramRegistry(); }

bool ListsTrait(const TBankDescription& bank, TBankTrait trait, std::uint32_t code) {
  return std::ranges::any_of(bank.traits,
                             [trait, code](const TBankTraitRow& row) { return row.trait == trait && row.methodology == code; });
}

}  // namespace

TBankRegistry* TBankRegistry::Install(TBankRegistry* registry) {
  TBankRegistry* previous = installedRegistry;
  installedRegistry = registry;
  ++generation;
  return previous;
}

void TBankRegistry::Register(const TBankDescription& bank) {
  // Compares addresses, not contents; a repeat leaves the generation unchanged too.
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
  // Reached only after every bank's entries were searched, so a listing in another group wins. An
  // unlisted 57 goes to group 5.
  return BankOfGroup(code / 10);
}

const TBankDescription* BankOfGroup(std::uint32_t group) {
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->group == group) return bank;
  return nullptr;
}

const TBankMethodology* FindBankMethodology(std::uint32_t code) {
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies)
      if (entry.code == code) return &entry;
  return nullptr;
}

const TBankAppraiser* BankAppraiserOf(std::uint32_t code) {
  if (const TBankMethodology* entry = FindBankMethodology(code); entry && entry->appraiser.settingsKey)
    return &entry->appraiser;
  if (const TBankDescription* bank = BankOfGroup(code / 10); bank && bank->appraiser.settingsKey) return &bank->appraiser;
  return nullptr;
}

bool BankHasTrait(TBankTrait trait, std::uint32_t code) {
  const TBankDescription* bank = BankOfMethodology(code);
  if (!bank) return false;
  // Code 0 in a trait row stands for all the bank's codes.
  if (ListsTrait(*bank, trait, 0) || ListsTrait(*bank, trait, code)) return true;
  const TBankDescription* group = BankOfGroup(code / 10);
  // Only the group-wide rows count here; a row for this single code in the group's first bank is
  // not consulted.
  return group && group != bank && ListsTrait(*group, trait, 0);
}

bool GroupHasTrait(TBankTrait trait, std::uint32_t group) {
  const TBankDescription* bank = BankOfGroup(group);
  return bank && ListsTrait(*bank, trait, 0);
}
