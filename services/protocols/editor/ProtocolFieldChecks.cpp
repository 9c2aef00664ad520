/*
 * Judges the text or number of one protocol field at a time and, where a value is refused, leaves
 * a message for the user. Several checks end in RefuseWith, which sets the message and supplies
 * the false result; the order identifier, the client number and the e-mails pass the decision on
 * to other functions. Callers should read message only after a false result, since the checks made
 * here do not clear it on success. The one piece of shared state is the installed client-number
 * check.
 */
#include "services/protocols/editor/ProtocolFieldChecks.h"

#include "appraisal/sections/title/IdentifierChecks.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "core/text/Validators.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// A local static is built on the first call, so a check can be installed even while other globals
// are still being initialised. An empty function object stands for "no check installed".
ClientNumberCheck& InstalledClientNumberCheck() {
  static ClientNumberCheck check;
  return check;
}

// The bound itself is allowed: 1.1.2014 minus this date gives 0, which is not below 0.
TKXDateTime FirstAllowedReportDate() {
  TKXDateTime first;
  first.EncodeDate(2014, 1, 1);
  return first;
}

bool RefuseWith(TKXString& message, const char* text) {
  message = text;
  return false;
}

// Null counts as blank, like a text of white space alone. The cast keeps isspace defined for the
// bytes above 127 that Czech letters take in code page 1250.
bool IsBlank(const char* text) {
  for (; text && *text; ++text)
    if (!std::isspace(static_cast<unsigned char>(*text))) return false;
  return true;
}

// One row for each category, found at index category - 1. The limits are the first refused values,
// not the last accepted ones.
struct EnergyLimitRow {
  double delivered;
  double primary;
};
constexpr EnergyLimitRow kProtocolEnergyLimits[] = {{200, 100},   {400, 200},   {600, 300},  {1200, 600},
                                                    {1600, 800}, {2000, 1000}, {4000, 2000}};

}  // namespace

bool CheckProtocolNumber(const char* text, TKXString& message) {
  const std::size_t length = text ? std::strlen(text) : 0;
  // Digits are tested before the length, so "12a45" gets this message and "1234" the one about
  // three places. A space counts as a non-digit.
  for (std::size_t i = 0; i < length; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return RefuseWith(message,
                        "Číslo dohlídky musí být pouze jedna číselná hodnota označující pořadové číslo dohlídky.Do tisku "
                        "bude číslo odhadu automaticky složeno v požadovaném tvaru složeného z čísla původního odhadu a "
                        "pořadového čísla dohlídky."_cp);
  if (length > 3) return RefuseWith(message, "Číslo dohlídky musí být maximálně 3 místné."_cp);
  return true;
}

bool CheckReportDate(const char* text, TKXString& message) {
  if (!text || !*text) return true;
  TKXDateTime date;
  if (!date.DateFromString(TKXString(text), edfAny)) {
    message = date.GetErrorText();
    return false;
  }
  const TKXDateTime today = Today();
  // The differences are in days: today + 14 gives 0 and passes, today + 15 gives 1 and is refused.
  if ((date - 14) - today > 0) return RefuseWith(message, "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp);
  // The information speaks of a month but comes after 14 days, as the protocol editor has always warned.
  if ((date + 14) - today < 0)
    ShowMessageBox("Vámi zadané datum je starší jak jeden měsíc."_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  // A date such as 31.12.2013 therefore shows the information first and is refused afterwards.
  if (date - FirstAllowedReportDate() < 0)
    return RefuseWith(message, "Chybně zadané datum. Zadané datum musí být po 1.1.2014"_cp);
  return true;
}

bool CheckWorkflowIdentifier(const char* text, TKXString& message) {
  // Only the blank test ignores white space; CheckOrderIdentifier gets the text as typed, with its
  // outer spaces.
  if (IsBlank(text)) return RefuseWith(message, "Identifikátor zakázky musí být zadán."_cp);
  return CheckOrderIdentifier(text, message);
}

// Replaces the check for the whole program; installing an empty function makes every client number
// pass again.
void InstallClientNumberCheck(ClientNumberCheck check) { InstalledClientNumberCheck() = std::move(check); }

bool CheckClientNumberField(const char* text, TKXString& message) {
  const ClientNumberCheck& check = InstalledClientNumberCheck();
  return check ? check(text, message) : true;
}

bool CheckCopyEmails(const char* text, TKXString& message) { return ValidateEmails(text, message); }

bool CheckCompletionCell(const char* text, TKXString& message) {
  // A decimal comma or point, whichever the appraiser types.
  AnsiString number(text ? text : "");
  for (char& c : number)
    if (c == ',' || c == '.') c = FormatSettings.DecimalSeparator;
  double value = 0.0;
  // NaN has to be caught here, because both comparisons of the range test below are false for it
  // and would let it through.
  if (!TryStrToFloat(number, value) || is_NaN(value))
    return RefuseWith(message, "Zadaný údaj není platné číslo."_cp);
  if (value < 0.0 || value > 100.0)
    return RefuseWith(message, "Zadaná rozestavěnost musí být v rozmezí 0 až 100 %."_cp);
  return true;
}

bool CheckEnergyFigure(EnergyFigure figure, std::uint32_t category, double value, TKXString& message) {
  // This must precede the table lookup: category is unsigned, so 0 - 1 would wrap to a huge index.
  // Category 3 reads row 2, where a delivered energy of 599.9 passes and 600 is refused with the
  // letter C.
  if (category < 1 || category > 7 || is_NaN(value)) return true;
  const EnergyLimitRow& row = kProtocolEnergyLimits[category - 1];
  const double limit = figure == EnergyFigure::Delivered ? row.delivered : row.primary;
  if (value < limit) return true;
  const std::string letter(1, char('A' + category - 1));
  // The cast makes the message say 600 instead of 600.000000, and loses nothing as long as the
  // limits are whole numbers.
  const std::string limitText = std::to_string(static_cast<int>(limit));
  const std::string start = figure == EnergyFigure::Delivered ? "Celková dodaná energie pro třídu "_cp
                                                               : "Primární energie z neobnovitelných zdrojů pro třídu "_cp;
  message = (start + letter + " nesmí přesáhnout "_cp + limitText + " kWh/(m2*rok)").c_str();
  return false;
}
