/*
 * Copies the appraisal's title deeds into the list "Ident Nem Listy vlastnictvi" of the
 * supervision export record. FillSupervisionDeeds picks the deeds, AppendSupervisionDeed adds one
 * row per picked deed, and the other Append functions hang its owners, buildings, units, parcels
 * and building rights under that row. Owners are taken without a filter, while the remaining items
 * must have IsUsed set. Cadastre codes are translated through the Kn and Lv code tables on the
 * way. Rows are appended and old ones are not cleared, so filling the same record twice would list
 * the deeds twice.
 */
#include "services/banks/supervision/SupervisionCodes.h"
#include "services/banks/supervision/SupervisionExportFill.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "platform/lexicon/Lexikon.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdlib>
#include <string>

namespace {

// The name of the code's row into nameItem and its code text as a number into codeItem; a code
// without a row, or a row without a code text, leaves the code item as it is.
void SetSupervisionCodeRow(TKXDataObject& target, const char* nameItem, const char* codeItem,
                           const KnCodeRow* table, std::uint32_t code) {
  // FindKnCodeRow gives a reference even when nothing matches, so a miss is recognised by the
  // address of the shared empty row and not by its content.
  const KnCodeRow& row = FindKnCodeRow(table, code);
  if (&row == &KnEmptyCodeItem) return;
  target.SetString(nameItem, row.text ? row.text : "");
  // Base 10 is given explicitly so that a code text with a leading zero, such as "08", is read as
  // 8 and not as an octal number. The name above is written even when there is no code text.
  if (row.codeText && row.codeText[0]) target.SetDword(codeItem, std::uint32_t(std::strtoul(row.codeText, nullptr, 10)));
}

// The cadastre's number for a code, or kEmptyDword when KnCodeValue reports a negative value.
// Without that test a result of -1 would be cast to a huge unsigned code and exported as if it
// were real.
std::uint32_t SupervisionCadastreCode(const KnCodeRow* table, std::uint32_t code) {
  const std::int32_t value = KnCodeValue(table, code);
  return value < 0 ? kEmptyDword : std::uint32_t(value);
}

// The land registry's workplace of the cadastral area, by the lexicon's id of it as of today.
void FillSupervisionWorkplace(ILexikon* lexicon, TKXDataObject& deed, TKXDataObject& row) {
  // Without a lexicon the deed keeps its place but gets no workplace code.
  if (!lexicon) return;
  // The lexicon keeps its selection between calls: the date and the cadastral area have to be
  // selected before the validity flag and the workplace id are read, or the answer would belong to
  // an earlier selection.
  lexicon->SelectDate(LexikonToday());
  lexicon->SelectKU(deed.GetDword("KU code"));
  BOOL valid = 0;
  WORD id = 0;
  if (FAILED(lexicon->get_ValidData(&valid)) || !valid || FAILED(lexicon->get_KPID(&id))) return;
  // A zero from CadastralWorkplaceCode counts as no workplace, and the item is then left unset
  // instead of being exported as 0.
  if (const std::uint32_t code = CadastralWorkplaceCode(id)) row.SetDword("LV Kod KP", code);
}

// The deed's place; a deed still in the placeholder place gives none, and the export names the
// place missing.
void FillSupervisionDeedPlace(ILexikon* lexicon, TKXDataObject& deed, TKXDataObject& row) {
  // Region and district codes are copied as text, the municipality and cadastral area codes as
  // numbers; the target items follow the same split.
  row.SetString("LV Kod kraje", deed.GetString("Kraj code"));
  row.SetString("LV Nazev kraje", deed.GetString("Kraj TXT"));
  row.SetString("LV Kod okresu", deed.GetString("Okres code"));
  row.SetString("LV Nazev okresu", deed.GetString("Okres TXT"));
  row.SetDword("LV Kod obce", deed.GetDword("Obec code"));
  row.SetString("LV Nazev obce", deed.GetString("Obec TXT"));
  row.SetDword("LV Kod KU", deed.GetDword("KU code"));
  row.SetString("LV Nazev KU", deed.GetString("KU TXT"));
  FillSupervisionWorkplace(lexicon, deed, row);
}

// Adds one owner to the deed's "LV Osoby". Both persons of the owner record, "Vlastnik" and
// "Vlastnik 2", go into the same row, the second one into the items ending in 2.
void AppendSupervisionOwner(TKXDataObject& owner, TKXDataObject& deedRow) {
  TKXDataObject& row = *AppendListRecord(&deedRow, "LV Osoby");
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  // Ownership kind 2 is identified by IdSJM, every other kind by the owner's plain Id.
  row.SetString("LVO Id KN", owner.GetString(kind == 2 ? "IdSJM" : "Id"));
  row.SetBool("LVO Validated", owner.GetBool("IsValidated"));
  row.SetDword("LVO TypVlastnictviCode", kind);
  row.SetString("LVO RCICO", RemoveFirstSlash(owner.GetString("Vlastnik.ICO")));
  row.SetString("LVO Nazev", owner.GetString("Nazev"));
  row.SetQword("LVO Podil1", owner.GetQword("Podil 1"));
  row.SetQword("LVO Podil2", owner.GetQword("Podil 2"));
  row.SetString("LVO Titul", owner.GetString("Vlastnik.Titul pred"));
  row.SetString("LVO Jmeno", owner.GetString("Vlastnik.Jmeno"));
  row.SetString("LVO Prijmeni", owner.GetString("Vlastnik.Prijmeni"));
  row.SetString("LVO Spolecnost", owner.GetString("Vlastnik.Spolecnost"));
  row.SetString("LVO RC2", RemoveFirstSlash(owner.GetString("Vlastnik 2.ICO")));
  row.SetString("LVO Titul2", owner.GetString("Vlastnik 2.Titul pred"));
  row.SetString("LVO Jmeno2", owner.GetString("Vlastnik 2.Jmeno"));
  row.SetString("LVO Prijmeni2", owner.GetString("Vlastnik 2.Prijmeni"));
  // Pairs each person with the address record that receives it. The address records belong to the
  // row and are filled in place; when a person or its address record is absent, that pair is
  // skipped and the other is still copied.
  for (const auto& [source, target] : {std::pair{"Vlastnik", "LVO Adresa"}, std::pair{"Vlastnik 2", "LVO Adresa2"}}) {
    TKXDataObject* person = owner.GetDataObject(source);
    TKXDataObject* address = row.GetDataObject(target);
    if (!person || !address) continue;
    address->SetString("Adresa Ulice", person->GetString("Ulice"));
    address->SetString("Adresa CP", person->GetString("CP"));
    address->SetString("Adresa CO", person->GetString("CO"));
    address->SetString("Adresa PSC", person->GetString("PSC"));
    address->SetString("Adresa Obec", person->GetString("Mesto"));
  }
}

// The building's numbers: the names of its parts when it has parts, else its own number.
AnsiString SupervisionBuildingNumbers(TKXDataObject& building) {
  // A missing list and an empty one are treated alike, so the building's own CP is used in both
  // cases.
  TKXList* parts = building.GetList("CastiBudovy");
  if (!parts || parts->GetCount() == 0) return building.GetString("CP");
  AnsiString text;
  ForEachRecord(parts, [&text](TKXDataObject* part) {
    // The comma depends on the text gathered so far and not on the position: parts "12" and "14"
    // give "12,14", while an unnamed first part adds nothing and leaves no leading comma.
    if (!text.empty()) text += ",";
    text += AnsiString(part->GetString("Název"_cp));
  });
  return text;
}

// Adds one building to the deed's "LV Stavby". The Id items are copied as they stand, so that
// parcels, units and rights exported beside it can still refer to it by the same ids.
void AppendSupervisionBuilding(TKXDataObject& building, TKXDataObject& deedRow) {
  TKXDataObject& row = *AppendListRecord(&deedRow, "LV Stavby");
  row.SetString("LVS Id KN", building.GetString("Id"));
  row.SetString("LVS Id LV", building.GetString("IdLV"));
  row.SetString("LVS Id parcela", building.GetString("IdParcela"));
  row.SetString("LVS Id Pravo stavby", building.GetString("IdPravoStavby"));
  const bool validated = building.GetBool("IsValidated");
  row.SetBool("LVS Validated", validated);
  const std::uint32_t type = building.GetDword("TypStavbyCode");
  // Numbers are exported for building types 0 and 1; for any other type "LVS CP" stays unset, even
  // if the building has a CP.
  if (type == 0 || type == 1) row.SetString("LVS CP", SupervisionBuildingNumbers(building));
  row.SetString("LVS Cast obce", building.GetString("CastObce"));
  row.SetDword("LVS Cast obce code", building.GetDword("CastObceCode"));
  SetSupervisionCodeRow(row, "LVS Typ stavby", "LVS Typ stavby code", LvBuildingKinds, type);
  row.SetString("LVS Zpusob vyuziti", building.GetString("ZpusobVyuziti"));
  // The use is always exported as text, but its code is looked up just for validated buildings. An
  // unvalidated building keeps the code item untouched, which differs from a validated one without
  // a table match, where kEmptyDword is written.
  if (validated)
    row.SetDword("LVS Zpusob vyuziti code", SupervisionCadastreCode(KnBuildingUses, building.GetDword("ZpusobVyuzitiCode")));
  row.SetBool("LVS DocasnaStavba", building.GetBool("DocasnaStavba"));
  row.SetBool("LVS StavbaSoucasti", building.GetBool("JeSoucasti"));
}

// Adds one unit to the deed's "LV Jednotky". AppendSupervisionDeed calls it when the appraised
// property is itself a unit.
void AppendSupervisionUnit(TKXDataObject& unit, TKXDataObject& deedRow) {
  TKXDataObject& row = *AppendListRecord(&deedRow, "LV Jednotky");
  row.SetString("LVJ Id KN", unit.GetString("Id"));
  row.SetString("LVJ Id LV", unit.GetString("IdLV"));
  row.SetString("LVJ Id parcela", unit.GetString("IdParcela"));
  row.SetString("LVJ Id stavba", unit.GetString("IdStavba"));
  row.SetBool("LVJ Validated", unit.GetBool("IsValidated"));
  row.SetString("LVJ Cislo stavby", unit.GetString("CisloStavby"));
  row.SetString("LVJ Cislo jednotky", unit.GetString("CisloJednotky"));
  SetSupervisionCodeRow(row, "LVJ Typ jednotky", "LVJ Typ jednotky code", KnUnitTypes, unit.GetDword("TypJednotkyCode"));
  const std::uint32_t use = unit.GetDword("ZpusobVyuzitiCode");
  // Unlike a building's use, the unit's use code is exported as stored, without translation
  // through the table, and also when the table has no row for it.
  row.SetDword("LVJ Zpusob vyuziti code", use);
  const KnCodeRow& useRow = FindKnCodeRow(KnUnitUses, use);
  // The name is always written: a code without a row, or a row without a text, gives an empty
  // string. SetSupervisionCodeRow is not used here because it would replace the raw code with the
  // row's code text.
  row.SetString("LVJ Zpusob vyuziti", useRow.text ? useRow.text : "");
  row.SetQword("LVJ Podil 1", unit.GetQword("SPodil 1"));
  row.SetQword("LVJ Podil 2", unit.GetQword("SPodil 2"));
  row.SetQword("LVJ Podil P1", unit.GetQword("SPodil P1"));
  row.SetQword("LVJ Podil P2", unit.GetQword("SPodil P2"));
}

// Adds one parcel to the deed's "LV Pozemky", with its number both composed in "LVP PC" and split
// into its parts in the items after it.
void AppendSupervisionParcel(TKXDataObject& parcel, TKXDataObject& deedRow) {
  TKXDataObject& row = *AppendListRecord(&deedRow, "LV Pozemky");
  row.SetString("LVP Id KN", parcel.GetString("Id"));
  row.SetString("LVP Id LV", parcel.GetString("IdLV"));
  row.SetString("LVP Id stavba", parcel.GetString("IdStavba"));
  row.SetString("LVP Id Pravo stavby", parcel.GetString("IdPravoStavby"));
  row.SetBool("LVP Validated", parcel.GetBool("IsValidated"));
  row.SetString("LVP PC", SupervisionParcelNumber(parcel));
  row.SetString("LVP PC kmen", parcel.GetString("PCKmen"));
  row.SetString("LVP PC Poddeleni", parcel.GetString("PCPoddeleni"));
  row.SetString("LVP PC dil", parcel.GetString("PCDil"));
  row.SetDword("LVP Vymera", parcel.GetDword("Vymera"));
  SetSupervisionCodeRow(row, "LVP Cislovani", "LVP Cislovani code", KnParcelNumberingKinds,
                        parcel.GetDword("CislovaniCode"));
  SetSupervisionCodeRow(row, "LVP Puvod parcely", "LVP Puvod parcely code", KnSimplifiedEvidenceOrigins,
                        parcel.GetDword("PuvodParcelyCode"));
  SetSupervisionCodeRow(row, "LVP Druh pozemku", "LVP Druh pozemku code", KnLandKinds, parcel.GetDword("DruhPozemkuCode"));
  std::uint32_t use = parcel.GetDword("ZpusobVyuzitiCode");
  // Use codes from 31 up are moved down by 30 before the lookup, so 31 becomes 1 and 45 becomes
  // 15, while 30 stays 30. The empty marker is left out of the shift, since subtracting from it
  // would make it look like an ordinary code.
  if (use >= 31 && use != kEmptyDword) use -= 30;
  SetSupervisionCodeRow(row, "LVP Zpusob vyuziti", "LVP Zpusob vyuziti code", KnLandUses, use);
  row.SetString("LVP Typ parcely", parcel.GetString("TypParcely"));
  // The export counts parcel types from one and the deed from zero, so a stored 0 goes out as 1.
  row.SetDword("LVP Typ parcely code", parcel.GetDword("TypParcelyCode") + 1);
  row.SetString("LVP Urceni vymery", parcel.GetString("UrceniVymery"));
  row.SetDword("LVP Urceni vymery code", parcel.GetDword("UrceniVymeryCode"));
  row.SetBool("LVP StavbaSoucasti", parcel.GetBool("StavbaJeSoucasti"));
}

// A building right with the numbers of the deed's parcels that name it as theirs.
void AppendSupervisionRight(TKXDataObject& right, TKXDataObject& deed, TKXDataObject& deedRow) {
  TKXDataObject& row = *AppendListRecord(&deedRow, "LV Prava");
  const AnsiString id = right.GetString("Id");
  row.SetString("LVPS Id KN", TKXString(id));
  row.SetString("LVPS Id LV", right.GetString("IdLV"));
  row.SetString("LVPS Id stavba", right.GetString("StavbaId"));
  row.SetBool("LVPS Validated", right.GetBool("IsValidated"));
  row.SetString("LVPS Konec platnosti", right.GetString("Konec platnosti"));
  row.SetString("LVPS Ucely prava", right.GetString("Ucely prava stavby"));
  // A right without an id must stop here: the comparison below would otherwise match each parcel
  // that names no building right, because its "IdPravoStavby" is empty too.
  if (id.empty()) return;
  // Walks the deed's whole parcel list without testing IsUsed, so a right may name a parcel that
  // has no row of its own in "LV Pozemky".
  ForEachRecord(deed.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    if (AnsiString(parcel->GetString("IdPravoStavby")) != id) return;
    AppendListRecord(&row, "LVPS Pozemky")->SetString("String", TKXString(SupervisionParcelNumber(*parcel)));
  });
}

// Calls append for the records of the named deed list that have IsUsed set, in list order. The
// callback gets a reference to the deed's own record, not to a copy.
template <typename Append>
void ForEachUsedSupervisionItem(TKXDataObject& deed, const char* list, Append append) {
  ForEachRecord(deed.GetList(list), [&](TKXDataObject* item) {
    if (item->GetBool("IsUsed")) append(*item);
  });
}

// Builds one deed row from top to bottom. Units are exported when the appraised subject is psUnit,
// and building rights when the title page says that the property has one; otherwise those lists
// stay empty even if the deed holds such items.
void AppendSupervisionDeed(TKXDataObject& root, const SupervisionExportSubject& subject, ILexikon* lexicon,
                           TKXDataObject& deed, TKXDataObject& record) {
  TKXDataObject& row = *AppendListRecord(&record, "Ident Nem Listy vlastnictvi");
  row.SetString("LV Cislo", deed.GetString("Nazev"));
  if (titledeed::HasChosenPlace(deed)) FillSupervisionDeedPlace(lexicon, deed, row);
  ForEachRecord(deed.GetList("Vlastnici"), [&row](TKXDataObject* owner) { AppendSupervisionOwner(*owner, row); });
  ForEachUsedSupervisionItem(deed, "Stavby", [&row](TKXDataObject& item) { AppendSupervisionBuilding(item, row); });
  if (subject.subject == psUnit)
    ForEachUsedSupervisionItem(deed, "Jednotky", [&row](TKXDataObject& item) { AppendSupervisionUnit(item, row); });
  ForEachUsedSupervisionItem(deed, "Pozemky", [&row](TKXDataObject& item) { AppendSupervisionParcel(item, row); });
  if (root.GetBool("Titulni strana.Is pravo stavby"))
    ForEachUsedSupervisionItem(deed, "Prava stavby",
                               [&](TKXDataObject& item) { AppendSupervisionRight(item, deed, row); });
}

}  // namespace

// Composes the parcel number as it is written in the cadastre. Numbering code 0 puts "st. " in
// front: code 0 with stem 123 and subdivision 4 gives "st. 123/4", and code 1 with stem 123 and no
// subdivision gives "123". The part "PCDil" is not included.
AnsiString SupervisionParcelNumber(TKXDataObject& parcel) {
  AnsiString text = parcel.GetDword("CislovaniCode") == 0 ? "st. " : "";
  text += AnsiString(parcel.GetString("PCKmen"));
  const AnsiString sub = parcel.GetString("PCPoddeleni");
  if (!sub.empty()) text += "/" + sub;
  return text;
}

// Without the "Listy vlastnictvi" object the record gets no deeds at all. With "LV mode" 0 just
// the first deed of the list is exported, with any other mode all of them.
void FillSupervisionDeeds(TKXDataObject& root, const SupervisionExportSubject& subject, ILexikon* lexicon,
                          TKXDataObject& record) {
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  if (!deeds) return;
  const bool firstDeedOnly = deeds->GetByte("LV mode") == 0;
  bool taken = false;
  ForEachRecord(deeds->GetList("Listy vlastnictvi"), [&](TKXDataObject* deed) {
    // The callback cannot break off the walk, so after the first deed the remaining ones are
    // passed over one by one.
    if (firstDeedOnly && taken) return;
    taken = true;
    AppendSupervisionDeed(root, subject, lexicon, *deed, record);
  });
}
