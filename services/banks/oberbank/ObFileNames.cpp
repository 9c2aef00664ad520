/*
 * Names the bank's protocol and appraisal files by handing its own choices to the shared name
 * builders.
 */
#include "services/banks/oberbank/ObFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/mail/MailBankFileNames.h"
#include "core/system/KXPath.h"
#include "appraisal/review/model/Posudek.h"

AnsiString ObProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  // No personal number item is passed, so the name proper begins with "@".
  return YearProtocolFileName(appraisal, nullptr, protocolNumber, suffix, inFolder);
}

AnsiString ObAppraisalFileName(TKXReview& appraisal, const AnsiString& unsavedFolder, const AnsiString& suffix) {
  const AnsiString folder = AppraisalFolder(appraisal);
  const AnsiString stem = TrimExtension(GetName(appraisal.TKXDocument::GetFileName()));
  // An appraisal saved as "dum.ext" gives "dum_1.pdf" for the suffix ".pdf", beside the saved
  // file.
  return MailBankFile(folder.empty() ? unsavedFolder : folder, stem + "_1" + suffix);
}
