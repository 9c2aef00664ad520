/*
 * Both names come from UnitFileName under the same personal number key: an appraisal passes an
 * empty protocol number and false, a protocol its number and true.
 */
#include "services/banks/investown/InvestownFileNames.h"

#include "services/banks/units/UnitFileNames.h"

AnsiString InvestownAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder) {
  return UnitFileName(review, "Investown.Osobni cislo", {}, false, extension, inFolder);
}

AnsiString InvestownProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder) {
  return UnitFileName(review, "Investown.Osobni cislo", protocolNumber, true, extension, inFolder);
}
