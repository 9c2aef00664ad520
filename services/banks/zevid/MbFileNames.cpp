/*
 * Both names come from UnitFileName over the same record item; the protocol variant alone passes
 * on a number and true for the flag after it.
 */
#include "services/banks/zevid/MbFileNames.h"

#include "services/banks/units/UnitFileNames.h"

AnsiString MbAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder) {
  return UnitFileName(review, "zEvid.Osobni cislo", {}, false, extension, inFolder);
}

AnsiString MbProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder) {
  return UnitFileName(review, "zEvid.Osobni cislo", protocolNumber, true, extension, inFolder);
}
