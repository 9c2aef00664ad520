#include "services/banks/common/BankAppraisalCheck.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"

void CheckBankTitlePage(TKXDataObject& root, TKXConsistList& list) {
  CheckBankPurpose(root, list);
  CheckBankOrdererAddress(root, list);
}

void CheckBankPurpose(TKXDataObject& root, TKXConsistList& list) {
  if (root.GetString("Titulni strana.Ucel oceneni").IsEmpty())
    list.AddError("Musí být vyplněn účel ocenění."_cp, "Ucel oceneni");
}

void CheckBankOrdererAddress(TKXDataObject& root, TKXConsistList& list) {
  if (root.GetString("Titulni strana.Objednatel.Mesto").IsEmpty())
    list.AddError("Musí být vyplněna položka Obec v adrese objednatele."_cp, "Objednatel.Mesto");
  if (root.GetString("Titulni strana.Objednatel.PSC").IsEmpty())
    list.AddError("Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC");
}

void CheckBankUsualPrice(TKXDataObject& root, TKXConsistList& list) {
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFF);
  if (stateClass != 1 && is_NaN(root.GetDouble("Rekapitulace.Obvykla cena SS")))
    list.AddError("Musí být vyplněna obvyklá cena pro stávající stav."_cp, "Obvykla cena SS");
}

int CheckBankAppraisal(TKXDataObject& root, TKXConsistList& list) {
  CheckBankTitlePage(root, list);
  CheckBankUsualPrice(root, list);
  return 0;
}

namespace {

class TSharedBankCheck : public IBankAppraisalCheck {
 public:
  void Check(const TAppraisalCheckInput& appraisal, TKXConsistList& list) override {
    CheckBankAppraisal(appraisal.root, list);
  }
};

}  // namespace

void InstallBankAppraisalChecks() {
  static TSharedBankCheck shared;
  for (BankCheck bank : {BankCheck::Bh, BankCheck::Lb, BankCheck::Ge, BankCheck::Ckom, BankCheck::Cred})
    SetBankAppraisalCheck(bank, &shared);
}
