#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstdint>
#include <vector>

// A bank's description registered again under a methodology group of its own: the twin keeps
// everything the bank says of itself and moves its codes into that group (21 of group 2 becomes
// 961 of group 96). A rule that reads the description answers for the twin's code as for the
// bank's; a rule that compares the bank's code or group with a number does not.
class TBankTwin {
 public:
  TBankTwin(const TBankDescription& bank, std::uint16_t group) : group_(group), description_(bank) {
    for (TBankMethodology entry : bank.methodologies) {
      entry.code = CodeOf(entry.code);
      methodologies_.push_back(entry);
    }
    for (TBankTraitRow row : bank.traits) {
      if (row.methodology != 0) row.methodology = CodeOf(row.methodology);
      traits_.push_back(row);
    }
    description_.group = group;
    description_.methodologies = methodologies_;
    description_.traits = traits_;
  }
  TBankTwin(const TBankTwin&) = delete;
  TBankTwin& operator=(const TBankTwin&) = delete;

  // The twin's code of the bank's code: the same last digit in the twin's group.
  std::uint16_t CodeOf(std::uint16_t code) const { return std::uint16_t(group_ * 10 + code % 10); }
  const TBankDescription& Description() const { return description_; }

 private:
  std::uint16_t group_;
  std::vector<TBankMethodology> methodologies_;
  std::vector<TBankTraitRow> traits_;
  TBankDescription description_;
};
