/*
 * Judges single values typed into the findings section and, where one is refused, leaves the Czech
 * text to show in the caller's message. The functions keep no state and write nothing but that
 * message, so they can be called in any order. The year, date and number checks stop at the first
 * broken rule, whereas the group 1 consumption and area checks run through all their rules and let
 * a later message replace an earlier one. Bank-specific behaviour comes from the traits of the
 * methodology group.
 */
#include "appraisal/sections/findings/FindingsChecks.h"

#include "core/time/KXDateTime.h"
#include "appraisal/document/common/EnergyClassLimits.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

// The constant false lets a caller set the message and refuse in one expression, either as its own
// return or stored in a running result.
bool FindingsRefuse(TKXString& message, AnsiText text) {
  message = text;
  return false;
}

bool FindingsAllDigits(std::string_view text) {
  // Empty text counts as not numeric, so a caller may convert an accepted text without meeting an
  // empty string.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool CheckCompletionYear(const char* text, std::uint32_t group, TKXString& message) {
  const std::string_view year = text ? text : "";
  // A group without the trait accepts whatever was typed, even text that is no year.
  if (!GroupHasTrait(TBankTrait::ApproximateCompletionYear, group) || year.empty()) return true;
  // Beyond four digits a text is no year, whatever it holds.
  const bool plain = FindingsAllDigits(year) && year.size() <= 4 && std::stoi(std::string(year)) >= 1;
  // The digit and length tests come before std::stoi in the same condition, which keeps it from
  // throwing on letters or on a number too large for int. "0000" passes both tests but converts to
  // 0 and is refused here; "999" is plain and falls to the 1800 rule below.
  if (!plain)
    return FindingsRefuse(message, "V metodice Horácké spořitelny musí být zadaný údaj Stavba dokončena v roce "
                                   "prostý letopočet (např. 1990)."_cp);
  if (std::stoi(std::string(year)) < 1800)
    return FindingsRefuse(message, "Údaj Stavba dokončena v roce musí být minimálně rok 1800."_cp);
  return true;
}

bool CheckCertificateDate(const char* text, std::uint32_t group, const TKXDateTime& today, TKXString& message) {
  if (!text || !*text) return true;
  TKXDateTime date;
  // Text that cannot be read as a date is refused with the parser's own explanation.
  if (!date.DateFromString(text, edfAny)) return FindingsRefuse(message, date.GetErrorText().c_str());
  if (date - today > 0) return FindingsRefuse(message, "Uvedené datum ještě nenastalo!"_cp);
  // The bound is inclusive: a certificate 3652 days old (ten years of 365 days plus two leap days)
  // is accepted, one of 3653 days is refused unless the group has the trait.
  if (today - date > 3652 && !GroupHasTrait(TBankTrait::OldCertificatesAccepted, group))
    return FindingsRefuse(message, "Nelze použít průkaz starší 10-ti let!"_cp);
  return true;
}

bool CheckGroup1Consumption(double value, std::int8_t category, TKXString& message) {
  bool accepted = true;
  // A value equal to the class limit is already refused; a category without a limit entry skips
  // this rule.
  if (const EnergyClassLimit* limit = EnergyClassLimitOf(category); limit && value >= limit->delivered)
    accepted = FindingsRefuse(message, limit->deliveredMessage);
  if (value < 0) accepted = FindingsRefuse(message, "Celková dodaná energie nesmí být záporná"_cp);
  // Zero means anything within 0.005 of it, so -0.003 first gets the negative message and then
  // ends with this one.
  if (std::fabs(value) <= 0.005) accepted = FindingsRefuse(message, "Celková dodaná energie nesmí být nula"_cp);
  return accepted;
}

bool CheckGroup1PrimaryEnergy(double value, std::int8_t category, TKXString& message) {
  if (const EnergyClassLimit* limit = EnergyClassLimitOf(category); limit && value >= limit->primary)
    return FindingsRefuse(message, limit->primaryMessage);
  return true;
}

bool CheckGroup1ReferenceArea(double value, TKXString& message) {
  bool accepted = true;
  if (value < 0) accepted = FindingsRefuse(message, "Celková energeticky vztažná plocha nesmí být záporná"_cp);
  if (std::fabs(value) <= 0.005)
    accepted = FindingsRefuse(message, "Celková energeticky vztažná plocha nesmí být nula"_cp);
  return accepted;
}

bool CheckGroup2Consumption(double value, TKXString& message) {
  // The tolerance lets a tiny negative such as -0.004 pass as zero, and zero itself is accepted
  // here, unlike in group 1.
  if (value < -0.005) return FindingsRefuse(message, "Celková dodaná energie nesmí být záporné číslo."_cp);
  return true;
}

bool CheckGroup2ReferenceArea(double value, TKXString& message) {
  if (value < 0.005)
    return FindingsRefuse(message, "Celková energeticky vztažná plocha nesmí být nula nebo záporné číslo."_cp);
  return true;
}

bool CheckEvidenceNumber(const char* text, TKXString& message) {
  const std::string_view number = text ? text : "";
  if (number.empty()) return true;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if ((c >= '0' && c <= '9') || c == '.') continue;
    // The loop counts from 0 but the user reads positions from 1: in "12a4" the bad character has
    // index 2 and is reported at position 3.
    const std::string position = std::to_string(i + 1);
    message = TKXString("Evidenční číslo průkazu obsahuje neplatné znaky. Na pozici "_cp) + position.c_str() +
              " je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9 a znak . (tečka)."_cp;
    return false;
  }
  // From here on the text holds digits and dots only, so the remaining rules need to look just at
  // where the dots and the leading zero stand.
  if (number.front() == '.' || number.front() == '0')
    return FindingsRefuse(message, "Evidenční číslo průkazu obsahuje neplatné znaky. Na první pozici je zadán neplatný "
                                   "znak. Povolené znaky jsou pouze číslice 1-9."_cp);
  if (number.back() == '.')
    return FindingsRefuse(message, "Na poslední pozici je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9."_cp);
  // Without a dot both searches return npos and compare equal; "1.2.3" gives 1 and 3 and is
  // refused.
  if (number.find('.') != number.rfind('.'))
    return FindingsRefuse(message, "Evidenční číslo průkazu obsahuje více než jeden znak . (tečka)."_cp);
  return true;
}
