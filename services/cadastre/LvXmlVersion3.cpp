/*
 * Walks the XML tree of a cadastre extract in layout 3.0 and copies its first deed into the record
 * run.lv, collecting warnings in the run for what it can't resolve. ReadVersion3 sets the order:
 * header, owners, properties, then the soil ratings, which attach to parcels already read, and at
 * last rights and titles. The identity readers serve both the deed's numbered items and the
 * unnumbered reference records nested in them, so they test or skip items that a record may lack.
 * Reading a subject depends on the kind stored in its record beforehand. The tables of element
 * names fit the shared helpers to this layout.
 */
#include "services/cadastre/LvXmlVersion3.h"

#include "services/cadastre/LvXmlDeed.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>

namespace lvxml {

namespace {

// Paths relative to a person element, so one table serves both "oS" and "oS2" of a married couple.
constexpr TPersonNames kVersion3Person{"prijmeni", "jmeno", "titulPred", "titulZa"};
// Relative to the "adresa" element below a person, not to the subject.
constexpr TAddressNames kVersion3Address{"nazevUlice", "cisloDomovni", "cisloOrientacni", "obec",
                                         "castObce",   "psc",          "stat"};

// The layout names a code by the registry's own number ("kod") beside its name; a list's code text
// is not always that number, so the row is found by it, or else by the name.
const KnCodeRow& Version3Code(TRun& run, const KnCodeRow* codes, Node coded, const char* what) {
  // A missing number becomes 0, which skips the search below; otherwise a row whose own knCode is
  // 0 could be taken for a match.
  const std::uint32_t number = Dword(Text(coded, "kod"), 0);
  // The table has no length; a row with a null codeText ends it.
  for (const KnCodeRow* row = codes; number != 0 && row->codeText; ++row)
    if (row->knCode == number) return *row;
  // The empty code text leaves the name as the sole key. Code warns when that fails too and
  // returns KnEmptyCodeItem, so callers get a valid reference in every case.
  return Code(run, codes, "", Text(coded, "nazev"), what);
}

// The layout writes yes and no as "a" and "n".
bool Version3Yes(Node node, const char* path) { return Text(node, path) == "a"; }

// The layout writes a birth number as its digits alone; the program keeps it with its slash.
AnsiString Version3BirthNumber(const AnsiString& number) {
  // The cast keeps isdigit defined for bytes above 127, which the program's code page uses. An
  // empty text passes all_of as well, and the length test below then returns it unchanged. For
  // example "1234567890" becomes "123456/7890", while a number that already has its slash fails
  // the digit test and stays as it is.
  const bool digits = std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit((unsigned char)c); });
  return digits && number.size() > 6 ? number.substr(0, 6) + "/" + number.substr(6) : number;
}

// Shared by parcels, buildings, units and building rights, each of which carries its sheet under
// the same paths. It must stand before the parcel table, which takes it as an initialiser.
constexpr TSheetNames kVersion3Sheet{"lv/id", "lv/cislo", "katastrUzemi/nazev"};
constexpr TParcelNames kVersion3Parcel{"id", "kmenCis", "poddCis", "dil", "druhCislovani/kod", kVersion3Sheet};

// Fills the deed's own fields. None of them is required: a missing code is stored as 0 and a
// missing text as an empty one, and reading goes on.
void ReadVersion3Header(TRun& run, Node root, Node deed) {
  TKXDataObject& lv = run.lv;
  // The day the data hold for takes precedence as the date of the extract; the time it was made
  // stands in when that day is absent.
  const AnsiString valid = DateText(Text(root, "obecneUdaje/platnost"));
  lv.SetString("Vyhotoveni", valid.empty() ? DateText(Text(root, "obecneUdaje/vyhotoveno")) : valid);
  lv.SetString("Ciselne rady", Text(deed, "ciselnaRada/nazev"));
  lv.SetString("IdKN", Text(deed, "id"));
  const AnsiString number = Text(deed, "cislo");
  // The number goes into both "Nazev" and "LV", so without it the deed has neither; the user is
  // warned, but the deed is still read.
  if (number.empty()) run.Warn("Výpis neuvádí číslo listu vlastnictví."_cp);
  lv.SetString("Nazev", number);
  lv.SetString("LV", number);
  lv.SetDword("KU code", Dword(Text(deed, "katastrUzemi/kod"), 0));
  lv.SetString("KU TXT", Text(deed, "katastrUzemi/nazev"));
  lv.SetDword("Obec code", Dword(Text(deed, "obec/kod"), 0));
  lv.SetString("Obec TXT", Text(deed, "obec/nazev"));
  lv.SetString("Okres code", Text(deed, "okres/nuts4"));
  lv.SetString("Okres TXT", Text(deed, "okres/nazev"));
}

// The registry's kind of a subject ("typ"); an unknown one is told by the subject's persons.
std::uint32_t Version3Kind(TRun& run, Node subject) {
  // An empty "typ" falls through to the structural tests without a warning, while an unknown one
  // warns first and then takes the same way.
  const AnsiString kind = Text(subject, "typ");
  if (kind == "OFO") return kNaturalPerson;
  if (kind == "OPO") return kLegalEntity;
  if (kind == "BSM" || kind == "SJM") return kSpouses;
  if (!kind.empty()) run.Warn(AnsiString("Neznámý druh oprávněného \""_cp) + kind + "\".");
  // The second partner is tested before the names, since a couple also has an "oS", which would
  // otherwise pass for a single person.
  if (TLvXmlDocument::Node(subject, "oS2")) return kSpouses;
  if (Text(subject, "oS/prijmeni").empty() && !Text(subject, "oS/nazev").empty()) return kLegalEntity;
  // The last resort, also for a subject with no name at all, so the result is one of the three
  // kinds that ReadVersion3Subject tells apart.
  return kNaturalPerson;
}

// Each "vlastnictvi" of a relation becomes a separate owner record that carries the relation's
// name.
void ReadVersion3Owners(TRun& run, Node deed) {
  for (Node relation : run.Nodes(deed, "vlastnici/pravniVztahy/pravniVztah", "vlastníků"_cp)) {
    const AnsiString name = Text(relation, "nazev");
    for (Node ownership : run.Nodes(relation, "seznamVlastnictvi/vlastnictvi", "vlastníků"_cp)) {
      Node subject = TLvXmlDocument::Node(ownership, "opravnenySubjekt");
      // An ownership without a subject belongs to an appurtenant co-owner. It gets no record, but
      // the relation is reported as partly read, so that an owner beside it isn't taken for the
      // only one.
      if (!subject) {
        run.SkipAppurtenantOwner(name);
        continue;
      }
      // The kind is settled before the record is filled, because ReadVersion3Subject reads it back
      // from the record to choose which elements to use.
      TKXDataObject& owner = NewOwner(run, name, Version3Kind(run, subject));
      ReadVersion3Subject(run, subject, owner);
      SetOwnerShare(run, TLvXmlDocument::Node(ownership, "podil"), owner);
    }
  }
}

}  // namespace

void ReadVersion3ParcelIdent(Node node, TKXDataObject& item) { SetParcelIdent(node, kVersion3Parcel, item); }

// Serves the deed's own buildings as well as references below parcels and units. The records
// differ in the items they hold, hence the guards on the type of an item before writing a flag or
// a list.
void ReadVersion3BuildingIdent(TRun& run, Node node, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(node, "id"));
  SetIfHeld(item, "CastObce", Text(node, "castObce/nazev"));
  // The layout gives the house numbers as one text, so the single number and the list of all
  // numbers receive the same value.
  const AnsiString numbers = Text(node, "cislaDomovni");
  SetIfHeld(item, "CP", numbers);
  SetIfHeld(item, "CPAll", numbers);
  SetSheet(node, kVersion3Sheet, item);
  const AnsiString kind = Text(node, "typBudovy/kod");
  SetBuildingKind(run, item, kind.c_str(), kind);
  SetIfHeld(item, "ZpusobVyuziti", Text(node, "zpusobVyuziti/zkratka"));
  if (item.TestData("DocasnaStavba") == dtBool) item.SetBool("DocasnaStavba", Version3Yes(node, "docasna"));
  // A record without the list of parcels ends here; what follows fills that list alone.
  if (item.TestData("NaPozemcich") != dtList) return;
  for (Node parcel : run.Nodes(node, "parcely/parcela", "parcel")) {
    // A parcel already listed under the same id is not added again, so a file that repeats it
    // yields one reference.
    if (FindItem(item, "NaPozemcich", Text(parcel, "id"))) continue;
    ReadVersion3ParcelIdent(parcel, TRun::NewRecord(item, "NaPozemcich", DC_LV_POZEMEK_TYPE));
  }
}

namespace {

// The land kind and area of a parcel the deed holds or a unit names.
void ReadVersion3Land(TRun& run, Node node, TKXDataObject& parcel) {
  // Called for parcels of the deed and for those a unit names, so a change here affects both.
  SetParcelArea(run, Text(node, "vymera"), parcel);
  const AnsiString kind = Text(node, "druhPozemku/nazev");
  SetCodeItems(parcel, Version3Code(run, KnLandKinds, TLvXmlDocument::Node(node, "druhPozemku"), "druhu pozemku"),
               "DruhPozemkuCode", "DruhPozemku", kind);
}

// The building standing on the parcel; "soucasti" tells whether it is part of it.
TKXDataObject* ReadVersion3ParcelBuilding(TRun& run, Node node, TKXDataObject& parcel) {
  // Returns the new record in the parcel's "StavbySoucasti", still owned by that list, or null
  // when no building stands there. The flag is written in both cases and is true only when there
  // is a building and the parcel itself says "a" in "soucasti".
  Node building = TLvXmlDocument::Node(node, "stavba");
  parcel.SetBool("StavbaJeSoucasti", building && Version3Yes(node, "soucasti"));
  if (!building) return nullptr;
  TKXDataObject& part = TRun::NewRecord(parcel, "StavbySoucasti", DC_LV_STAVBA_TYPE);
  ReadVersion3BuildingIdent(run, building, part);
  return &part;
}

// The origin of a simplified register's parcel's numbering ("zdrojParcel"): by the registry's
// number, else by the abbreviation its label shows, else by its name.
const KnCodeRow& Version3SimplifiedOrigin(TRun& run, Node parcel) {
  Node source = TLvXmlDocument::Node(parcel, "zdrojParcel");
  // Looked up first but used second: the registry's number below wins when it matches a row.
  // Lookups return references into the tables, so "not found" is told by comparing addresses with
  // KnEmptyCodeItem.
  const KnCodeRow& abbreviated = SimplifiedOriginByAbbreviation(Text(source, "zkratka"));
  const std::uint32_t number = Dword(Text(source, "kod"), 0);
  for (const KnCodeRow* row = KnSimplifiedEvidenceOrigins; number != 0 && row->codeText; ++row)
    if (row->knCode == number) return *row;
  if (&abbreviated != &KnEmptyCodeItem) return abbreviated;
  // Reached when both number and abbreviation failed. The number search inside fails again, which
  // leaves the name, and a warning if that is unknown too.
  return Version3Code(run, KnSimplifiedEvidenceOrigins, source, "původu parcely zjednodušené evidence"_cp);
}

// A parcel of the deed, of the cadastral map or, listed under "parcelyZe" or typed "PZE", of the
// simplified register.
void ReadVersion3OwnParcel(TRun& run, Node node, bool simplified) {
  // The identity, land and use items are set before the building is read, because the parcel may
  // then be copied into the building's list as the ground it stands on.
  TKXDataObject& parcel = run.NewItem(run.lv, "Pozemky", DC_LV_POZEMEK);
  ReadVersion3ParcelIdent(node, parcel);
  MarkOwnItem(run, parcel);
  const AnsiString typeCode = Text(node, "typ");
  // An unknown or empty "typ" finds no row. Outside "parcelyZe" such a parcel is stored as "PKN";
  // inside it the flag decides and the type text is passed on as it stands. A "PZE" parcel listed
  // among the ordinary ones still goes the simplified way.
  const KnCodeRow& type = FindKnCodeByText(KnParcelTypes, typeCode);
  if (simplified || &type == &FindKnCodeByText(KnParcelTypes, "PZE"))
    SetSimplifiedParcelType(parcel, typeCode, Version3SimplifiedOrigin(run, node), Text(node, "zdrojParcel/nazev"));
  else
    SetCodeItems(parcel, &type == &KnEmptyCodeItem ? FindKnCodeByText(KnParcelTypes, "PKN") : type, "TypParcelyCode",
                 "TypParcely", "");
  ReadVersion3Land(run, node, parcel);
  const AnsiString use = Text(node, "zpusobVyuziti/nazev");
  SetCodeItems(parcel,
               Version3Code(run, KnLandUses, TLvXmlDocument::Node(node, "zpusobVyuziti"), "způsobu využití pozemku"_cp),
               "ZpusobVyuzitiCode", "ZpusobVyuziti", use);
  parcel.SetString("ZpusobOchrany", Joined(node, "zpusobyOchrany/zpusobOchrany/nazev"));
  // The building's id is linked whether or not the building is part of the parcel; only the copy
  // of the parcel depends on that flag.
  if (TKXDataObject* part = ReadVersion3ParcelBuilding(run, node, parcel)) {
    // A building that is part of the deed's parcel stands on it, where the registry says no more.
    if (parcel.GetBool("StavbaJeSoucasti") && part->GetList("NaPozemcich")->GetCount() == 0)
      TRun::NewRecord(*part, "NaPozemcich", DC_LV_POZEMEK_TYPE).Assign(&parcel);
    parcel.SetString("IdStavba", ItemText(*part, "Id"));
  }
  // Composed from the list filled just above, so it has to come after the building is read.
  parcel.SetString("StavbaPopis", NamedItems(parcel, "StavbySoucasti", BuildingNumberText));
}

// The parcels below the building come in with its identity, and the two links at the end are
// derived from that list.
void ReadVersion3OwnBuilding(TRun& run, Node node) {
  TKXDataObject& building = run.NewItem(run.lv, "Stavby", DC_LV_STAVBA);
  ReadVersion3BuildingIdent(run, node, building);
  MarkOwnItem(run, building);
  const AnsiString use = Text(node, "zpusobVyuziti/nazev");
  SetCodeItems(building,
               Version3Code(run, KnBuildingUses, TLvXmlDocument::Node(node, "zpusobVyuziti"), "způsobu využití stavby"_cp),
               "ZpusobVyuzitiCode", "ZpusobVyuziti", use);
  // The extended item starts with the same code, so it must follow the call that sets the plain
  // one.
  building.SetDword("ZpusobVyuzitiCodeEx", building.GetDword("ZpusobVyuzitiCode"));
  building.SetString("ZpusobOchrany", Joined(node, "zpusobyOchrany/zpusobOchrany/nazev"));
  TKXList* sites = building.GetList("NaPozemcich");
  // The link holds one parcel, the first in the file's order; the description below names the
  // whole list. With parcels A and B, "IdParcela" is A's id.
  if (sites->GetCount() > 0)
    building.SetString("IdParcela", ItemText(*static_cast<TKXDataObject*>(sites->GetItem(0)), "Id"));
  building.SetString("PozemekPopis", NamedItems(building, "NaPozemcich", ParcelNumberText));
}

// The unit's building with the parcels below it, the parcels whose part the building is, and
// its building rights.
void ReadVersion3UnitPlaces(TRun& run, Node node, TKXDataObject& unit) {
  // Every building is kept as a reference, while "IdStavba" takes the first id that isn't empty:
  // with ids "", "5" and "8" it ends as "5". The parcels below follow the same rule for
  // "IdParcela".
  for (Node house : run.Nodes(node, "stavba", "budov")) {
    TKXDataObject& building = TRun::NewRecord(unit, "Budovy", DC_LV_STAVBA_TYPE);
    ReadVersion3BuildingIdent(run, house, building);
    if (ItemText(unit, "IdStavba").empty()) unit.SetString("IdStavba", ItemText(building, "Id"));
  }
  for (Node plot : run.Nodes(node, "parcely/parcela", "parcel")) {
    TKXDataObject& parcel = TRun::NewRecord(unit, "Pozemky", DC_LV_POZEMEK_TYPE_EX);
    ReadVersion3ParcelIdent(plot, parcel);
    ReadVersion3Land(run, plot, parcel);
    ReadVersion3ParcelBuilding(run, plot, parcel);
    if (ItemText(unit, "IdParcela").empty()) unit.SetString("IdParcela", ItemText(parcel, "Id"));
  }
  for (Node right : run.Nodes(node, "pravaStavby/pravoStavby", "práv stavby"_cp))
    ReadVersion3BuildingRight(run, right, TRun::NewRecord(unit, "Prava stavby", DC_LV_PRAVO_STAVBY_TYPE));
}

// The steps build on one another: the identity supplies the numbers for the share's warning, and
// the places supply the lists for the two descriptions at the end.
void ReadVersion3OwnUnit(TRun& run, Node node) {
  TKXDataObject& unit = run.NewItem(run.lv, "Jednotky", DC_LV_JEDNOTKA);
  ReadVersion3Unit(node, unit);
  MarkOwnItem(run, unit);
  const AnsiString use = Text(node, "zpusobVyuziti/nazev");
  SetCodeItems(unit,
               Version3Code(run, KnUnitUses, TLvXmlDocument::Node(node, "zpusobVyuziti"), "způsobu využití jednotky"_cp),
               "ZpusobVyuzitiCode", "ZpusobVyuziti", use);
  const AnsiString type = Text(node, "typ/nazev");
  SetCodeItems(unit, Version3Code(run, KnUnitTypes, TLvXmlDocument::Node(node, "typ"), "typu jednotky"),
               "TypJednotkyCode", "TypJednotky", type);
  unit.SetString("ZpusobOchrany", Joined(node, "zpusobyOchrany/zpusobOchrany/nazev"));
  // The last argument names the unit in a warning about a missing share, for example "jednotky
  // 12/3 na společných částech" for house 12 and unit 3. Both numbers were set by ReadVersion3Unit
  // above.
  ReadShare(run, TLvXmlDocument::Node(node, "podil"), unit, "SPodil 1", "SPodil 2",
            AnsiString("jednotky "_cp) + ItemText(unit, "CisloStavby") + "/" + ItemText(unit, "CisloJednotky") +
                " na společných částech"_cp);
  ReadVersion3UnitPlaces(run, node, unit);
  unit.SetString("StavbaPopis", NamedItems(unit, "Budovy", BuildingNumberText));
  unit.SetString("PozemekPopis", NamedItems(unit, "Pozemky", ParcelNumberText));
}

// Passed to ReadOwnBuildingRight in place of code of its own: the element paths, then this
// layout's two readers for the nested parcels and buildings. The entries go by position, so their
// order must match TBuildingRightNames.
constexpr TBuildingRightNames kVersion3BuildingRight{"id",
                                                     "datumUkonceni",
                                                     "ucely/ucel",
                                                     "nazev",
                                                     "zpusobyOchrany/zpusobOchrany/nazev",
                                                     "parcely/parcela",
                                                     "stavby/stavba",
                                                     ReadVersion3ParcelIdent,
                                                     ReadVersion3BuildingIdent};

// Ratings stand apart from the parcels in this layout and refer to them by id, so every parcel of
// the deed must have been read first. A parcel with two ratings gets two records; a rating whose
// parcel isn't found is reported and dropped, and the rest are still read.
void ReadVersion3Ratings(TRun& run, Node deed) {
  for (Node rating : run.Nodes(deed, "bonity/bonita", "bonit")) {
    const AnsiString id = Text(rating, "parcela/id");
    TKXDataObject* parcel = FindItem(run.lv, "Pozemky", id);
    if (!parcel) {
      run.Warn(AnsiString("Bonitu výpis uvádí u parcely, která na listu vlastnictví není ("_cp) + id + ").");
      continue;
    }
    TKXDataObject& bonita = TRun::NewRecord(*parcel, "Bonity", DC_LV_BONITA);
    bonita.SetString("BPEJ", Text(rating, "bpejKod"));
    bonita.SetDword("Vymera", Dword(Text(rating, "vymera"), 0));
  }
}

}  // namespace

// Shared by the deed's units and by reference records; SetIfHeld passes over the items a record
// lacks.
void ReadVersion3Unit(Node node, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(node, "id"));
  AnsiString part = Text(node, "castObce/nazev");
  // A unit may leave out its part of the municipality, in which case that of its building is used.
  if (part.empty()) part = Text(node, "stavba/castObce/nazev");
  SetIfHeld(item, "CastObce", part);
  // One house number fills three items, so a reference record gets whichever of them it holds.
  const AnsiString house = Text(node, "cisloDomovni");
  SetIfHeld(item, "CisloStavby", house);
  SetIfHeld(item, "CisloJednotky", Text(node, "cislo"));
  SetIfHeld(item, "CP", house);
  SetIfHeld(item, "CPAll", house);
  SetSheet(node, kVersion3Sheet, item);
}

void ReadVersion3BuildingRight(TRun& run, Node node, TKXDataObject& item) {
  SetIfHeld(item, "Id", Text(node, "id"));
  SetSheet(node, kVersion3Sheet, item);
  // Records without a list of parcels take the identity alone.
  if (item.TestData("Pozemky") != dtList) return;
  for (Node parcel : run.Nodes(node, "parcely/parcela", "parcel"))
    ReadVersion3ParcelIdent(parcel, TRun::NewRecord(item, "Pozemky", DC_LV_POZEMEK_TYPE_EX));
}

// The record's "TypVlastnictviCode" must be set before the call, since it selects the branch. Both
// the deed's owners and the persons named by rights and titles pass through here.
void ReadVersion3Subject(TRun& run, Node subject, TKXDataObject& owner) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  owner.SetString("Id", Text(subject, "id"));
  Node first = TLvXmlDocument::Node(subject, "oS");
  Node firstAddress = TLvXmlDocument::Node(first, "adresa");
  AnsiString name;
  if (kind == kSpouses) {
    Node second = TLvXmlDocument::Node(subject, "oS2");
    Node secondAddress = TLvXmlDocument::Node(second, "adresa");
    SetPersonNames(first, kVersion3Person, owner, "Vlastnik");
    SetPersonNames(second, kVersion3Person, owner, "Vlastnik 2");
    owner.SetString("Id Vlastnik 1", Text(first, "id"));
    owner.SetString("Id Vlastnik 2", Text(second, "id"));
    // The couple as a whole has the subject's id, stored in "Id" and again here, while each
    // partner keeps an id of their own.
    owner.SetString("IdSJM", Text(subject, "id"));
    owner.SetString("Vlastnik.ICO", Version3BirthNumber(Text(first, "rodneCislo")));
    owner.SetString("Vlastnik 2.ICO", Version3BirthNumber(Text(second, "rodneCislo")));
    // Has to follow the names of both partners; the composed "NazevSJM" is read back on the next
    // line as the subject's name.
    SetSpousesName(run, owner);
    name = ItemText(owner, "NazevSJM");
    SetAddress(firstAddress, kVersion3Address, owner, "Vlastnik");
    // A partner without an address of their own gets that of the first.
    SetAddress(secondAddress ? secondAddress : firstAddress, kVersion3Address, owner, "Vlastnik 2");
  } else if (kind == kLegalEntity) {
    name = Text(first, "nazev");
    owner.SetString("Vlastnik.Spolecnost", name);
    owner.SetString("Vlastnik.ICO", Text(first, "ico"));
    SetAddress(firstAddress, kVersion3Address, owner, "Vlastnik");
  } else {
    SetPersonNames(first, kVersion3Person, owner, "Vlastnik");
    // The surname alone stands for the name here, so a person with just a first name counts as
    // unnamed in the final step.
    name = Text(first, "prijmeni");
    owner.SetString("Vlastnik.ICO", Version3BirthNumber(Text(first, "rodneCislo")));
    SetAddress(firstAddress, kVersion3Address, owner, "Vlastnik");
  }
  FinishSubject(run, owner, name);
}

// Unlike an owner of the deed, this person is an unnumbered record. The kind goes into both items
// before the subject is read, as ReadVersion3Subject depends on it.
TKXDataObject& NewVersion3Person(TRun& run, Node subject, TKXDataObject& relation, const char* list) {
  TKXDataObject& person = TRun::NewRecord(relation, list, DC_LV_VLASTNIK);
  const std::uint32_t kind = Version3Kind(run, subject);
  person.SetDword("TypVlastnictviCode", kind);
  person.SetDword("TypVlastnictviCodeEx", kind);
  ReadVersion3Subject(run, subject, person);
  return person;
}

bool ReadVersion3(TRun& run, Node root, AnsiString& message) {
  bool cut = false;
  // Calls the document directly rather than run.Nodes, so a list cut at the limit raises no
  // warning of its own; a single deed is used anyway.
  const std::vector<Node> deeds = TLvXmlDocument::Nodes(root, "listyVlastnictvi/listVlastnictvi", cut);
  // Checked before anything is written, so a failed call leaves the deed and the run's warnings as
  // they were.
  if (deeds.empty()) {
    message = "Výpis z katastru nemovitostí neobsahuje list vlastnictví (listVlastnictvi)."_cp;
    return false;
  }
  if (deeds.size() > 1) run.Warn("Výpis obsahuje více listů vlastnictví, načten byl jen první z nich."_cp);
  Node deed = deeds.front();
  ReadVersion3Header(run, root, deed);
  run.Step("Načítání vlastníků"_cp);
  ReadVersion3Owners(run, deed);
  run.Step("Načítání nemovitostí"_cp);
  for (Node node : run.Nodes(deed, "nemovitosti/parcely/parcela", "parcel")) ReadVersion3OwnParcel(run, node, false);
  // The flag makes these simplified parcels whatever their "typ" says. They join the same
  // "Pozemky" list, after the cadastral ones.
  for (Node node : run.Nodes(deed, "nemovitosti/parcelyZe/parcela", "parcel")) ReadVersion3OwnParcel(run, node, true);
  for (Node node : run.Nodes(deed, "nemovitosti/stavby/stavba", "staveb")) ReadVersion3OwnBuilding(run, node);
  for (Node node : run.Nodes(deed, "nemovitosti/pravaStavby/pravoStavby", "práv stavby"_cp))
    ReadOwnBuildingRight(run, node, kVersion3BuildingRight);
  for (Node node : run.Nodes(deed, "nemovitosti/jednotky/jednotka", "jednotek")) ReadVersion3OwnUnit(run, node);
  // Must stay behind both loops over parcels, because ratings are matched against the finished
  // "Pozemky" list.
  ReadVersion3Ratings(run, deed);
  run.Step("Načítání práv a listin"_cp);
  ReadVersion3Rights(run, deed);
  ReadVersion3Titles(run, deed);
  return true;
}

}  // namespace lvxml
