/*
 * Turns the XML extract of a title deed into the program's deed record. LoadLvXmlFile reads the
 * bytes and passes them to ParseLvXml, which opens the document and then runs one reader per
 * section over a shared TLvXmlRun. The run carries the document, the target deed and the warnings
 * gathered on the way. The header has to be read first, because the property readers copy the
 * deed's identifier and number from it. Unknown codes and overlong lists only produce warnings; an
 * unreadable file or document ends the reading with false.
 */
#include "cadastre/LvXml.h"

#include "cadastre/LvXmlDocument.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "identification/deeds/TitleDeedNumbering.h"
#include "identification/records/CadastreCodeLists.h"
#include "identification/records/TitleDeedClasses.h"
#include "identification/verification/CadastreServices.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <set>

// The extract as the program reads it. Below the root: "Hlavicka" (the date of the extract
// "vyhotoveno", the number ranges "ciselne_rady") and "TelesoLV" (the deed's identifier "@id",
// its number "cislo_tel" and the places with their codes), which holds the owners
// ("Opravneni/Vlastnik"), the properties ("Nemovitosti": "Parcela", "Stavba", "Jednotka",
// "PravoStavby"), the rights "SekceB1", "SekceC", "SekceD" ("Pravo") and the acquisition titles
// "SekceE" ("NabyvaciTitul"), each entry with its deeds ("Listina").

namespace {

using TLvXmlNode = struct _xmlNode*;

// Twenty different warnings are shown in full; the twenty-first is replaced by the note that more
// were left out.
constexpr std::size_t kLvXmlMaxWarnings = 20;

// What one reading gathers beside the deed: the identification for the numbering and the
// warnings for the message.
struct TLvXmlRun {
  // The references are borrowed from ParseLvXml, so a run must not outlive that call.
  const TLvXmlDocument& xml;
  TKXDataObject& identification;
  TKXDataObject& lv;
  AnsiString warnings;
  // Texts already warned of. Its size also serves as the counter for the limit, so it includes the
  // text that was replaced by the closing note.
  std::set<AnsiString> warned;

  // Each warning once, and not more of them than a message box can show.
  void Warn(const AnsiString& text) {
    // With 20 texts stored, a new one is still inserted and makes the size 21, which selects the
    // closing note below. From then on the size test returns at once, so the note appears a single
    // time. A repeated text fails the insert and does not count towards the limit.
    if (warned.size() > kLvXmlMaxWarnings || !warned.insert(text).second) return;
    if (!warnings.empty()) warnings += "\n";
    warnings += warned.size() > kLvXmlMaxWarnings ? AnsiString("Další upozornění byla vynechána."_cp) : text;
  }

  AnsiString Text(TLvXmlNode node, const char* xpath) const { return xml.Text(node, xpath); }

  // Selects the nodes and turns a shortened list into a warning, in which what is the Czech
  // genitive plural of the entries, such as "parcel". The nodes belong to the document and are not
  // freed by the caller.
  std::vector<TLvXmlNode> Nodes(TLvXmlNode node, const char* xpath, const char* what) {
    bool cut = false;
    std::vector<TLvXmlNode> nodes = xml.Nodes(node, xpath, cut);
    if (cut) Warn(AnsiString("Seznam "_cp) + what + " je příliš dlouhý, načtena byla jen jeho část."_cp);
    return nodes;
  }

  // A new item of the class appended to the deed's list, numbered from "Last LV ID".
  TKXDataObject& NewItem(TKXDataObject& owner, const char* list, TKXDataClass& itemClass) {
    // The list takes ownership at Insert, and the item is filled afterwards through the returned
    // reference.
    auto* item = new TKXDataClassObject(&itemClass);
    owner.GetList(list)->Insert(item);
    // Not every item class need have these two fields, so their type is tested before they are
    // set. No number is taken from the identification for a class without "Index".
    if (item->TestData("Index") == dtDword) item->SetDword("Index", TakeNextLvItemIndex(identification));
    // Ties the item to its deed through the deed's own "Id", which the readers here do not set;
    // the caller's record must already hold it.
    if (item->TestData("IdxLV") == dtDword) item->SetDword("IdxLV", lv.GetDword("Id"));
    return *item;
  }
};

// Accepts a text only when the whole of it is a number: "120" passes, while "120 m", " 120", an
// empty text and a value too large for Number all fail. After a failure value may still have
// changed ("120 m" leaves 120 in it), so callers must not use it then.
template <class Number>
bool LvXmlNumber(const AnsiString& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Returns empty, the caller's substitute, for a missing or unreadable number. The result is tested
// first, because a half-read text can leave its leading digits in value.
std::uint32_t LvXmlDword(const AnsiString& text, std::uint32_t empty) {
  std::uint32_t value = empty;
  return LvXmlNumber(text, value) ? value : empty;
}

// The code text translated through the code list into the item's code and its companion text;
// a code the list does not know leaves both empty and is warned of.
void LvXmlCode(TLvXmlRun& run, TKXDataObject& item, const KnCodeRow* codes, const AnsiString& codeText,
               const char* codeItem, const char* textItem, const char* what) {
  // A missing code is normal and passes without a warning; the item's fields keep what they held.
  if (codeText.empty()) return;
  // The lookup signals an unknown code by returning the shared empty row, so the comparison is by
  // address and not by content.
  const KnCodeRow& row = FindKnCodeByText(codes, codeText);
  if (&row == &KnEmptyCodeItem) {
    run.Warn(AnsiString("Neznámý kód "_cp) + what + " \"" + codeText + "\".");
    return;
  }
  item.SetDword(codeItem, row.code);
  item.SetString(textItem, row.shortText);
}

// Reads a share as a pair. If either part is missing or unreadable, both fall back to 1/1, so a
// numerator of 3 without a denominator gives 1/1 and not 3/1.
void LvXmlShare(const TLvXmlRun& run, TLvXmlNode node, TKXDataObject& item, const char* numerator,
                const char* denominator) {
  std::uint64_t top = 1;
  std::uint64_t bottom = 1;
  if (!LvXmlNumber(run.Text(node, "v:podil_citatel"), top) || !LvXmlNumber(run.Text(node, "v:podil_jmenovatel"), bottom)) {
    // Both are reset, since the numerator may have been read successfully before the denominator
    // failed.
    top = 1;
    bottom = 1;
  }
  item.SetQword(numerator, top);
  item.SetQword(denominator, bottom);
}

// Fills the deed's own fields. "IdKN" and "Nazev" set here are copied by the property readers into
// the "IdLV" and "LV" of their items, so this has to run before them.
void ReadLvXmlHeader(TLvXmlRun& run) {
  TLvXmlNode root = run.xml.Root();
  TKXDataObject& lv = run.lv;
  lv.SetString("Vyhotoveni", run.Text(root, "v:Hlavicka/v:vyhotoveno"));
  lv.SetString("Ciselne rady", run.Text(root, "v:Hlavicka/v:ciselne_rady"));
  lv.SetString("IdKN", run.Text(root, "v:TelesoLV/@id"));
  // The deed number is stored twice, as the record's name and as its "LV". It stays text and is
  // not checked to be a number.
  const AnsiString number = run.Text(root, "v:TelesoLV/v:cislo_tel");
  lv.SetString("Nazev", number);
  lv.SetString("LV", number);
  // A code that is missing or not a number becomes 0. The district code below is kept as text
  // instead.
  lv.SetDword("KU code", LvXmlDword(run.Text(root, "v:TelesoLV/v:katuze_kod"), 0));
  lv.SetString("KU TXT", run.Text(root, "v:TelesoLV/v:katuze_nazev"));
  lv.SetDword("Obec code", LvXmlDword(run.Text(root, "v:TelesoLV/v:obec_kod"), 0));
  lv.SetString("Obec TXT", run.Text(root, "v:TelesoLV/v:obec_nazev"));
  lv.SetString("Okres code", run.Text(root, "v:TelesoLV/v:okres_kod"));
  lv.SetString("Okres TXT", run.Text(root, "v:TelesoLV/v:okres_nazev"));
  lv.SetBool("IsFromXML", true);
  lv.SetBool("IsValidated", false);
}

// Copies one person's name and address; an element the extract lacks clears the matching field.
void ReadLvXmlPerson(const TLvXmlRun& run, TLvXmlNode node, TKXDataObject& person) {
  person.SetString("Prijmeni", run.Text(node, "v:prijmeni"));
  person.SetString("Jmeno", run.Text(node, "v:jmeno"));
  person.SetString("Titul pred", run.Text(node, "v:titul_pred"));
  person.SetString("Titul za", run.Text(node, "v:titul_za"));
  person.SetString("Nazev", run.Text(node, "v:nazev"));
  person.SetString("ICO", run.Text(node, "v:rc_ico"));
  person.SetString("Ulice", run.Text(node, "v:ulice"));
  person.SetString("CP", run.Text(node, "v:cislo_domovni"));
  person.SetString("CO", run.Text(node, "v:cislo_orientacni"));
  person.SetString("Mesto", run.Text(node, "v:obec"));
  person.SetString("PSC", run.Text(node, "v:psc"));
  const AnsiString state = run.Text(node, "v:stat");
  // The state is the exception: when the extract names none, the value already in the record
  // stays.
  if (!state.empty()) person.SetString("Stat", state);
}

// The relation of an owner to the deed, by the registry's name of it: the groups of section A.
std::uint32_t LvXmlRelationCode(const AnsiString& relation) {
  // An owner without a stated relation counts as holding ordinary ownership. A name that matches
  // none of the lines below falls into group 3, without a warning. The comparison is exact,
  // including case and diacritics.
  if (relation.empty() || relation == "Vlastnické právo"_cp) return 0;
  if (relation == "Příslušnost hospodařit s majetkem státu"_cp) return 1;
  if (relation == "Svěřená správa nemovitostí ve vlastnictví obce"_cp) return 2;
  if (relation == "Přídatné spoluvlastnictví"_cp) return 4;
  return 3;
}

// Adds an owner for each entry, with its relation, kind, persons and share. The kind decides how
// many persons are read: for spouses the second one goes to "Vlastnik 2", for other kinds just the
// first is taken.
void ReadLvXmlOwners(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:Opravneni/v:Vlastnik", "vlastníků"_cp)) {
    TKXDataObject& owner = run.NewItem(run.lv, "Vlastnici", DC_LV_VLASTNIK);
    owner.SetString("Id", run.Text(node, "@id"));
    const AnsiString relation = run.Text(node, "v:typ_vztahu");
    owner.SetString("TypVztahu", relation);
    owner.SetDword("TypVztahuCode", LvXmlRelationCode(relation));
    const AnsiString kind = run.Text(node, "v:opsub_typ");
    // A missing kind is taken as a natural person silently, an unknown one also as a natural
    // person but with a warning.
    std::uint32_t kindCode = kNaturalPerson;
    if (kind == "OPO") kindCode = kLegalEntity;
    else if (kind == "SJM" || kind == "BSM") kindCode = kSpouses;
    else if (kind != "OFO" && !kind.empty()) run.Warn(AnsiString("Neznámý druh oprávněného \""_cp) + kind + "\".");
    owner.SetDword("TypVlastnictviCode", kindCode);
    owner.SetDword("TypVlastnictviCodeEx", kindCode);
    owner.SetString("TypVlastnictvi", KnShortNameOf(LvOwnershipKinds, kindCode));
    bool cut = false;
    const std::vector<TLvXmlNode> persons = run.xml.Nodes(node, "v:Osoba", cut);
    // An entry without a person element still becomes an owner, with the name and address taken
    // from the entry itself below.
    if (!persons.empty()) ReadLvXmlPerson(run, persons[0], *owner.GetDataObject("Vlastnik"));
    if (persons.size() > 1 && kindCode == kSpouses) ReadLvXmlPerson(run, persons[1], *owner.GetDataObject("Vlastnik 2"));
    owner.SetString("Nazev", run.Text(node, "v:nazev"));
    owner.SetString("Adresa", run.Text(node, "v:adresa"));
    LvXmlShare(run, node, owner, "Podil 1", "Podil 2");
  }
}

AnsiString LvXmlItemText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// "st. 120/3" for a building plot, "120/3" for a land parcel, as the extract prints them.
AnsiString LvXmlParcelNumber(TKXDataObject& parcel) {
  // Reads the record and not the XML, so the numbering code and both parts of the number must be
  // set before the call. A parcel without a subdivision gets no slash, as in "120".
  AnsiString number = parcel.GetDword("CislovaniCode") == 0 ? "st. " : "";
  number += LvXmlItemText(parcel, "PCKmen");
  if (const AnsiString part = LvXmlItemText(parcel, "PCPoddeleni"); !part.empty()) number += "/" + part;
  return number;
}

// Adds the parcels with their codes, areas and soil entries. The identifiers in "IdStavba" are
// stored as text; no building is looked up for them here.
void ReadLvXmlParcels(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:Nemovitosti/v:Parcela", "parcel")) {
    TKXDataObject& parcel = run.NewItem(run.lv, "Pozemky", DC_LV_POZEMEK);
    parcel.SetString("Id", run.Text(node, "@id"));
    parcel.SetString("IdLV", LvXmlItemText(run.lv, "IdKN"));
    parcel.SetString("LV", LvXmlItemText(run.lv, "Nazev"));
    parcel.SetString("PCKmen", run.Text(node, "v:kmenove_cislo_par"));
    parcel.SetString("PCPoddeleni", run.Text(node, "v:poddeleni_cisla_par"));
    parcel.SetString("PCDil", run.Text(node, "v:dil_parcely"));
    LvXmlCode(run, parcel, KnParcelTypes, run.Text(node, "v:typ_parcely"), "TypParcelyCode", "TypParcely", "typu parcely");
    LvXmlCode(run, parcel, KnParcelNumberingKinds, run.Text(node, "v:druh_cislovani_par"), "CislovaniCode", "Cislovani",
              "druhu číslování parcely"_cp);
    LvXmlCode(run, parcel, KnLandKinds, run.Text(node, "v:drupoz_kod"), "DruhPozemkuCode", "DruhPozemku",
              "druhu pozemku");
    LvXmlCode(run, parcel, KnLandUses, run.Text(node, "v:zpusob_vyuziti_kod"), "ZpusobVyuzitiCode", "ZpusobVyuziti",
              "způsobu využití pozemku"_cp);
    // An area that is missing or unreadable becomes 4294967295, which keeps it distinct from a
    // stated area of 0. The soil areas below use 0 instead.
    parcel.SetDword("Vymera", LvXmlDword(run.Text(node, "v:vymera_parcely"), std::numeric_limits<std::uint32_t>::max()));
    parcel.SetString("ZpusobOchrany", run.Text(node, "v:zpusob_ochrany"));
    parcel.SetString("IdStavba", run.Text(node, "v:stavba_id"));
    // Only the exact text "a" means yes; any other value, or a missing element, gives false.
    parcel.SetBool("StavbaJeSoucasti", run.Text(node, "v:stavba_soucasti") == "a");
    // Composed last, from the fields set above.
    parcel.SetString("ParcelniCislo", LvXmlParcelNumber(parcel));
    for (TLvXmlNode soil : run.Nodes(node, "v:Bonita", "bonit")) {
      // Soil entries go straight into the parcel's list and not through NewItem, so they take no
      // number from the identification.
      auto* bonita = new TKXDataClassObject(&DC_LV_BONITA);
      parcel.GetList("Bonity")->Insert(bonita);
      bonita->SetString("BPEJ", run.Text(soil, "v:bpej_kod"));
      bonita->SetDword("Vymera", LvXmlDword(run.Text(soil, "v:vymera"), 0));
    }
  }
}

// Adds the buildings. The building kind and the use are each held in two fields, a code and its
// "Ex" twin, which start out equal.
void ReadLvXmlBuildings(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:Nemovitosti/v:Stavba", "staveb")) {
    TKXDataObject& building = run.NewItem(run.lv, "Stavby", DC_LV_STAVBA);
    building.SetString("Id", run.Text(node, "@id"));
    building.SetString("IdLV", LvXmlItemText(run.lv, "IdKN"));
    building.SetString("LV", LvXmlItemText(run.lv, "Nazev"));
    LvXmlCode(run, building, LvBuildingKinds, run.Text(node, "v:typbud_kod"), "TypStavbyCode", "TypStavby", "typu stavby");
    // Copied back from the record, so it must follow LvXmlCode. After an unknown code it repeats
    // whatever the record already held.
    building.SetDword("TypStavbyCodeEx", building.GetDword("TypStavbyCode"));
    LvXmlCode(run, building, KnBuildingUses, run.Text(node, "v:zpusob_vyuziti_kod"), "ZpusobVyuzitiCode",
              "ZpusobVyuziti", "způsobu využití stavby"_cp);
    building.SetDword("ZpusobVyuzitiCodeEx", building.GetDword("ZpusobVyuzitiCode"));
    building.SetDword("CastObceCode", LvXmlDword(run.Text(node, "v:caobce_kod"), 0));
    building.SetString("CastObce", run.Text(node, "v:caobce_nazev"));
    // The one house number of the extract serves both as the number and as the list of all
    // numbers.
    const AnsiString number = run.Text(node, "v:cislo_domovni");
    building.SetString("CP", number);
    building.SetString("CPAll", number);
    building.SetString("ZpusobOchrany", run.Text(node, "v:zpusob_ochrany"));
    building.SetString("IdParcela", run.Text(node, "v:parcela_id"));
    building.SetBool("JeSoucasti", run.Text(node, "v:soucasti_parcely") == "a");
  }
}

// Adds the units. The house number of the building fills "CisloStavby", "CP" and "CPAll" alike.
void ReadLvXmlUnits(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:Nemovitosti/v:Jednotka", "jednotek")) {
    TKXDataObject& unit = run.NewItem(run.lv, "Jednotky", DC_LV_JEDNOTKA);
    unit.SetString("Id", run.Text(node, "@id"));
    unit.SetString("IdLV", LvXmlItemText(run.lv, "IdKN"));
    unit.SetString("LV", LvXmlItemText(run.lv, "Nazev"));
    unit.SetString("CisloJednotky", run.Text(node, "v:cislo_jednotky"));
    unit.SetString("CisloStavby", run.Text(node, "v:cislo_domovni"));
    unit.SetString("CP", run.Text(node, "v:cislo_domovni"));
    unit.SetString("CPAll", run.Text(node, "v:cislo_domovni"));
    unit.SetDword("CastObceCode", LvXmlDword(run.Text(node, "v:caobce_kod"), 0));
    unit.SetString("CastObce", run.Text(node, "v:caobce_nazev"));
    unit.SetString("IdStavba", run.Text(node, "v:stavba_id"));
    LvXmlCode(run, unit, KnUnitTypes, run.Text(node, "v:typ_jednotky_kod"), "TypJednotkyCode", "TypJednotky",
              "typu jednotky");
    LvXmlCode(run, unit, KnUnitUses, run.Text(node, "v:zpusob_vyuziti_kod"), "ZpusobVyuzitiCode", "ZpusobVyuziti",
              "způsobu využití jednotky"_cp);
    unit.SetString("ZpusobOchrany", run.Text(node, "v:zpusob_ochrany"));
    // A unit without a readable share gets 1/1, as an owner does.
    LvXmlShare(run, node, unit, "SPodil 1", "SPodil 2");
  }
}

// Adds the building rights. The end of validity is kept as the extract's text and is not parsed as
// a date.
void ReadLvXmlBuildingRights(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:Nemovitosti/v:PravoStavby", "práv stavby"_cp)) {
    TKXDataObject& right = run.NewItem(run.lv, "Prava stavby", DC_LV_PRAVO_STAVBY);
    right.SetString("Id", run.Text(node, "@id"));
    right.SetString("IdLV", LvXmlItemText(run.lv, "IdKN"));
    right.SetString("LV", LvXmlItemText(run.lv, "Nazev"));
    right.SetString("Konec platnosti", run.Text(node, "v:platnost_do"));
    right.SetString("Ucely prava stavby", run.Text(node, "v:ucel"));
    right.SetString("PozemekId", run.Text(node, "v:parcela_id"));
    right.SetString("ZpusobOchrany", run.Text(node, "v:zpusob_ochrany"));
  }
}

// A deed of an entry with the register's phrases of its legal force, filing, enforceability and
// payment kept whole: the listing joins them as they stand.
void ReadLvXmlDeed(const TLvXmlRun& run, TLvXmlNode node, TKXDataObject& deed) {
  deed.SetString("Id", run.Text(node, "@id"));
  deed.SetString("IdRizeni", run.Text(node, "v:rizeni"));
  deed.SetString("Nazev", run.Text(node, "v:nazev"));
  deed.SetString("PorCisZhot", run.Text(node, "v:por_cis_zhot"));
  deed.SetString("Popis", run.Text(node, "v:popis"));
  deed.SetString("SmlouvaZeDne", run.Text(node, "v:ze_dne"));
  deed.SetString("PravniMoc", run.xml.WholeText(node, "v:prav_moc_txt"));
  deed.SetString("Podani", run.xml.WholeText(node, "v:podani_txt"));
  deed.SetString("Vykonavatelnost", run.xml.WholeText(node, "v:vykonatelnost_txt"));
  deed.SetString("PodaniZeDne", run.xml.WholeText(node, "v:podani_z_txt"));
  deed.SetString("Zplatneni", run.xml.WholeText(node, "v:zplatneni_txt"));
}

// Shared by the rights and the acquisition titles: appends each deed of the entry to its
// "Listiny". The deeds are not numbered, since they do not pass through NewItem.
void ReadLvXmlDeeds(TLvXmlRun& run, TLvXmlNode node, TKXDataObject& entry) {
  for (TLvXmlNode deedNode : run.Nodes(node, "v:Listina", "listin")) {
    auto* deed = new TKXDataClassObject(&DC_LV_LISTINA);
    entry.GetList("Listiny")->Insert(deed);
    ReadLvXmlDeed(run, deedNode, *deed);
  }
}

// Serves the sections B1, C and D, which have the same structure; the caller pairs the path of a
// section with the list that receives it.
void ReadLvXmlRights(TLvXmlRun& run, const char* xpath, const char* list) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), xpath, "práv"_cp)) {
    TKXDataObject& right = run.NewItem(run.lv, list, DC_LV_JINA_PRAVA);
    right.SetString("Id", run.Text(node, "@id"));
    right.SetString("NadrizenePravoId", run.Text(node, "v:nadrizene_pravo_id"));
    right.SetString("TypPravnihoVztahu", run.Text(node, "v:typ_pravniho_vztahu"));
    right.SetString("PopisPravnihoVztahu", run.Text(node, "v:popis"));
    right.SetString("PoradiKDatu", run.Text(node, "v:poradi_k_datu"));
    right.SetString("TextPrednostnihoPoradi", run.Text(node, "v:prednostni_poradi"));
    ReadLvXmlDeeds(run, node, right);
  }
}

// Adds the acquisition titles. The proceedings number is stored under two names, "IdRizeni" and
// "RizeniE".
void ReadLvXmlTitles(TLvXmlRun& run) {
  for (TLvXmlNode node : run.Nodes(run.xml.Root(), "v:TelesoLV/v:SekceE/v:NabyvaciTitul", "nabývacích titulů"_cp)) {
    TKXDataObject& title = run.NewItem(run.lv, "Sekce E", DC_LV_NABYVACI_TITUL);
    title.SetString("IdRizeni", run.Text(node, "v:rizeni"));
    title.SetString("RizeniE", run.Text(node, "v:rizeni"));
    title.SetString("PolVZ", run.Text(node, "v:pol_vz"));
    ReadLvXmlDeeds(run, node, title);
    // The first deed is also assigned to the title's single "Listina", so its deeds have to be
    // read before this point. A title without deeds leaves "Listina" as it was created.
    TKXList* deeds = title.GetList("Listiny");
    if (deeds->GetCount() > 0)
      title.GetDataObject("Listina")->Assign(static_cast<TKXDataObject*>(deeds->GetItem(0)));
  }
}

// Owners with a birth or company number get the registry's data without a question to the user;
// one the registry does not confirm stays as the extract gives it, unconfirmed.
void CompleteLvXmlOwners(TLvXmlRun& run, TLvXmlProgress* progress) {
  TKXList* owners = run.lv.GetList("Vlastnici");
  for (std::uint16_t i = 0; i < owners->GetCount(); ++i) {
    auto& owner = *static_cast<TKXDataObject*>(owners->GetItem(i));
    // Only the first person's number is looked at; for spouses the number in "Vlastnik 2" does not
    // start a query.
    if (owner.GetString("Vlastnik.ICO").IsEmpty()) continue;
    if (progress) progress->NextStep("Ověřování vlastníků v katastru nemovitostí"_cp);
    // The reason is dropped after each owner, so a failed check neither stops the reading nor
    // appears in the message to the user.
    AnsiString reason;
    CadastreServices().VerifyOwnerInCadastre(owner, reason, false);
  }
}

void LvXmlStep(TLvXmlProgress* progress, const AnsiString& text) {
  if (progress) progress->NextStep(text);
}

}  // namespace

// Returns false only when the document cannot be opened, and then lv is still untouched. On
// success message may hold warnings, so a filled message alone does not mean failure. The readers
// append to the lists of lv without emptying them first. A null progress is allowed.
bool ParseLvXml(TKXDataObject& identification, const std::string& bytes, TKXDataObject& lv, AnsiString& message,
                TLvXmlProgress* progress) {
  message.clear();
  LvXmlStep(progress, "Načítání výpisu z katastru nemovitostí"_cp);
  const std::unique_ptr<TLvXmlDocument> xml = TLvXmlDocument::Read(bytes, message);
  if (!xml) return false;
  TLvXmlRun run{*xml, identification, lv, {}, {}};
  ReadLvXmlHeader(run);
  LvXmlStep(progress, "Načítání vlastníků"_cp);
  ReadLvXmlOwners(run);
  LvXmlStep(progress, "Načítání nemovitostí"_cp);
  ReadLvXmlParcels(run);
  ReadLvXmlBuildings(run);
  ReadLvXmlUnits(run);
  ReadLvXmlBuildingRights(run);
  LvXmlStep(progress, "Načítání práv a listin"_cp);
  ReadLvXmlRights(run, "v:TelesoLV/v:SekceB1/v:Pravo", "Sekce B1");
  ReadLvXmlRights(run, "v:TelesoLV/v:SekceC/v:Pravo", "Sekce C");
  ReadLvXmlRights(run, "v:TelesoLV/v:SekceD/v:Pravo", "Sekce D");
  ReadLvXmlTitles(run);
  // Runs after all sections are read, because it works on the finished owner records and not on
  // the XML.
  CompleteLvXmlOwners(run, progress);
  message = run.warnings;
  return true;
}

// Reads the file whole and leaves every check of its content to ParseLvXml, including those for an
// empty or oversized file.
bool LoadLvXmlFile(TKXDataObject& identification, const AnsiString& fileName, TKXDataObject& lv, AnsiString& message,
                   TLvXmlProgress* progress) {
  std::ifstream file(NativePath(fileName), std::ios::binary);
  std::string bytes;
  if (file) {
    // One byte past the limit is enough to tell a file that is too large.
    bytes.resize(kLvXmlMaxBytes + 1);
    file.read(bytes.data(), std::streamsize(bytes.size()));
    // Cuts the buffer to what was actually read. A file over the limit keeps its extra byte here
    // and is then refused by the size test in TLvXmlDocument::Read.
    bytes.resize(std::size_t(file.gcount()));
  }
  // A file shorter than the buffer also ends in a failed state, but with the end of file reached,
  // which is the normal case. Failure without end of file means that the file did not open or
  // could not be read.
  if (!file && !file.eof()) {
    message = AnsiString("Soubor ") + fileName + " nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp;
    return false;
  }
  return ParseLvXml(identification, bytes, lv, message, progress);
}
