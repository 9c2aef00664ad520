/*
 * Builds the names and subjects of the RB bank's deliveries from the appraisal's root data. The
 * property group picks a pair of suffixes, the underscore one for file names and the hyphen one
 * for subjects and protocol names. Separators are replaced last, once the parts are joined.
 */
#include "services/banks/rb/RbDeliveryNames.h"

#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

std::uint32_t RbGroupOf(TKXDataObject& root) {
  // The stored word is read as signed, so 65535 reaches PropertyTypeGroup as -1.
  return PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
}

AnsiString RbReplacedChars(const AnsiString& text, const char* from, char to) {
  AnsiString replaced = text;
  // The search covers the characters of from without its closing null, so a null byte inside the
  // text is left alone.
  for (char& c : replaced)
    if (std::char_traits<char>::find(from, std::char_traits<char>::length(from), c)) c = to;
  return replaced;
}

}  // namespace

TRbPropertySuffix RbPropertySuffix(std::uint32_t propertyGroup) {
  switch (propertyGroup) {
    case 1: return {"_RD", "-RD"};
    case 2: return {"_B", "-BJ"};
    case 4: return {"_O", "-RCH"};
    case 5: return {"_O", "-G"};
    // Groups 6, 15 and 16 share one pair. Groups 4 and 5 share only "_O" and differ after the
    // hyphen.
    case 6:
    case 15:
    case 16: return {"_P", "-P"};
    case 7: return {"_BD", "-BD"};
    default: return {"", ""};
  }
}

AnsiString RbClientName(TKXDataObject& root) {
  const AnsiString company = root.GetString("Titulni strana.Objednatel.Spolecnost");
  return company.empty() ? AnsiString(root.GetString("Titulni strana.Objednatel.Prijmeni")) : company;
}

AnsiString RbDeliveryName(TKXDataObject& root) {
  TKXDataObject* user = ActiveUserOptions(&root);
  const AnsiString personal = user ? AnsiString(user->GetString("Os cislo")) : AnsiString();
  // Underscores are replaced in the number alone, so those added here still separate the parts.
  // Number "A_12/7", personal number "123456", group 1 and area 600123 give
  // "A-12/7_N3456_RD_600123", and the last step makes it "A-12-7_N3456_RD_600123".
  const AnsiString name = RbReplacedChars(root.GetString("Titulni strana.Cislo odhadu"), "_", '-') + "_N" +
                          LastFourCharacters(personal) + RbPropertySuffix(RbGroupOf(root)).underscore + "_" +
                          std::to_string(root.GetDword("Listy vlastnictvi.KU code"));
  return RbReplacedChars(name, "/", '-');
}

AnsiString RbSubject(TKXDataObject& root) {
  return AnsiString(root.GetString("Titulni strana.RB Pobocka")) + "-" + RbClientName(root) +
         RbPropertySuffix(RbGroupOf(root)).hyphen;
}

AnsiString RbProtocolName(TKXDataObject& root, TKXDataObject& protocol) {
  return AnsiString(root.GetString("Titulni strana.Cislo odhadu")) + "_" + RbClientName(root) +
         RbPropertySuffix(RbGroupOf(root)).hyphen + " protokol č. "_cp + AnsiString(protocol.GetString("Cislo protokolu"));
}

AnsiString RbProtocolFileName(TKXDataObject& root, TKXDataObject& protocol) {
  // "A_12/7_Firma-RD protokol č. 3" becomes "A_12_7_Firma_RD protokol č. 3.pdf"; the spaces and
  // dots stay.
  return RbReplacedChars(RbProtocolName(root, protocol) + ".pdf", "/-", '_');
}
