/*
 * Checks an Equa bank appraisal and builds its identifier from the personal number, the year, the
 * appraisal number and a clock. The builder stores the inputs it used in three check fields of the
 * title record and compares them on the next run, so an existing identifier survives until one of
 * them differs. The overload taking a review supplies the root record and the current tick count,
 * which keeps the other one repeatable for a given tick.
 */
#include "services/banks/equa/EqAppraisalId.h"

#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/common/BankFileNames.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/text/Validators.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/model/Posudek.h"

#include <cstdio>

namespace {

AnsiString EqLastCharacters(const AnsiString& text, std::size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

// The appraisal number in three characters: longer ones cut, shorter ones led by zeros; an
// empty one stays empty.
AnsiString EqNumberPart(AnsiString number) {
  // "1234" becomes "123" and "7" becomes "007".
  if (number.size() > 3) number.resize(3);
  if (!number.empty()) number.insert(0, 3 - number.size(), '0');
  return number;
}

// One step lasts 128 ms, so two builds within the same step get the same part. 1000000 ms gives
// 7812, written as "01E84"; five hexadecimal digits start again after 1048576 steps, about 37
// hours.
AnsiString EqTickPart(std::uint64_t tickMilliseconds) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%05llX", static_cast<unsigned long long>(tickMilliseconds / 128));
  return EqLastCharacters(digits, 5);
}

}  // namespace

int CheckEqAppraisal(TKXDataObject& root, TKXConsistList& list) {
  CheckBankPurpose(root, list);
  TKXString ignored;
  // The validator's own message is thrown away, since the list gets a text that names the bank's
  // yearly sequence number.
  if (!ValidateStringPNUM3(root.GetString("Titulni strana.Cislo odhadu").c_str(), ignored))
    list.AddError("Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro Equa bank v daném roce."_cp,
                  "Cislo odhadu");
  CheckBankPersonalNumber(root, "Equabank.Osobni cislo", list);
  CheckBankOrdererAddress(root, list);
  if (root.GetDword("Titulni strana.Typ uveru") == 0)
    list.AddError("Na kartě Titulní strana musí být vyplněna položka Ocenění pro potřeby hypotečního/nehypotečního "
                  "úvěru."_cp,
                  "Typ uveru");
  CheckBankUsualPrice(root, list);
  return 0;
}

void BuildEqAppraisalId(TKXDataObject& root, std::uint64_t tickMilliseconds) {
  TKXDataObject* title = root.GetDataObject("Titulni strana");
  if (!title) return;
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString personal = banks ? AnsiString(banks->GetString("Equabank.Osobni cislo")) : AnsiString();
  const AnsiString year = EqLastCharacters(title->GetString("Datum vyhotoveni"), 2);
  const AnsiString number = title->GetString("Cislo odhadu");
  AnsiString id = title->GetString("Identifikator odhadu");
  // The check keeps the sanitised number, so a number with "/" is never the same again and
  // every preparation builds a new identifier for it.
  if (AnsiString(title->GetString("Datum check")) != year ||
      AnsiString(title->GetString("Identifikator check")) != personal ||
      AnsiString(title->GetString("Odhad cislo check")) != number) {
    // Clearing both the record and the local copy is what leads past the early return below into a
    // rebuild.
    title->SetString("Identifikator odhadu", "");
    id.clear();
  }
  if (!id.empty()) return;
  title->SetString("Identifikator check", personal.c_str());
  title->SetString("Datum check", year.c_str());
  // Sanitising comes before the cut to three characters, so replaced characters count towards the
  // three.
  const AnsiString sanitised = SanitizeFileName(number);
  title->SetString("Odhad cislo check", sanitised.c_str());
  id = personal + year + EqNumberPart(sanitised) + EqTickPart(tickMilliseconds);
  title->SetString("Identifikator odhadu", id.c_str());
}

double BuildEqAppraisalId(TKXReview& review, TKXDataObject&, double result) {
  BuildEqAppraisalId(review.GetRootData(), MonotonicMilliseconds());
  return result;
}

void EqBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) { CheckEqAppraisal(appraisal.root, list); }
