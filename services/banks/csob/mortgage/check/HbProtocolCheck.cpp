/*
 * Tests the title page, the bank options and the protocol's own items, and adds an error for each
 * requirement that is not met. No finding ends the check early, so the user gets the whole list at
 * once; the caller decides by the list, not by the returned number.
 */
#include "services/banks/csob/mortgage/check/HbProtocolCheck.h"

#include "appraisal/sections/title/IdentifierChecks.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <cstdint>
#include <exception>

namespace {

// A date the parser refuses, or one it throws on, leaves the order unjudged.
bool HbProtocolDatesReversed(const AnsiString& inspection, const AnsiString& completion) {
  try {
    TKXDateTime inspected;
    TKXDateTime completed;
    if (!inspected.DateFromString(TKXString(inspection), edfAny)) return false;
    if (!completed.DateFromString(TKXString(completion), edfAny)) return false;
    // Equal dates give 0 and pass, so a protocol completed on the day of the inspection is in
    // order.
    return inspected - completed > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int CheckHbProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXConsistList& list) {
  TKXDataObject& root = appraisal.GetRootData();
  const auto methodology = std::uint16_t(root.GetDword("Titulni strana.Metodika"));
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  // CheckEstimateNumber needs a place for its second result; only its verdict counts here.
  TKXString discarded;
  if (number.empty())
    list.AddError("Na kartě Titulní strana musí být vyplněno číslo odhadu."_cp, "Cislo odhadu");
  else if (!CheckEstimateNumber(number.c_str(), discarded))
    list.AddError("Na kartě Titulní strana musí být uvedeno číslo odhadu ve správném tvaru."_cp, "Cislo odhadu");
  TKXDataObject* banks = OptionGroup(ogBanky);
  // A missing option group is reported like an empty number; the null test has to come first.
  if (!banks || banks->GetString("HB.Osobni cislo").IsEmpty())
    list.AddError("V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB Hypoteční "
                  "banku. Program není pravděpodobně správně nainstalován."_cp,
                  "Cislo odhadu");
  // Methodology 21 needs both this identifier and the client number below, 25 needs neither, and
  // any other needs the client number alone.
  if (methodology == 21 && protocol.GetString("HB ID Workflow").IsEmpty())
    list.AddError("Musí být vyplněna položka Identifikátor zakázky."_cp, "HB ID Workflow");
  if (methodology != 25 && protocol.GetString("HB Klientske cislo").IsEmpty())
    list.AddError("Musí být vyplněna položka Klientské číslo."_cp, "Datum zapocteni");
  const AnsiString inspection = protocol.GetString("Datum prohlidky P");
  const AnsiString completion = protocol.GetString("Datum vyhotoveni P");
  if (inspection.empty()) list.AddError("Musí být vyplněna položka Datum místního šetření."_cp, "Datum zapocteni");
  if (completion.empty()) list.AddError("Musí být vyplněno datum vyhotovení."_cp, "Datum vyhotoveni");
  if (HbProtocolDatesReversed(inspection, completion))
    list.AddError("Datum vyhotovení musí být mladší než datum místního šetření."_cp, "Datum vyhotoveni");
  const double price = protocol.GetDouble("Obvykla cena");
  // NaN needs its own test, since comparing it with a number is false and it would pass as valid.
  // The margin lets through a rounding remainder below half a hundredth: -0.004 passes, -0.01 is
  // an error.
  if (std::isnan(price) || price < -0.005)
    list.AddError("Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná"_cp, "Obvykla cena");
  return 0;
}
