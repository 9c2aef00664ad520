/*
 * Builds Air Bank's file names from the shared name parts, which are looked up with the bank's
 * personal number key.
 */
#include "services/banks/air/AirFileNames.h"

#include "services/banks/mail/MailBankFileNames.h"

namespace {

const char* const kAirPersonalNumber = "Airbank.Osobni cislo";

}  // namespace

AnsiString AirProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                               bool inFolder) {
  const TMailBankNameParts parts = MailBankNamePartsOf(appraisal, kAirPersonalNumber, inFolder);
  // Number "3" with the suffix ".pdf" ends the name in "AKT3.pdf"; the marker keeps a protocol's
  // file apart from the appraisal's.
  return NumberedMailBankName(parts, AnsiString(), "AKT" + protocolNumber + suffix);
}

AnsiString AirAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix) {
  return NumberedMailBankName(MailBankNamePartsOf(appraisal, kAirPersonalNumber, true), AnsiString(), suffix);
}
