/*
 * Runs the shared unit bank check under Artesa's personal number key.
 */
#include "services/banks/artesa/ArtesaAppraisalCheck.h"

#include "appraisal/review/check/AppraisalCheck.h"
#include "services/banks/units/UnitAppraisalChecks.h"

int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Artesa.Osobni cislo", list);
}

// The errors are in the list, so the result is dropped.
void ArtesaBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckArtesaAppraisal(appraisal.root, list); }
