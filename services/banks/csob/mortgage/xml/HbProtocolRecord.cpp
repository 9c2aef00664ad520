/*
 * Turns a protocol on the state of a building, its appraisal and the bank's option group into one
 * flat record, whose items the protocol's schema tables tie to XML tags. FillHbProtocolRecord
 * settles the document kind, calls FillHbDocumentHeader and then copies or converts the values
 * item by item. The helpers in the unnamed namespace keep no state and only reshape texts and
 * numbers. Item names written here have to stay the same as in those tables, accents included.
 */
#include "services/banks/csob/mortgage/xml/HbProtocolRecord.h"

#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "core/TaxaroVersion.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <string>

namespace {

// The document type (the choice in hb:Data) and its header code of a protocol.
struct HbProtocolKind {
  std::uint32_t output;
  std::uint32_t document;
};
constexpr HbProtocolKind kHbExternalProtocol{3, 310};
constexpr HbProtocolKind kHbInternalProtocol{4, 300};

// False when an administrator's appraisal is of no known kind: the record keeps its own.
bool HbProtocolKindOf(TKXDataObject& root, HbProtocolKind& kind) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  // The internal flag is tested before the administrator's, so a user with both gets the internal
  // protocol whatever the kind of appraisal.
  if (banks && banks->GetBool("HB.IsInterni")) {
    kind = kHbInternalProtocol;
    return true;
  }
  // Without the bank's option group the user counts as external.
  if (!banks || !banks->GetBool("HB.IsAdmin")) {
    kind = kHbExternalProtocol;
    return true;
  }
  // An administrator has no side of his own, so the appraisal decides: 1 and 3 give the external
  // protocol, 0 and 2 the internal one.
  switch (root.GetByte("Druh odhadu")) {
    case 1:
    case 3: kind = kHbExternalProtocol; return true;
    case 0:
    case 2: kind = kHbInternalProtocol; return true;
    default: return false;
  }
}

std::string HbTextBefore(const char* text, char separator) {
  const std::string whole = text ? text : "";
  // When the separator is missing, find returns npos and substr keeps the whole text:
  // "12/24/345-2" cut at '-' gives "12/24/345", and so does "12/24/345".
  return whole.substr(0, whole.find(separator));
}

// Writes "1"/"0" for the protocol's flags; the bool HbYesNo of HbRecordValues writes "A"/"N",
// which the protocol's schema does not list. Any nonzero byte counts as yes.
const char* HbYesNo(std::uint8_t answer) { return answer != 0 ? "1" : "0"; }

// A whole decimal number; 0 for anything else.
std::uint32_t HbPersonalNumber(const char* text) {
  const std::string digits = text ? text : "";
  // Nine digits are at most 999999999, which fits 32 bits, so stoul below can neither throw nor be
  // cut by the cast. "12a" and "-5" give 0.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::uint32_t(std::stoul(digits));
}

// A NaN is passed on as it is, so that rounding never sees it.
double HbWholeCrowns(double value) { return is_NaN(value) ? value : RoundHalfUp(value); }

}  // namespace

const char* HbBrandOf(std::int16_t methodology) {
  switch (methodology) {
    case 21: return "HB";
    case 22: return "CSOBHYPO";
    case 23: return "CSOBOST";
    case 25: return "CMSS";
    default: return "";
  }
}

void FillHbDocumentHeader(TKXDataObject& record, std::int16_t methodology) {
  record.SetString("Brand", HbBrandOf(methodology));
  record.SetString("NazevAplikace", "Taxaro");
  const TTaxaroVersion version = RunningVersion();
  record.SetString("VersionMajor", std::to_string(version.Major).c_str());
  record.SetString("VersionMinor", std::to_string(version.Minor).c_str());
  record.SetString("VersionRevision", std::to_string(version.Release).c_str());
  record.SetString("VersionBuild", std::to_string(version.Build).c_str());
}

void FillHbProtocolRecord(TKXReview& appraisal, TKXDataObject& protocol, TKXDataObject& record) {
  TKXDataObject& root = appraisal.GetRootData();
  HbProtocolKind kind{};
  if (HbProtocolKindOf(root, kind)) {
    record.SetDword("TypVystupu", kind.output);
    record.SetDword("TypDokladu", kind.document);
  }
  // The methodology is stored as a Dword; only its low 16 bits go on to the brand lookup.
  FillHbDocumentHeader(record, std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika"))));
  const TKXString& number = root.GetString("Titulni strana.Cislo odhadu");
  record.GetString("Cislo odhadu") = number;
  // The appraisal's own suffix gives way to the protocol's: "12/24/345-1" with protocol 2 becomes
  // "12/24/345-P2", the form the pattern of od:CisloProtokolu asks for.
  record.SetString("Cislo protokolu",
                   (HbTextBefore(number.c_str(), '-') + "-P" + protocol.GetString("Cislo protokolu").c_str()).c_str());
  record.GetString("Datum vyhotoveni") = protocol.GetString("Datum vyhotoveni P");
  record.GetString("Datum prohlidky") = protocol.GetString("Datum prohlidky P");
  record.GetString("Datum zahajeni") = protocol.GetString("Zahajeni stavby");
  record.GetString("Datum dokonceni") = protocol.GetString("Dokonceni stavby");
  TKXDataObject* banks = OptionGroup(ogBanky);
  record.SetDword("Autor", banks ? HbPersonalNumber(banks->GetString("HB.Osobni cislo").c_str()) : 0);
  SplitHbEmailList(protocol.GetString("HB Email").c_str(), *record.GetList("Emaily"));
  record.GetString("ID Workflow") = protocol.GetString("HB ID Workflow");
  // Only the part before the slash is exported, as od:IdKlienta is an integer element: "123/4"
  // gives "123".
  record.SetString("Klientske cislo", HbTextBefore(protocol.GetString("HB Klientske cislo").c_str(), '/').c_str());
  // This item and the next two are fixed for every protocol; nothing is read from the appraisal
  // for them.
  record.SetString("Zastavene pozemky", "");
  record.SetString("Stavba na vlastnim pozemku", "1");
  record.SetString("Stavba zapsana v KN", "1");
  // The accented letter, encoded by _cp, belongs to the item name: the entry of od:PovoleniVydano
  // uses the same spelling.
  record.SetString("Stavební povoleni"_cp, HbYesNo(protocol.GetByte("Stavebni povoleni")));
  record.SetString("Stavba zkolaudovana", HbYesNo(protocol.GetByte("Souhlas s uzivanim")));
  record.SetString("Stavba pokracuje", HbYesNo(protocol.GetByte("Stavba plynule pokracuje")));
  record.SetString("Stav odpovida nakladum", HbYesNo(protocol.GetByte("Stavba odpovida nakladum")));
  const bool unit = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == psUnit;
  // The question is put only for a unit; other kinds of property get "1" without the protocol
  // being asked.
  record.SetString("Stavba umoznuje zapis do KN", unit ? HbYesNo(protocol.GetByte("Jednotka vznikla")) : "1");
  if (protocol.GetByte("Stavba odpovida dokumentaci") == 0)
    record.GetString("Rozdily od projektu") = protocol.GetString("Stavba odpovida dokumentaci txt");
  record.GetString("Stav odpovida nakladum popis") = protocol.GetString("Stavba odpovida nakladum txt");
  for (const char* cost : {"Naklady", "Prostaveno", "Obvykla cena"})
    record.SetDouble(cost, HbWholeCrowns(protocol.GetDouble(cost)));
}
