/*
 * Holds what the section readers share: creating items and records, gathering warnings, and
 * converting numbers, shares, codes and the short identifications of parcels, buildings, units,
 * building rights and persons. TRun carries the state of one reading, with the deed, the warnings
 * told so far and the progress to report to. The identification readers work on full items as well
 * as on small reference records, so they ask a record by TestData whether it has a field before
 * using it. Bad or missing values do not stop the reading; they become empty or zero, in many
 * cases with a warning.
 */
#include "services/cadastre/LvXmlRun.h"

#include "services/cadastre/LvXml.h"
#include "services/cadastre/LvXmlDeed.h"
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

// Accepts a text only when all of it is a number that fits the type. "12" passes; "12 m", "12,5"
// and an empty text fail, and so does "4294967296" for a 32-bit value. On failure value may
// already hold the leading digits, so callers must not use it.
template <class Number>
bool LvXmlNumber(const AnsiString& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

constexpr TSheetNames kLvXmlSheet{"tel_id", "cislo_tel", "ku_nazev"};
constexpr TParcelNames kLvXmlParcel{"id", "par_cis", "podd_cis", "dil_parcely", "druh_cis", kLvXmlSheet};

// The registry's abbreviation of a building's type against the program's building types.
const char* LvXmlBuildingKindCode(const AnsiString& abbreviation) {
  if (abbreviation == "č.p."_cp) return "1";
  if (abbreviation == "č.e."_cp) return "2";
  if (abbreviation == "bez čp/če"_cp) return "3";
  return nullptr;
}

constexpr TPersonNames kLvXmlPerson{"prijmeni", "jmeno", "titul_pred", "titul_za"};
// Spouses come in one element with prefixed names, so each needs its own set of names over the
// same node.
constexpr TPersonNames kLvXmlFirstSpouse{"bsm1_prijmeni", "bsm1_jmeno", "bsm1_pred", "bsm1_za"};
constexpr TPersonNames kLvXmlSecondSpouse{"bsm2_prijmeni", "bsm2_jmeno", "bsm2_pred", "bsm2_za"};
constexpr TAddressNames kLvXmlAddress{"nazev_ulice", "cislo_domovni", "cislo_orientacni", "obec",
                                      "cast_obce",   "psc",           "stat"};

}  // namespace

// The two-part number takes precedence, joined by a slash when the second part is there; "ico" is
// read only when the first part is empty.
AnsiString SubjectNumber(Node subject) {
  const AnsiString first = Text(subject, "rc6");
  if (!first.empty()) {
    const AnsiString second = Text(subject, "rc7");
    return second.empty() ? first : first + "/" + second;
  }
  return Text(subject, "ico");
}

void TRun::Step(const AnsiString& text) {
  if (progress) progress->NextStep(text);
}

void TRun::SkipAppurtenantOwner(const AnsiString& relation) {
  // Remembers that the relation has an owner who was left out, so its shares are not known in
  // full.
  partlyRead.insert(relation);
  Warn("Výpis uvádí přídatné spoluvlastnictví k nemovitosti, program je nenačítá."_cp);
}

void TRun::Warn(const AnsiString& text) {
  // Each text is told once. Twenty different texts are kept; the twenty-first brings warned to 21
  // entries and is replaced by the closing line, and from then on the size test returns at once.
  if (warned.size() > kLvXmlMaxWarnings || !warned.insert(text).second) return;
  if (!warnings.empty()) warnings += "\n";
  warnings += warned.size() > kLvXmlMaxWarnings ? AnsiString("Další upozornění byla vynechána."_cp) : text;
}

// The word in what completes a Czech sentence and so must be in the genitive plural, as "parcel"
// in "Seznam parcel je příliš dlouhý". Since Warn drops repeated texts, several cut lists of one
// kind give one warning.
std::vector<Node> TRun::Nodes(Node node, std::string_view path, const char* what) {
  bool cut = false;
  std::vector<Node> nodes = TLvXmlDocument::Nodes(node, path, cut);
  if (cut) Warn(AnsiString("Seznam "_cp) + what + " je příliš dlouhý, načtena byla jen jeho část."_cp);
  return nodes;
}

TKXDataObject& TRun::NewItem(TKXDataObject& owner, const char* list, TKXDataClass& itemClass) {
  TKXDataObject& item = NewRecord(owner, list, itemClass);
  // Not every class has these two fields, so each is set only where it exists as a number. "IdxLV"
  // takes the deed's "Id", which must therefore be set before any item is created.
  if (item.TestData("Index") == dtDword) item.SetDword("Index", TakeNextLvItemIndex(identification));
  if (item.TestData("IdxLV") == dtDword) item.SetDword("IdxLV", lv.GetDword("Id"));
  return item;
}

// The new object is handed to the owner's list, and the reference returned is good only as long as
// the list keeps it.
TKXDataObject& TRun::NewRecord(TKXDataObject& owner, const char* list, TKXDataClass& itemClass) {
  auto* item = new TKXDataClassObject(&itemClass);
  owner.GetList(list)->Insert(item);
  return *item;
}

std::uint32_t Dword(const AnsiString& text, std::uint32_t empty) {
  std::uint32_t value = empty;
  return LvXmlNumber(text, value) ? value : empty;
}

// A share counts only when both parts are whole numbers and the denominator is not zero. On false
// the numerator may already have been changed.
bool ShareOf(Node share, std::uint64_t& numerator, std::uint64_t& denominator) {
  return LvXmlNumber(Text(share, "citatel"), numerator) && LvXmlNumber(Text(share, "jmenovatel"), denominator) &&
         denominator != 0;
}

void ReadShare(TRun& run, Node share, TKXDataObject& item, const char* numerator, const char* denominator,
               const AnsiString& whose) {
  std::uint64_t top = 0;
  std::uint64_t bottom = 0;
  if (!ShareOf(share, top, bottom)) {
    // Clears what a half-read share left behind: "1" over an empty denominator would otherwise be
    // stored as 1/0 instead of 0/0, the mark of an unknown share.
    top = 0;
    bottom = 0;
    run.Warn(AnsiString("Výpis neuvádí podíl "_cp) + whose + ".");
  }
  item.SetQword(numerator, top);
  item.SetQword(denominator, bottom);
}

const KnCodeRow& Code(TRun& run, const KnCodeRow* codes, const AnsiString& code, const AnsiString& name,
                      const char* what) {
  // Nothing given is not an error: an absent value yields the empty row without a warning.
  if (code.empty() && name.empty()) return KnEmptyCodeItem;
  if (!code.empty()) {
    // The code is tried first; an unknown code does not end the search, as the name may still find
    // a row.
    if (const KnCodeRow& row = FindKnCodeByText(codes, code); &row != &KnEmptyCodeItem) return row;
  }
  if (!name.empty()) {
    if (const KnCodeRow& row = FindKnCodeByName(codes, name); &row != &KnEmptyCodeItem) return row;
    // The extract and the code list may differ in the case of the first letter, so the name is
    // tried once more with it switched: "orná půda" becomes "Orná půda", and the other way round.
    AnsiString other = name;
    const unsigned char first = static_cast<unsigned char>(other[0]);
    other[0] = char(std::islower(first) ? std::toupper(first) : std::tolower(first));
    if (const KnCodeRow& row = FindKnCodeByName(codes, other); &row != &KnEmptyCodeItem) return row;
  }
  run.Warn(AnsiString("Neznámý kód "_cp) + what + " \"" + (code.empty() ? name : code) + "\".");
  return KnEmptyCodeItem;
}

// Has no TRun and so cannot warn: a list that is too long is shortened silently.
AnsiString Joined(Node node, std::string_view path, const char* separator) {
  bool cut = false;
  AnsiString text;
  for (Node part : TLvXmlDocument::Nodes(node, path, cut)) {
    const AnsiString one = Text(part, "");
    if (one.empty()) continue;
    if (!text.empty()) text += separator;
    text += one;
    // Stops collecting once the limit is passed, so a long list cannot build a huge string; the
    // overrun from the last piece is trimmed after the loop.
    if (text.size() > kLvXmlMaxText) break;
  }
  if (text.size() > kLvXmlMaxText) text.resize(kLvXmlMaxText);
  return text;
}

AnsiString ProceedingText(Node proceeding) {
  const AnsiString type = Text(proceeding, "typriz_kod");
  const AnsiString number = Text(proceeding, "poradove_cislo");
  // Without a type and a number the text is empty, not a row of bare separators. With all parts it
  // reads like "V-1234/2020-101": type, number, year and office.
  if (type.empty() && number.empty()) return {};
  return type + "-" + number + "/" + Text(proceeding, "rok") + "-" + Text(proceeding, "prares_kod");
}

void ReadParcelIdent(Node parcel, TKXDataObject& item) { SetParcelIdent(parcel, kLvXmlParcel, item); }

void ReadBuildingIdent(TRun& run, Node building, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(building, "id"));
  SetIfHeld(item, "CastObce", Text(building, "caobce"));
  const AnsiString numbers = Text(building, "cisla_domovni");
  SetIfHeld(item, "CP", numbers);
  SetIfHeld(item, "CPAll", numbers);
  SetSheet(building, kLvXmlSheet, item);
  const AnsiString abbreviation = Text(building, "typbud_zkr");
  SetBuildingKind(run, item, LvXmlBuildingKindCode(abbreviation), abbreviation);
  SetIfHeld(item, "ZpusobVyuziti", Text(building, "vyuziti_zkr"));
  if (item.TestData("DocasnaStavba") == dtBool) item.SetBool("DocasnaStavba", !Text(building, "docasna").empty());
  // Records without a list of parcels are finished here. Where there is one, parcels are read by
  // their identification only, so the reading does not lead back to buildings.
  if (item.TestData("NaPozemcich") != dtList) return;
  bool cut = false;
  for (Node parcel : TLvXmlDocument::Nodes(building, "par_ident/parcela", cut))
    ReadParcelIdent(parcel, TRun::NewRecord(item, "NaPozemcich", DC_LV_POZEMEK_TYPE));
}

void ReadUnitIdent(Node unit, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(unit, "id"));
  SetIfHeld(item, "CastObce", Text(unit, "caobce"));
  // "101/12": the building's number, then the unit's.
  const AnsiString number = Text(unit, "jed_ident");
  // The last slash divides the text, so "101/12" gives building "101" and unit "12". Without a
  // slash the whole text is the unit's number and the building's stays empty.
  const std::size_t slash = number.rfind('/');
  const AnsiString house = slash == AnsiString::npos ? AnsiString() : number.substr(0, slash);
  SetIfHeld(item, "CisloStavby", house);
  SetIfHeld(item, "CisloJednotky", slash == AnsiString::npos ? number : number.substr(slash + 1));
  SetIfHeld(item, "CP", house);
  SetIfHeld(item, "CPAll", house);
  SetSheet(unit, kLvXmlSheet, item);
}

void ReadBuildingRightIdent(Node right, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(right, "id"));
  SetSheet(right, kLvXmlSheet, item);
  // As with buildings, a record that has no list for the parcels takes only the identifier and the
  // sheet.
  if (item.TestData("Pozemky") != dtList) return;
  bool cut = false;
  for (Node parcel : TLvXmlDocument::Nodes(right, "parcela", cut))
    ReadParcelIdent(parcel, TRun::NewRecord(item, "Pozemky", DC_LV_POZEMEK_TYPE_EX));
}

// Spouses are tested first, by the surname or the identifier of the first of them. A name without
// a surname means a legal entity; everything else, even a subject with no names at all, counts as
// a natural person.
std::uint32_t SubjectKind(Node subject) {
  if (!Text(subject, "bsm1_prijmeni").empty() || !Text(subject, "bsm1_id").empty()) return kSpouses;
  if (Text(subject, "prijmeni").empty() && !Text(subject, "nazev").empty()) return kLegalEntity;
  return kNaturalPerson;
}

void ReadSubject(TRun& run, Node subject, TKXDataObject& owner) {
  // The caller must have stored the kind already, usually from SubjectKind; it decides which names
  // are read and which fields are filled.
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  owner.SetString("Id", Text(subject, "id"));
  Node address = TLvXmlDocument::Node(subject, "adresa");
  AnsiString name;
  if (kind == kSpouses) {
    SetPersonNames(subject, kLvXmlFirstSpouse, owner, "Vlastnik");
    SetPersonNames(subject, kLvXmlSecondSpouse, owner, "Vlastnik 2");
    owner.SetString("Id Vlastnik 1", Text(subject, "bsm1_id"));
    owner.SetString("Id Vlastnik 2", Text(subject, "bsm2_id"));
    owner.SetString("IdSJM", Text(subject, "id"));
    // Builds "NazevSJM" from the names of both spouses, so it must follow the two SetPersonNames
    // calls and come before the text is read back on the next line.
    SetSpousesName(run, owner);
    name = ItemText(owner, "NazevSJM");
    // The extract gives one address for the couple, which is written to both persons.
    SetAddress(address, kLvXmlAddress, owner, "Vlastnik");
    SetAddress(address, kLvXmlAddress, owner, "Vlastnik 2");
  } else if (kind == kLegalEntity) {
    name = Text(subject, "nazev");
    owner.SetString("Vlastnik.Spolecnost", name);
    owner.SetString("Vlastnik.ICO", SubjectNumber(subject));
    SetAddress(address, kLvXmlAddress, owner, "Vlastnik");
  } else {
    SetPersonNames(subject, kLvXmlPerson, owner, "Vlastnik");
    // Only the surname is passed on as the name, so FinishSubject warns of a person without one
    // even when the first name was read.
    name = Text(subject, "prijmeni");
    owner.SetString("Vlastnik.ICO", SubjectNumber(subject));
    SetAddress(address, kLvXmlAddress, owner, "Vlastnik");
  }
  FinishSubject(run, owner, name);
}

}  // namespace lvxml
