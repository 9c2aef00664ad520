/*
 * Joins a file name from the banks' settings and the title page's texts. Each text passes through
 * SafeFileNamePart, which also replaces "-", so that a "-" between the parts can only be a
 * separator.
 */
#include "services/banks/units/UnitFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

// The personal number and the protocol number are the user's own texts as much as the
// appraisal's, so they are made safe like every other part.
AnsiString UnitFileName(TKXReview& review, const char* personalNumberItem, const AnsiString& protocolNumber,
                        bool protocol, const AnsiString& extension, bool inFolder) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* banks = OptionGroup(ogBanky);
  // Without the banks' settings the personal number is empty and the name begins with "-".
  const AnsiString personal = banks ? AnsiString(banks->GetString(personalNumberItem)) : AnsiString();
  // The year is cut from the end of the date's text: "5.3.2024" gives "2024".
  AnsiString name = SafeFileNamePart(personal) + "-" + SafeFileNamePart(root.GetString("Titulni strana.Cislo odhadu")) +
                    "-" + SafeFileNamePart(LastFourCharacters(root.GetString("Titulni strana.Datum vyhotoveni")));
  if (protocol) name += "AKT" + SafeFileNamePart(protocolNumber);
  name += "_" + SafeFileNamePart(root.GetString("Titulni strana.Cislo objednavky")) + extension;
  return inFolder ? AppraisalFolder(review) + name : name;
}

AnsiString SafeFileNamePart(const AnsiString& text) {
  AnsiString part = text;
  // The cast matters where char is signed: accented letters lie above 0x7F, would compare as
  // negative numbers below 0x20 and would be replaced as control characters.
  for (char& c : part)
    if (c == '@' || c == '/' || c == '-' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
  // Only the first character is looked at, so "..a" becomes "_.a".
  if (!part.empty() && part[0] == '.') part[0] = '_';
  return part;
}
