#include "banks/BankDataClasses.h"

#include "banks/common/BankAppraisalCheck.h"

void RegisterBankDataClasses() {}

void InstallBankModules() {
  InstallBankAppraisalChecks();
}
