#include "services/banks/artesa/ArtesaAppraisalCheck.h"

#include "services/banks/units/UnitAppraisalChecks.h"

int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list) {
  return CheckUnitBankAppraisal(root, "Artesa.Osobni cislo", list);
}

void InstallArtesaAppraisalCheck() {
  static TUnitAppraisalCheck<CheckArtesaAppraisal> check;
  SetBankAppraisalCheck(BankCheck::Artesa, &check);
}
