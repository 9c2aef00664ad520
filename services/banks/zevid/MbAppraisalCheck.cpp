/*
 * Runs the check shared by the simplified appraisal's banks with zEvid's personal number item.
 */
#include "services/banks/zevid/MbAppraisalCheck.h"

#include "appraisal/review/check/AppraisalCheck.h"
#include "services/banks/units/UnitAppraisalChecks.h"

int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "zEvid.Osobni cislo", list);
}

// Adapts the check to the registered signature: it takes the root from the input and drops the
// result, since the findings are in the list.
void MbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckMbAppraisal(appraisal.root, list); }
