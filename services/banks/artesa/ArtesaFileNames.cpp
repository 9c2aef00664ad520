/*
 * Names the files of appraisals and protocols by the shared unit pattern, both with the same
 * personal-number setting.
 */
#include "services/banks/artesa/ArtesaFileNames.h"

#include "services/banks/units/UnitFileNames.h"

// Passes an empty protocol number and false, where ArtesaProtocolFileName passes its number and
// true.
AnsiString ArtesaAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder) {
  return UnitFileName(review, "Artesa.Osobni cislo", {}, false, extension, inFolder);
}

AnsiString ArtesaProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder) {
  return UnitFileName(review, "Artesa.Osobni cislo", protocolNumber, true, extension, inFolder);
}
