#include "services/banks/Bank.h"

#include <algorithm>

namespace {

bool ListsMethodology(const TBank& bank, std::uint32_t methodology) {
  return std::ranges::any_of(bank.description.methodologies,
                             [methodology](const TBankMethodology& entry) { return entry.code == methodology; });
}

bool ListsTrait(const TBank& bank, TProtocolTrait trait, std::uint32_t methodology) {
  return std::ranges::any_of(bank.protocolTraits, [trait, methodology](const TProtocolTraitRow& row) {
    return row.trait == trait && row.methodology == methodology;
  });
}

}  // namespace

const TBank* ServiceBankOfMethodology(std::uint32_t methodology, const std::vector<const TBank*>& banks) {
  for (const TBank* bank : banks)
    if (ListsMethodology(*bank, methodology)) return bank;
  return ServiceBankOfGroup(methodology / 10, banks);
}

const TBank* ServiceBankOfGroup(std::uint32_t group, const std::vector<const TBank*>& banks) {
  for (const TBank* bank : banks)
    if (bank->description.group == group) return bank;
  return nullptr;
}

bool HasProtocolTrait(TProtocolTrait trait, std::uint32_t methodology, const std::vector<const TBank*>& banks) {
  const TBank* bank = ServiceBankOfMethodology(methodology, banks);
  return bank && (ListsTrait(*bank, trait, 0) || ListsTrait(*bank, trait, methodology));
}

bool GroupHasProtocolTrait(TProtocolTrait trait, std::uint32_t group, const std::vector<const TBank*>& banks) {
  const TBank* bank = ServiceBankOfGroup(group, banks);
  return bank && ListsTrait(*bank, trait, 0);
}

std::uint16_t StartingMethodology(const std::vector<const TBank*>& banks) {
  for (const TBank* bank : banks)
    if (bank->startingMethodology != 0) return bank->startingMethodology;
  return 0;
}
