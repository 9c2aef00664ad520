#include "services/banks/investown/InvestownAppraisalCheck.h"

#include "services/banks/units/UnitAppraisalChecks.h"

int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Investown.Osobni cislo", list);
}

void InstallInvestownAppraisalCheck() {
  static TUnitAppraisalCheck<CheckInvestownAppraisal> check;
  SetBankAppraisalCheck(BankCheck::Investown, &check);
}
