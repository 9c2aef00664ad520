/*
 * Binds the shared unit-bank check to this bank's personal number key; the registered form drops
 * the result, so findings travel only through the list.
 */
#include "services/banks/investown/InvestownAppraisalCheck.h"

#include "appraisal/review/check/AppraisalCheck.h"
#include "services/banks/units/UnitAppraisalChecks.h"

int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Investown.Osobni cislo", list);
}

void InvestownBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckInvestownAppraisal(appraisal.root, list); }
