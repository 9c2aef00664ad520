/*
 * Builds the file names of Equa bank's appraisals and protocols from the common name parts, with
 * the bank's personal number as the first of its own inputs.
 */
#include "services/banks/equa/EqFileNames.h"

#include "services/banks/mail/MailBankFileNames.h"

namespace {

const char* const kEqPersonalNumber = "Equabank.Osobni cislo";

}  // namespace

AnsiString EqProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  const TMailBankNameParts parts = MailBankNamePartsOf(appraisal, kEqPersonalNumber, inFolder);
  // Protocol number "2" with the suffix ".pdf" ends the name in "AKT2.pdf", which keeps it apart
  // from the appraisal's own PDF.
  return NumberedMailBankName(parts, inFolder ? "EQ_" : "", "AKT" + protocolNumber + suffix);
}

AnsiString EqAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix, bool inFolderWithPrefix) {
  const TMailBankNameParts parts = MailBankNamePartsOf(appraisal, kEqPersonalNumber, inFolderWithPrefix);
  return NumberedMailBankName(parts, inFolderWithPrefix ? "EQ_" : "", suffix);
}
