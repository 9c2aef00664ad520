/*
 * Composes the file names of the Creditas deliveries from the bank settings and the title page.
 * Both public functions go through CredFileName and differ only in the protocol part, which is
 * empty for an appraisal.
 */
#include "services/banks/cred/CredFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// A document never saved proposes a name of its own; only a saved one has a folder.
AnsiString CredFolderOf(TKXReview& review, bool inFolder) {
  const TKXString saved = review.TKXDocument::GetFileName();
  if (!inFolder || saved.IsEmpty()) return {};
  return AnsiString(GetDir(saved));
}

AnsiString CredFileName(TKXReview& review, const AnsiString& protocolPart, const AnsiString& extension,
                        bool inFolder) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString personal = banks ? AnsiString(banks->GetString("zEvid.Osobni cislo")) : AnsiString();
  // Protocol "3" of the appraisal "55_2024", issued in 2024 on order "OBJ_7" by personal number
  // "1234", gives "1234-55_2024-2024AKT3_OBJ_7" and the extension. Without the bank option group
  // the personal number is empty and the name begins with the hyphen.
  return CredFolderOf(review, inFolder) + personal + "-" +
         SanitizeFileName(root.GetString("Titulni strana.Cislo odhadu")) + "-" +
         LastFourCharacters(root.GetString("Titulni strana.Datum vyhotoveni")) + protocolPart + "_" +
         SanitizeFileName(root.GetString("Titulni strana.Cislo objednavky")) + extension;
}

}  // namespace

AnsiString CredAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder) {
  return CredFileName(review, {}, extension, inFolder);
}

AnsiString CredProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                                bool inFolder) {
  return CredFileName(review, "AKT" + protocolNumber, extension, inFolder);
}
