#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The test program registers the program's banks at its start.

// Every code an appraisal's or a protocol's methodology can hold, the unlisted and negative ones
// too, with the bank that answers for it.
std::vector<std::pair<std::int16_t, const TBankDescription*>> EveryMethodologysBank() {
  std::vector<std::pair<std::int16_t, const TBankDescription*>> codes;
  for (std::int32_t code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max();
       ++code)
    codes.emplace_back(std::int16_t(code), code > 0 ? BankOfMethodology(std::uint32_t(code)) : nullptr);
  return codes;
}

bool ListsTrait(const TBankDescription& bank, TBankTrait trait, std::uint32_t code) {
  for (const TBankTraitRow& row : bank.traits)
    if (row.trait == trait && row.methodology == code) return true;
  return false;
}

std::set<TBankTrait> ListedTraits() {
  std::set<TBankTrait> traits;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankTraitRow& row : bank->traits) traits.insert(row.trait);
  return traits;
}

// The first registered bank of the group, which states the group's traits once.
const TBankDescription* FirstBankOfGroup(std::uint32_t group) {
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->group == group) return bank;
  return nullptr;
}

// A trait holds for a code when the bank that answers for the code lists it for all its codes
// (the unlisted codes of its group too) or for that code, or the first bank of the code's group
// lists it for all its codes (a bank sharing another's group); a code of no bank has none, and a
// code listed again under another bank's group keeps its own bank's traits.
TEST(BankTraits, EachTraitHoldsForTheCodesOfTheBanksListingIt) {
  const std::set<TBankTrait> traits = ListedTraits();
  ASSERT_FALSE(traits.empty()) << "no registered bank lists a trait";
  const auto codes = EveryMethodologysBank();
  for (const TBankTrait trait : traits) {
    SCOPED_TRACE(int(trait));
    int holds = 0;
    for (const auto& [code, owner] : codes) {
      const std::uint32_t unsignedCode = std::uint16_t(code);
      const TBankDescription* groupsFirst = owner ? FirstBankOfGroup(unsignedCode / 10) : nullptr;
      const bool expected = owner && (ListsTrait(*owner, trait, 0) || ListsTrait(*owner, trait, unsignedCode) ||
                                      (groupsFirst && ListsTrait(*groupsFirst, trait, 0)));
      ASSERT_EQ(BankHasTrait(trait, std::uint16_t(code)), expected) << code;
      holds += expected;
    }
    EXPECT_GT(holds, 0) << "a listed trait holds for no code";
  }
}

// A row for one code belongs to a bank that answers for that code, else no rule ever reads it.
TEST(BankTraits, EachRowForOneCodeNamesACodeOfItsBank) {
  int rows = 0;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankTraitRow& row : bank->traits) {
      if (row.methodology == 0) continue;
      ++rows;
      EXPECT_EQ(BankOfMethodology(row.methodology), bank) << bank->id << " " << row.methodology;
    }
  EXPECT_GT(rows, 0);
}

// A rule asking by group asks the group's first bank: its rows for all its codes hold for the
// group, and no group without a registered bank has a trait.
TEST(BankTraits, AGroupHasTheTraitsItsFirstBankListsForAllItsCodes) {
  const std::set<TBankTrait> traits = ListedTraits();
  ASSERT_FALSE(traits.empty()) << "no registered bank lists a trait";
  for (const TBankTrait trait : traits) {
    SCOPED_TRACE(int(trait));
    for (std::uint32_t group = 0; group <= 7000; ++group) {
      const TBankDescription* first = BankOfGroup(group);
      ASSERT_EQ(GroupHasTrait(trait, group), first && ListsTrait(*first, trait, 0)) << group;
    }
    EXPECT_FALSE(GroupHasTrait(trait, MethodologyGroup(-1)));
  }
}

// The check asks for the collateral suitability conditions in the HS group but for code 14, as
// the rule named them before; the field and the trait together say it.
TEST(BankTraits, TheSuitabilityConditionsAreCheckedWhereTheyWere) {
  for (std::int32_t code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max();
       ++code) {
    const auto methodology = std::int16_t(code);
    const TBankMethodology* entry = FindBankMethodology(std::uint16_t(methodology));
    const bool checked = GroupHasTrait(TBankTrait::SuitabilityConditionsChecked, MethodologyGroup(methodology)) &&
                         !(entry && entry->suitabilityConditionsUnchecked);
    ASSERT_EQ(checked, MethodologyGroup(methodology) == 1 && methodology != 14) << code;
  }
}

}  // namespace
