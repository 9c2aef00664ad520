/*
 * Checks an appraisal and an inspection protocol, adding each problem to the consistency list as a
 * message together with an item name. A failed check does not stop the ones after it, so one run
 * collects all the errors. The return value carries no verdict; callers have to look at the list.
 * CheckCmssAppraisal and CheckCmssProtocol share the test of the yearly number and its message,
 * and CmssBankCheck fits the former to the signature that the bank's table needs.
 */
#include "services/banks/cmss/CmssAppraisalCheck.h"

#include "services/banks/common/BankAppraisalCheck.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/Validators.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"

namespace {

const char* const kCmssNumberMessage =
    "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro ČSOB stavební spořitelnu v daném roce. "
    "Program číslo odhadu sestaví do požadovaného tvaru automaticky."_cp;

// Whether a non-empty appraisal number is the society's yearly number, 1 to 999.
bool IsCmssYearlyNumber(const AnsiString& number) {
  // The validator's own message is dropped; callers report kCmssNumberMessage instead.
  TKXString message;
  return ValidateStringPNUM3(number.c_str(), message);
}

// The item serves twice: as the path read from the risks record and as the name attached to the
// error.
struct CmssRiskRule {
  const char* item;
  const char* message;
};

// The errors come out in the order of these rows.
const CmssRiskRule kCmssRiskRules[] = {
    {"Rizika misto.#13", "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika hluku."_cp},
    {"Rizika misto.#14", "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vody."_cp},
    {"Rizika misto.#11", "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vzduchu."_cp},
    {"Rizika misto.#10", "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění půdy."_cp},
};

void CheckCmssRisks(TKXDataObject& root, TKXConsistList& list) {
  TKXDataObject* risks = root.GetDataObject("Rizika");
  if (!risks) return;
  // The flood item is read as a double word and the items in the table as bytes, so it stands
  // outside the loop. Zero means the risk was not assessed: with all five at zero, five errors are
  // added.
  if (risks->GetDword("RizikoPovodniZH") == 0)
    list.AddError("Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika povodní."_cp, "RizikoPovodniZH");
  for (const CmssRiskRule& rule : kCmssRiskRules)
    if (risks->GetByte(rule.item) == 0) list.AddError(rule.message, rule.item);
}

// The inspection may not come after the protocol was made; a date that cannot be read is left
// to the other checks.
void CheckCmssProtocolDates(TKXDataObject& protocol, TKXConsistList& list) {
  TKXDateTime inspected;
  TKXDateTime made;
  // An empty or unreadable date ends the comparison without an error. CheckCmssProtocol reports
  // empty dates itself, so they are not reported twice.
  if (!inspected.DateFromString(TKXString(protocol.GetString("Datum prohlidky P")), edfAny) ||
      !made.DateFromString(TKXString(protocol.GetString("Datum vyhotoveni P")), edfAny))
    return;
  // Equal dates pass. An inspection on 13 May with a protocol made on 12 May is an error.
  if (inspected.GetValue() > made.GetValue())
    list.AddError("Datum vyhotovení musí být mladší než datum místního šetření."_cp, "Datum vyhotoveni");
}

}  // namespace

int CheckCmssAppraisal(TKXDataObject& root, TKXConsistList& list) {
  CheckBankTitlePage(root, list);
  if (root.GetString("Titulni strana.Objednatel.CP").IsEmpty())
    list.AddError("Musí být vyplněna položka Číslo popisné v adrese objednatele."_cp, "Objednatel.CP");
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  // Only methodology 25 has its number tested here, and an empty number adds no error at this
  // point. CheckCmssProtocol is stricter: it reports an empty number too and does not look at the
  // methodology.
  if (root.GetDword("Titulni strana.Metodika") == 25 && !number.empty() && !IsCmssYearlyNumber(number))
    list.AddError(kCmssNumberMessage, "Cislo odhadu");
  CheckBankPersonalNumber(root, "CMSS.Osobni cislo", list);
  CheckCmssRisks(root, list);
  CheckBankUsualPrice(root, list);
  if (root.GetString("Titulni strana.CMSS Cislo uveru").IsEmpty())
    list.AddError("Na kartě Titulní strana musí být vyplněno Číslo (ID) předžádosti."_cp, "CMSS Cislo uveru");
  return 0;
}

int CheckCmssProtocol(TKXDataObject& root, TKXDataObject& protocol, TKXConsistList& list) {
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  if (number.empty())
    list.AddError("Na kartě Titulní strana musí být vyplněno číslo odhadu."_cp, "Cislo odhadu");
  else if (!IsCmssYearlyNumber(number))
    list.AddError(kCmssNumberMessage, "Cislo odhadu");
  // The personal number comes from the program's settings, not from the appraisal. Missing
  // settings count the same as an empty number.
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (!banks || banks->GetString("CMSS.Osobni cislo").IsEmpty())
    list.AddError(
        "V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB stavební "
        "spořitelnu. Program není pravděpodobně správně nainstalován."_cp,
        "Cislo odhadu");
  // The name attached to the error differs from the item read: "Datum prohlidky P" is reported as
  // "Datum zapocteni", and the date below loses its " P".
  if (protocol.GetString("Datum prohlidky P").IsEmpty())
    list.AddError("Musí být vyplněna položka Datum místního šetření."_cp, "Datum zapocteni");
  if (protocol.GetString("Datum vyhotoveni P").IsEmpty())
    list.AddError("Musí být vyplněno datum vyhotovení."_cp, "Datum vyhotoveni");
  CheckCmssProtocolDates(protocol, list);
  const double price = protocol.GetDouble("Obvykla cena");
  // NaN is tested separately because every ordered comparison with it is false. The small margin
  // lets rounding noise through: -0.004 and 0 pass, -0.01 is an error.
  if (is_NaN(price) || price < -0.005)
    list.AddError("Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná"_cp, "Obvykla cena");
  return 0;
}

void CmssBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckCmssAppraisal(appraisal.root, list);
}
