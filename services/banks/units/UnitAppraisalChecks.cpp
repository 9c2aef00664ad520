#include "services/banks/units/UnitAppraisalChecks.h"

#include "services/banks/common/BankAppraisalCheck.h"
#include "appraisal/review/check/AppraisalCheck.h"

namespace {

// The shared check and the personal number that the bank's title page puts in the appraisal number.
int CheckUnitBankAppraisal(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list) {
  CheckBankAppraisal(root, list);
  CheckBankPersonalNumber(root, personalNumberItem, list);
  return 0;
}

}  // namespace

int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Artesa.Osobni cislo", list);
}
int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Investown.Osobni cislo", list);
}
int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "zEvid.Osobni cislo", list);
}

void ArtesaBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckArtesaAppraisal(appraisal.root, list);
}
void InvestownBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckInvestownAppraisal(appraisal.root, list);
}
void MbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckMbAppraisal(appraisal.root, list); }
