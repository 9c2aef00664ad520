#include "services/cadastre/LvXmlRun.h"

#include "services/cadastre/LvXml.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cctype>
#include <charconv>

namespace lvxml {

namespace {

constexpr std::size_t kLvXmlMaxWarnings = 20;

// Reference records carry only some of the identifying items: the rest is skipped.
void LvXmlSetIfHeld(TKXDataObject& item, const char* name, const AnsiString& text) {
  if (item.TestData(name) == dtString) item.SetString(name, text);
}

template <class Number>
bool LvXmlNumber(const AnsiString& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "st. 120/3" for a building plot, "120/3" for a land parcel, as the extract prints them.
AnsiString LvXmlParcelNumber(TKXDataObject& parcel) {
  AnsiString number = parcel.GetDword("CislovaniCode") == 0 ? "st. " : "";
  number += parcel.GetString("PCKmen").c_str();
  if (const AnsiString part = parcel.GetString("PCPoddeleni").c_str(); !part.empty()) number += "/" + part;
  return number;
}

// The sheet a referenced property stands on, where the registry names it.
void LvXmlReadSheet(Node ident, TKXDataObject& item) {
  LvXmlSetIfHeld(item, "IdLV", Text(ident, "tel_id"));
  LvXmlSetIfHeld(item, "LV", Text(ident, "cislo_tel"));
  LvXmlSetIfHeld(item, "KU txt", Text(ident, "ku_nazev"));
}

// The registry's abbreviation of a building's type against the program's building types.
const char* LvXmlBuildingKindCode(const AnsiString& abbreviation) {
  if (abbreviation == "č.p."_cp) return "1";
  if (abbreviation == "č.e."_cp) return "2";
  if (abbreviation == "bez čp/če"_cp) return "3";
  return nullptr;
}

AnsiString LvXmlPersonName(const AnsiString& surname, const AnsiString& name) {
  return name.empty() ? surname : surname + " " + name;
}

void LvXmlReadPersonNames(Node subject, const char* prefix, const char* before, const char* after,
                     TKXDataObject& owner, const char* person) {
  const std::string p(prefix);
  const std::string target = std::string(person) + ".";
  owner.SetString((target + "Prijmeni").c_str(), Text(subject, p + "prijmeni"));
  owner.SetString((target + "Jmeno").c_str(), Text(subject, p + "jmeno"));
  owner.SetString((target + "Titul pred").c_str(), Text(subject, p + before));
  owner.SetString((target + "Titul za").c_str(), Text(subject, p + after));
}

void LvXmlReadAddress(Node address, TKXDataObject& owner, const char* person) {
  if (!address) return;
  const std::string target = std::string(person) + ".";
  owner.SetString((target + "Ulice").c_str(), Text(address, "nazev_ulice"));
  owner.SetString((target + "CP").c_str(), Text(address, "cislo_domovni"));
  owner.SetString((target + "CO").c_str(), Text(address, "cislo_orientacni"));
  AnsiString town = Text(address, "obec");
  if (town.empty()) town = Text(address, "cast_obce");
  owner.SetString((target + "Mesto").c_str(), town);
  owner.SetString((target + "PSC").c_str(), Text(address, "psc"));
  if (const AnsiString state = Text(address, "stat"); !state.empty()) owner.SetString((target + "Stat").c_str(), state);
}

}  // namespace

AnsiString SubjectNumber(Node subject) {
  const AnsiString first = Text(subject, "rc6");
  if (!first.empty()) {
    const AnsiString second = Text(subject, "rc7");
    return second.empty() ? first : first + "/" + second;
  }
  return Text(subject, "ico");
}

void TRun::Warn(const AnsiString& text) {
  if (warned.size() > kLvXmlMaxWarnings || !warned.insert(text).second) return;
  if (!warnings.empty()) warnings += "\n";
  warnings += warned.size() > kLvXmlMaxWarnings ? AnsiString("Další upozornění byla vynechána."_cp) : text;
}

std::vector<Node> TRun::Nodes(Node node, std::string_view path, const char* what) {
  bool cut = false;
  std::vector<Node> nodes = TLvXmlDocument::Nodes(node, path, cut);
  if (cut) Warn(AnsiString("Seznam "_cp) + what + " je příliš dlouhý, načtena byla jen jeho část."_cp);
  return nodes;
}

TKXDataObject& TRun::NewItem(TKXDataObject& owner, const char* list, TKXDataClass& itemClass) {
  TKXDataObject& item = NewRecord(owner, list, itemClass);
  if (item.TestData("Index") == dtDword) item.SetDword("Index", TakeNextLvItemIndex(identification));
  if (item.TestData("IdxLV") == dtDword) item.SetDword("IdxLV", lv.GetDword("Id"));
  return item;
}

TKXDataObject& TRun::NewRecord(TKXDataObject& owner, const char* list, TKXDataClass& itemClass) {
  auto* item = new TKXDataClassObject(&itemClass);
  owner.GetList(list)->Insert(item);
  return *item;
}

std::uint32_t Dword(const AnsiString& text, std::uint32_t empty) {
  std::uint32_t value = empty;
  return LvXmlNumber(text, value) ? value : empty;
}

void ReadShare(TRun& run, Node share, TKXDataObject& item, const char* numerator, const char* denominator,
               const AnsiString& whose) {
  std::uint64_t top = 0;
  std::uint64_t bottom = 0;
  if (!LvXmlNumber(Text(share, "citatel"), top) || !LvXmlNumber(Text(share, "jmenovatel"), bottom) || bottom == 0) {
    top = 0;
    bottom = 0;
    run.Warn(AnsiString("Výpis neuvádí podíl "_cp) + whose + ".");
  }
  item.SetQword(numerator, top);
  item.SetQword(denominator, bottom);
}

const KnCodeRow& Code(TRun& run, const KnCodeRow* codes, const AnsiString& code, const AnsiString& name,
                      const char* what) {
  if (code.empty() && name.empty()) return KnEmptyCodeItem;
  if (!code.empty()) {
    if (const KnCodeRow& row = FindKnCodeByText(codes, code); &row != &KnEmptyCodeItem) return row;
  }
  if (!name.empty()) {
    if (const KnCodeRow& row = FindKnCodeByName(codes, name); &row != &KnEmptyCodeItem) return row;
    AnsiString other = name;
    const unsigned char first = static_cast<unsigned char>(other[0]);
    other[0] = char(std::islower(first) ? std::toupper(first) : std::tolower(first));
    if (const KnCodeRow& row = FindKnCodeByName(codes, other); &row != &KnEmptyCodeItem) return row;
  }
  run.Warn(AnsiString("Neznámý kód "_cp) + what + " \"" + (code.empty() ? name : code) + "\".");
  return KnEmptyCodeItem;
}

AnsiString Joined(Node node, std::string_view path, const char* separator) {
  bool cut = false;
  AnsiString text;
  for (Node part : TLvXmlDocument::Nodes(node, path, cut)) {
    const AnsiString one = Text(part, "");
    if (one.empty()) continue;
    if (!text.empty()) text += separator;
    text += one;
    if (text.size() > kLvXmlMaxText) break;
  }
  if (text.size() > kLvXmlMaxText) text.resize(kLvXmlMaxText);
  return text;
}

AnsiString ProceedingText(Node proceeding) {
  const AnsiString type = Text(proceeding, "typriz_kod");
  const AnsiString number = Text(proceeding, "poradove_cislo");
  if (type.empty() && number.empty()) return {};
  return type + "-" + number + "/" + Text(proceeding, "rok") + "-" + Text(proceeding, "prares_kod");
}

void ReadParcelIdent(Node parcel, TKXDataObject& item) {
  LvXmlSetIfHeld(item, "Id", Text(parcel, "id"));
  LvXmlSetIfHeld(item, "PCKmen", Text(parcel, "par_cis"));
  LvXmlSetIfHeld(item, "PCPoddeleni", Text(parcel, "podd_cis"));
  LvXmlSetIfHeld(item, "PCDil", Text(parcel, "dil_parcely"));
  LvXmlReadSheet(parcel, item);
  // "1" numbers building plots, "2" land parcels; the program's codes are 0 and 1.
  const KnCodeRow& numbering = FindKnCodeByText(KnParcelNumberingKinds, Text(parcel, "druh_cis"));
  const std::uint32_t code = &numbering == &KnEmptyCodeItem ? 1 : numbering.code;
  if (item.TestData("CislovaniCode") == dtDword) item.SetDword("CislovaniCode", code);
  LvXmlSetIfHeld(item, "Cislovani", &numbering == &KnEmptyCodeItem ? "" : numbering.shortText);
  if (item.TestData("CislovaniCode") == dtDword) LvXmlSetIfHeld(item, "ParcelniCislo", LvXmlParcelNumber(item));
}

void ReadBuildingIdent(TRun& run, Node building, TKXDataObject& item) {
  LvXmlSetIfHeld(item, "Id", Text(building, "id"));
  LvXmlSetIfHeld(item, "CastObce", Text(building, "caobce"));
  const AnsiString numbers = Text(building, "cisla_domovni");
  LvXmlSetIfHeld(item, "CP", numbers);
  LvXmlSetIfHeld(item, "CPAll", numbers);
  LvXmlReadSheet(building, item);
  const AnsiString abbreviation = Text(building, "typbud_zkr");
  if (const char* code = LvXmlBuildingKindCode(abbreviation)) {
    const KnCodeRow& row = FindKnCodeByText(LvBuildingKinds, code);
    item.SetDword("TypStavbyCode", row.code);
    if (item.TestData("TypStavbyCodeEx") == dtDword) item.SetDword("TypStavbyCodeEx", row.code);
    LvXmlSetIfHeld(item, "TypStavby", row.shortText);
  } else if (!abbreviation.empty()) {
    run.Warn(AnsiString("Neznámý typ stavby \""_cp) + abbreviation + "\".");
  }
  LvXmlSetIfHeld(item, "ZpusobVyuziti", Text(building, "vyuziti_zkr"));
  if (item.TestData("DocasnaStavba") == dtBool) item.SetBool("DocasnaStavba", !Text(building, "docasna").empty());
  if (item.TestData("NaPozemcich") != dtList) return;
  bool cut = false;
  for (Node parcel : TLvXmlDocument::Nodes(building, "par_ident/parcela", cut))
    ReadParcelIdent(parcel, TRun::NewRecord(item, "NaPozemcich", DC_LV_POZEMEK_TYPE));
}

void ReadUnitIdent(Node unit, TKXDataObject& item) {
  LvXmlSetIfHeld(item, "Id", Text(unit, "id"));
  LvXmlSetIfHeld(item, "CastObce", Text(unit, "caobce"));
  // "101/12": the building's number, then the unit's.
  const AnsiString number = Text(unit, "jed_ident");
  const std::size_t slash = number.rfind('/');
  const AnsiString house = slash == AnsiString::npos ? AnsiString() : number.substr(0, slash);
  LvXmlSetIfHeld(item, "CisloStavby", house);
  LvXmlSetIfHeld(item, "CisloJednotky", slash == AnsiString::npos ? number : number.substr(slash + 1));
  LvXmlSetIfHeld(item, "CP", house);
  LvXmlSetIfHeld(item, "CPAll", house);
  LvXmlReadSheet(unit, item);
}

void ReadBuildingRightIdent(Node right, TKXDataObject& item) {
  LvXmlSetIfHeld(item, "Id", Text(right, "id"));
  LvXmlReadSheet(right, item);
  if (item.TestData("Pozemky") != dtList) return;
  bool cut = false;
  for (Node parcel : TLvXmlDocument::Nodes(right, "parcela", cut))
    ReadParcelIdent(parcel, TRun::NewRecord(item, "Pozemky", DC_LV_POZEMEK_TYPE_EX));
}

std::uint32_t SubjectKind(Node subject) {
  if (!Text(subject, "bsm1_prijmeni").empty() || !Text(subject, "bsm1_id").empty()) return kSpouses;
  if (Text(subject, "prijmeni").empty() && !Text(subject, "nazev").empty()) return kLegalEntity;
  return kNaturalPerson;
}

void ReadSubject(TRun& run, Node subject, TKXDataObject& owner) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  owner.SetString("Id", Text(subject, "id"));
  Node address = TLvXmlDocument::Node(subject, "adresa");
  AnsiString name;
  if (kind == kSpouses) {
    LvXmlReadPersonNames(subject, "bsm1_", "pred", "za", owner, "Vlastnik");
    LvXmlReadPersonNames(subject, "bsm2_", "pred", "za", owner, "Vlastnik 2");
    owner.SetString("Id Vlastnik 1", Text(subject, "bsm1_id"));
    owner.SetString("Id Vlastnik 2", Text(subject, "bsm2_id"));
    owner.SetString("IdSJM", Text(subject, "id"));
    const AnsiString first = LvXmlPersonName(Text(subject, "bsm1_prijmeni"), Text(subject, "bsm1_jmeno"));
    const AnsiString second = LvXmlPersonName(Text(subject, "bsm2_prijmeni"), Text(subject, "bsm2_jmeno"));
    if (!first.empty() && !second.empty()) name = "SJM " + first + " a " + second;
    owner.SetString("NazevSJM", name);
    LvXmlReadAddress(address, owner, "Vlastnik");
    LvXmlReadAddress(address, owner, "Vlastnik 2");
  } else if (kind == kLegalEntity) {
    name = Text(subject, "nazev");
    owner.SetString("Vlastnik.Spolecnost", name);
    owner.SetString("Vlastnik.ICO", SubjectNumber(subject));
    LvXmlReadAddress(address, owner, "Vlastnik");
  } else {
    LvXmlReadPersonNames(subject, "", "titul_pred", "titul_za", owner, "Vlastnik");
    name = Text(subject, "prijmeni");
    owner.SetString("Vlastnik.ICO", SubjectNumber(subject));
    LvXmlReadAddress(address, owner, "Vlastnik");
  }
  if (name.empty()) run.Warn(AnsiString("Výpis neuvádí jméno oprávněného "_cp) + owner.GetString("Id").c_str() + ".");
  ComposeOwnerTexts(owner);
}

}  // namespace lvxml
