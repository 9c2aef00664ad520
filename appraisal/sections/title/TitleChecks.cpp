/*
 * Validates the title page's dates and its appraisal number. Each date check lets an empty text
 * through, parses the rest, and compares it in days with today and with 1.1.2000. A refusal fills
 * the message and returns false, while a mere warning opens a box and still returns true.
 */
#include "appraisal/sections/title/TitleChecks.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr const char* kTitleDateTooEarly = "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp;

bool TitleDateIsEmpty(const char* text) { return !text || !*text; }

// On failure the message is the date parser's own error text; on success the message is left
// untouched.
bool ParseTitleDate(const char* text, TKXDateTime& date, TKXString& message) {
  if (date.DateFromString(text, edfAny)) return true;
  message = date.GetErrorText();
  return false;
}

TKXDateTime TitleFirstAcceptedDate() {
  TKXDateTime first;
  first.EncodeDate(2000, 1, 1);
  return first;
}

void TitleWarnAboutDate(const char* text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION); }

// Compares the texts, not the dates, so the same day written differently counts as newly typed.
bool IsTypedAnew(const char* text, const TKXString& stored) { return AnsiString(stored) != text; }

// Always returns false, so that a check can set its message and refuse in one statement.
bool TitleCheckRefuse(TKXString& message, const char* text) {
  message = text;
  return false;
}

}  // namespace

bool CheckTitleDate(const char* text, const TKXString& stored, TKXString& message) {
  if (TitleDateIsEmpty(text)) return true;
  TKXDateTime date;
  if (!ParseTitleDate(text, date, message)) return false;
  // Today itself gives 0 and passes without a warning.
  if (date - Today() > 0) {
    if (IsTypedAnew(text, stored)) TitleWarnAboutDate("Uvedené datum ještě nenastalo!"_cp);
    return true;
  }
  // 1.1.2000 gives 0 and is accepted; the day before gives -1 and is refused.
  if (date - TitleFirstAcceptedDate() < 0) return TitleCheckRefuse(message, kTitleDateTooEarly);
  return true;
}

bool CheckPreparationDate(const char* text, const TKXString& stored, TKXString& message) {
  if (TitleDateIsEmpty(text)) return true;
  TKXDateTime date;
  if (!ParseTitleDate(text, date, message)) return false;
  const TKXDateTime today = Today();
  // A date 7 days ahead gives 0 and passes, one 8 days ahead gives 1 and is refused.
  if ((date - 7) - today > 0) return TitleCheckRefuse(message, "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp);
  // An old date is first pointed out as old, then refused when it lies before 2000.
  if ((date + 31) - today < 0 && IsTypedAnew(text, stored))
    TitleWarnAboutDate("Vámi zadané datum je starší jak jeden měsíc."_cp);
  if (date - TitleFirstAcceptedDate() < 0) return TitleCheckRefuse(message, kTitleDateTooEarly);
  return true;
}

bool CheckAppraisalNumber(std::int16_t methodology, const char* text, TKXString& message) {
  // A negative code is no bank's.
  const TBankMethodology* entry = methodology > 0 ? FindBankMethodology(std::uint32_t(methodology)) : nullptr;
  // Without an entry or a check of its own, the methodology accepts any text and the message stays
  // as it was.
  return !entry || !entry->title.appraisalNumberCheck || entry->title.appraisalNumberCheck(text, message);
}
