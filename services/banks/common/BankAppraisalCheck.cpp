/*
 * Tests an appraisal's data for the entries a bank's title page and prices need, and adds an
 * error, with the name of the item concerned, to the caller's list for whatever is missing.
 * CheckBankAppraisal runs the title page's two parts and then the usual price; the functions for
 * the single banks at the end wrap it and, except for the chamber's, go on to the personal number.
 * No check stops at the first finding, so one run gathers them all, and the outcome is read from
 * the list.
 */
#include "services/banks/common/BankAppraisalCheck.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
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

void CheckBankPersonalNumber(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list) {
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  if (kind == 2 || kind == 3) return;
  // Missing bank settings count the same as an empty item: both fall through to the error.
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (banks && !banks->GetString(personalNumberItem).IsEmpty()) return;
  list.AddError("V nastaveních programu na záložce Banky musí být vyplněno osobní číslo odhadce, bez něhož nelze "
                "sestavit číslo odhadu."_cp,
                "Cislo odhadu");
}

void CheckBankUsualPrice(TKXDataObject& root, TKXConsistList& list) {
  // Just the low byte of the stored value chooses the class, so 0x0102 is judged as type 2. Class
  // 1 needs no price for the current state and ends the check here.
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFF);
  // An unfilled price is NaN, so a price of 0 counts as filled in and passes.
  if (stateClass != 1 && is_NaN(root.GetDouble("Rekapitulace.Obvykla cena SS")))
    list.AddError("Musí být vyplněna obvyklá cena pro stávající stav."_cp, "Obvykla cena SS");
}

int CheckBankAppraisal(TKXDataObject& root, TKXConsistList& list) {
  CheckBankTitlePage(root, list);
  CheckBankUsualPrice(root, list);
  return 0;
}

namespace {

// Brandhof's page puts the bank's own personal number before the number of an internal
// appraiser's appraisal of kind 1, MONETA's otherwise.
const char* BhPersonalNumberItem(TKXDataObject& root) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  // Without the bank settings this is false and MONETA's item is named; CheckBankPersonalNumber
  // then reports the error whichever item it gets. For the kinds 2 and 3 the choice has no effect
  // either, as that check returns before it reads the item.
  const bool internal = banks && banks->GetBool("BH.IsInterni") && root.GetByte("Druh odhadu") == 1;
  return internal ? "BH.Osobni cislo" : "GE.Osobni cislo";
}

// The shared check, and the personal number the bank's title page puts in the appraisal number.
void CheckBankAppraisalWithNumber(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list) {
  // The order sets the order of the errors in the list: title page, usual price, personal number.
  CheckBankAppraisal(root, list);
  CheckBankPersonalNumber(root, personalNumberItem, list);
}

}  // namespace

void BhBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckBankAppraisalWithNumber(appraisal.root, BhPersonalNumberItem(appraisal.root), list);
}
void LbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckBankAppraisalWithNumber(appraisal.root, "ZAZI.Osobni cislo", list);
}
void GeBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckBankAppraisalWithNumber(appraisal.root, "GE.Osobni cislo", list);
}
void CredBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckBankAppraisalWithNumber(appraisal.root, "Creditas.Osobni cislo", list);
}
// The chamber's page prints the appraisal's number alone.
void CkomBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckBankAppraisal(appraisal.root, list); }
