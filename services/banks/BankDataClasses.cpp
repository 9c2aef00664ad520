#include "services/banks/BankDataClasses.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "services/banks/priceindex/PriceIndexSettings.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionDataClasses.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

struct TClassRegistration {
  int rank;
  void (*registerClasses)();
};

// Records that belong to one bank each but live in folders of their own (HS's SPZ files, BH's
// supervision and price index), each in its place among the banks' own.
constexpr TClassRegistration kSharedClasses[] = {
    {6, RegisterSpzDataClasses},
    {11, RegisterSupervisionDataClasses},
    {12, RegisterPriceIndexSettingsClass},
};

}  // namespace

void RegisterBankDataClasses() {
  std::vector<TClassRegistration> registrations(std::begin(kSharedClasses), std::end(kSharedClasses));
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->registerClasses)
      registrations.push_back({bank->classesRank ? int(bank->classesRank) : INT_MAX, bank->registerClasses});
  std::stable_sort(registrations.begin(), registrations.end(), [](const auto& left, const auto& right) {
    return left.rank < right.rank;
  });
  for (const TClassRegistration& registration : registrations) registration.registerClasses();
}

void InstallBankModules() {
  for (const TBankDescription* bank : RegisteredBanks())
    if (bank->installModule) bank->installModule();
}
