#include "services/banks/units/UnitAppraisalChecks.h"

int CheckUnitBankAppraisal(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list) {
  CheckBankAppraisal(root, list);
  CheckBankPersonalNumber(root, personalNumberItem, list);
  return 0;
}
