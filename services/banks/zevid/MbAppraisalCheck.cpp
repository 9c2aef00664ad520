#include "services/banks/zevid/MbAppraisalCheck.h"

#include "services/banks/units/UnitAppraisalChecks.h"

int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "zEvid.Osobni cislo", list);
}

void InstallMbAppraisalCheck() {
  static TUnitAppraisalCheck<CheckMbAppraisal> check;
  SetBankAppraisalCheck(BankCheck::Mb, &check);
}
