/*
 * Runs the common check first and the personal number check second, both adding to one list, which
 * alone carries the findings.
 */
#include "services/banks/units/UnitAppraisalChecks.h"

#include "services/banks/common/BankAppraisalCheck.h"

int CheckUnitBankAppraisal(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list) {
  CheckBankAppraisal(root, list);
  CheckBankPersonalNumber(root, personalNumberItem, list);
  return 0;
}
