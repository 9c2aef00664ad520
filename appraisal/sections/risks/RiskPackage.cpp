/*
 * Finds the risk document in a ZIP archive held in memory and unpacks it, turning a ZIP error into
 * a message for the user.
 */
#include "appraisal/sections/risks/RiskPackage.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"

#include <string_view>

bool ReadRiskPackage(std::string archive, std::string& json, TKXString& error) {
  constexpr std::string_view prefix = "risk_package";
  try {
    TZipReader reader(std::move(archive));
    int found = -1;
    // The loop does not stop at a match, so a later one replaces it: with matches at entries 1 and
    // 4, entry 4 is read.
    for (int i = 0; i < reader.EntryCount(); ++i)
      if (std::string_view(reader.EntryName(i)).substr(0, prefix.size()) == prefix) found = i;
    if (found < 0) {
      error = "Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp;
      return false;
    }
    json = reader.Extract(found, kRiskPackageEntryLimit);
    return true;
  } catch (const EZipError& fault) {
    error = TKXString("Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: "_cp) + fault.Message().c_str();
    return false;
  }
}
