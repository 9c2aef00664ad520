#include "services/banks/units/UnitAppraisalChecks.h"

#include "services/banks/common/BankAppraisalCheck.h"
#include "appraisal/review/check/AppraisalCheck.h"

namespace {

template <int (*UnitCheck)(TKXDataObject&, TKXConsistList&)>
class TUnitAppraisalCheck : public IBankAppraisalCheck {
 public:
  void Check(const TAppraisalCheckInput& appraisal, TKXConsistList& list) override { UnitCheck(appraisal.root, list); }
};

}  // namespace

int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list) { return CheckBankAppraisal(root, list); }
int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list) { return CheckBankAppraisal(root, list); }
int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list) { return CheckBankAppraisal(root, list); }

void InstallUnitAppraisalChecks() {
  static TUnitAppraisalCheck<CheckArtesaAppraisal> artesa;
  static TUnitAppraisalCheck<CheckInvestownAppraisal> investown;
  static TUnitAppraisalCheck<CheckMbAppraisal> mb;
  SetBankAppraisalCheck(BankCheck::Artesa, &artesa);
  SetBankAppraisalCheck(BankCheck::Investown, &investown);
  SetBankAppraisalCheck(BankCheck::Mb, &mb);
}
