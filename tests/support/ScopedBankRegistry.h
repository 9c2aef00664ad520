#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <initializer_list>

// Installs a registry of the given banks, in that order, for one test and puts the one it
// replaced back when it goes, so that a test of a list built from the registry shows its faults
// on a few banks of its own.
class ScopedBankRegistry {
 public:
  explicit ScopedBankRegistry(std::initializer_list<const TBankDescription*> banks) {
    for (const TBankDescription* bank : banks) registry_.Register(*bank);
    previous_ = TBankRegistry::Install(&registry_);
  }
  ~ScopedBankRegistry() { TBankRegistry::Install(previous_); }
  ScopedBankRegistry(const ScopedBankRegistry&) = delete;
  ScopedBankRegistry& operator=(const ScopedBankRegistry&) = delete;

 private:
  TBankRegistry registry_;
  TBankRegistry* previous_ = nullptr;
};
