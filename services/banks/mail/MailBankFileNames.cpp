/*
 * Builds the names of the files mailed to banks from the title page, the appraisal's folder and
 * the bank settings. MailBankNamePartsOf gathers the parts and the two naming functions join them.
 * MailBankFile puts the folder in front last, so that only the name passes through BareFileName
 * and the folder keeps its separators.
 */
#include "services/banks/mail/MailBankFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

// A null item, or no bank settings, leaves the personal number empty. Without inFolder the folder
// stays empty and the callers get a name alone.
TMailBankNameParts MailBankNamePartsOf(TKXReview& appraisal, const char* personalNumberItem, bool inFolder) {
  TKXDataObject& root = appraisal.GetRootData();
  TMailBankNameParts parts;
  if (inFolder) parts.folder = AppraisalFolder(appraisal);
  if (personalNumberItem) {
    TKXDataObject* banks = OptionGroup(ogBanky);
    if (banks) parts.personal = banks->GetString(personalNumberItem);
  }
  parts.year = LastFourCharacters(root.GetString("Titulni strana.Datum vyhotoveni"));
  parts.number = SanitizeFileName(root.GetString("Titulni strana.Cislo odhadu"));
  return parts;
}

AnsiString MailBankFile(const AnsiString& folder, const AnsiString& name) { return folder + BareFileName(name); }

AnsiString YearProtocolFileName(TKXReview& appraisal, const char* personalNumberItem, const AnsiString& protocolNumber,
                                const AnsiString& suffix, bool inFolder) {
  const TMailBankNameParts parts = MailBankNamePartsOf(appraisal, personalNumberItem, inFolder);
  // With no folder, no personal number, year 2024, protocol 3 and ".pdf" this gives
  // "@2024_AKT3.pdf".
  return MailBankFile(parts.folder, parts.personal + "@" + parts.year + "_AKT" + protocolNumber + suffix);
}

AnsiString NumberedMailBankName(const TMailBankNameParts& parts, const AnsiString& prefix, const AnsiString& rest) {
  return MailBankFile(parts.folder, prefix + parts.personal + "@" + parts.year + "_" + parts.number + rest);
}
