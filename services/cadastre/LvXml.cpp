#include "services/cadastre/LvXml.h"

#include "services/cadastre/LvXmlDeed.h"
#include "services/cadastre/LvXmlDocument.h"
#include "services/cadastre/LvXmlParts.h"
#include "services/cadastre/LvXmlRun.h"
#include "services/cadastre/LvXmlVersion3.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fstream>
#include <string>

namespace {

void ReadLvXmlHeader(lvxml::TRun& run, lvxml::Node root, lvxml::Node header) {
  TKXDataObject& lv = run.lv;
  // The listing shows the day the registry's data hold for; an extract without it, the day it was made.
  AnsiString valid = lvxml::DateText(lvxml::Text(root, "PLATNOST"));
  lv.SetString("Vyhotoveni", valid.empty() ? lvxml::DateText(lvxml::Text(root, "VYHOTOVENO")) : valid);
  lv.SetString("Ciselne rady", lvxml::Text(header, "CIS_RADA"));
  lv.SetString("IdKN", lvxml::Text(header, "TEL_ID"));
  const AnsiString number = lvxml::Text(header, "CISLO_LV");
  if (number.empty()) run.Warn("Výpis neuvádí číslo listu vlastnictví."_cp);
  lv.SetString("Nazev", number);
  lv.SetString("LV", number);
  lv.SetDword("KU code", lvxml::Dword(lvxml::Text(header, "KATASTR_UZEMI/kod"), 0));
  lv.SetString("KU TXT", lvxml::Text(header, "KATASTR_UZEMI/nazev"));
  lv.SetDword("Obec code", lvxml::Dword(lvxml::Text(header, "OBEC/kod"), 0));
  lv.SetString("Obec TXT", lvxml::Text(header, "OBEC/nazev"));
  lv.SetString("Okres code", lvxml::Text(header, "OKRES/nuts4"));
  lv.SetString("Okres TXT", lvxml::Text(header, "OKRES/nazev"));
}

// The registry's kind of an owner ("OPSUB_TYP"); an unknown one is told by the subject's fields.
std::uint32_t LvXmlOwnerKind(lvxml::TRun& run, lvxml::Node subject, lvxml::Node names) {
  const AnsiString kind = lvxml::Text(subject, "OPSUB_TYP");
  if (kind == "OFO") return kNaturalPerson;
  if (kind == "OPO") return kLegalEntity;
  if (kind == "BSM" || kind == "SJM") return kSpouses;
  if (!kind.empty()) run.Warn(AnsiString("Neznámý druh oprávněného \""_cp) + kind + "\".");
  return lvxml::SubjectKind(names);
}

// An owner that is itself a property of another deed: appurtenant co-ownership.
bool IsLvXmlAppurtenantOwner(lvxml::Node subject) {
  if (TLvXmlDocument::Node(subject, "VLA_IDENT/oprav_subjekt")) return false;
  for (const char* property : {"parcela", "stavba", "jednotka", "pravo_stavby"})
    if (TLvXmlDocument::Node(subject, std::string("VLA_IDENT/") + property)) return true;
  return false;
}

void ReadLvXmlOwner(lvxml::TRun& run, lvxml::Node subject, const AnsiString& relation) {
  if (IsLvXmlAppurtenantOwner(subject)) {
    run.SkipAppurtenantOwner(relation);
    return;
  }
  // The subject with its address; the name block repeats the names where it lacks them.
  lvxml::Node names = TLvXmlDocument::Node(subject, "VLA_IDENT/oprav_subjekt");
  if (!names || (lvxml::Text(names, "prijmeni").empty() && lvxml::Text(names, "nazev").empty() &&
                 lvxml::Text(names, "bsm1_prijmeni").empty())) {
    if (lvxml::Node block = TLvXmlDocument::Node(subject, "OPSUB_NAZEV")) names = block;
  }
  TKXDataObject& owner = lvxml::NewOwner(run, relation, LvXmlOwnerKind(run, subject, names));
  lvxml::ReadSubject(run, names, owner);
  if (owner.GetString("Vlastnik.ICO").IsEmpty())
    owner.SetString("Vlastnik.ICO", lvxml::SubjectNumber(TLvXmlDocument::Node(subject, "OPSUB_IDENT")));
  if (owner.GetString("Id").IsEmpty()) owner.SetString("Id", lvxml::Text(subject, "OPSUB_IDENT/id"));
  lvxml::SetOwnerShare(run, TLvXmlDocument::Node(subject, "PODIL"), owner);
}

void ReadLvXmlOwners(lvxml::TRun& run, lvxml::Node texts) {
  for (lvxml::Node group : run.Nodes(texts, "VLASTNICI_JINI_OPRAVNENI/TYP_VZTAHU", "vlastníků"_cp)) {
    const AnsiString relation = lvxml::Text(group, "TYP_VZTAHU");
    for (lvxml::Node subject : run.Nodes(group, "SUBJEKTY/SUBJEKT", "vlastníků"_cp)) ReadLvXmlOwner(run, subject, relation);
  }
}

// The layout 1.0: below the root "LIST_TEXT" with one or more "TEXTY" blocks (a long deed comes
// in several), each with the deed's header "ZAHLAVI_LV", the owners "VLASTNICI_JINI_OPRAVNENI",
// the properties "POZEMKY", "STAVBY", "PRAVA_STAVBY", "JEDNOTKY", the rights "JINA_PRAVA"
// (sections B1, C and D), the titles "E_NABYVACI_TITULY" and the soil ratings "F_BONITY"; then
// "PLATNOST" with the day the data hold for and "VYHOTOVENO" with the time the extract was made.
bool ReadLvXmlVersion1(lvxml::TRun& run, lvxml::Node root, AnsiString& message) {
  const std::vector<lvxml::Node> blocks = run.Nodes(root, "LIST_TEXT/TEXTY", "částí výpisu"_cp);
  lvxml::Node header = nullptr;
  for (lvxml::Node block : blocks)
    if (!header) header = TLvXmlDocument::Node(block, "ZAHLAVI_LV");
  if (!header) {
    message = "Výpis z katastru nemovitostí neobsahuje záhlaví listu vlastnictví (ZAHLAVI_LV)."_cp;
    return false;
  }
  ReadLvXmlHeader(run, root, header);
  run.Step("Načítání vlastníků"_cp);
  for (lvxml::Node block : blocks) ReadLvXmlOwners(run, block);
  run.Step("Načítání nemovitostí"_cp);
  for (lvxml::Node block : blocks) lvxml::ReadProperties(run, block);
  run.Step("Načítání práv a listin"_cp);
  for (lvxml::Node block : blocks) lvxml::ReadRights(run, block);
  for (lvxml::Node block : blocks) lvxml::ReadTitles(run, block);
  return true;
}

// Owners with a birth or company number get the registry's data without a question to the user;
// one the registry does not confirm stays as the extract gives it, unconfirmed.
void CompleteLvXmlOwners(lvxml::TRun& run) {
  TKXList* owners = run.lv.GetList("Vlastnici");
  for (std::uint16_t i = 0; i < owners->GetCount(); ++i) {
    auto& owner = *static_cast<TKXDataObject*>(owners->GetItem(i));
    if (owner.GetString("Vlastnik.ICO").IsEmpty()) continue;
    run.Step("Ověřování vlastníků v katastru nemovitostí"_cp);
    AnsiString reason;
    CadastreServices().VerifyOwnerInCadastre(owner, reason, false);
  }
}

}  // namespace

bool ParseLvXml(TKXDataObject& identification, const std::string& bytes, TKXDataObject& lv, AnsiString& message,
                TLvXmlProgress* progress) {
  message.clear();
  lvxml::TRun run{identification, lv, progress, {}, {}, {}, {}};
  run.Step("Načítání výpisu z katastru nemovitostí"_cp);
  const std::unique_ptr<TLvXmlDocument> xml = TLvXmlDocument::Read(bytes, message);
  if (!xml) return false;
  const bool read = xml->Version() == TLvXmlDocument::Layout::version3 ? lvxml::ReadVersion3(run, xml->Root(), message)
                                                                       : ReadLvXmlVersion1(run, xml->Root(), message);
  if (!read) return false;
  lv.SetBool("IsFromXML", true);
  lv.SetBool("IsValidated", false);
  lvxml::LinkProperties(run);
  lvxml::SettleOwnerShares(run);
  lvxml::WarnOfMissingParts(run);
  CompleteLvXmlOwners(run);
  message = run.warnings;
  return true;
}

bool LoadLvXmlFile(TKXDataObject& identification, const AnsiString& fileName, TKXDataObject& lv, AnsiString& message,
                   TLvXmlProgress* progress) {
  std::ifstream file(NativePath(fileName), std::ios::binary);
  std::string bytes;
  if (file) {
    // One byte past the limit is enough to tell a file that is too large.
    bytes.resize(kLvXmlMaxBytes + 1);
    file.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(file.gcount()));
  }
  if (!file && !file.eof()) {
    message = AnsiString("Soubor ") + fileName + " nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp;
    return false;
  }
  return ParseLvXml(identification, bytes, lv, message, progress);
}
