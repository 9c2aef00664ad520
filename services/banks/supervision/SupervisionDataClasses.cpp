/*
 * Describes the records of the supervision XML export as item tables, sets the starting values of
 * new records, and registers and unregisters their classes. The tables refer to each other through
 * class pointers: the export record lists title deeds, a deed lists its owners, buildings, units,
 * parcels and rights, and addresses nest in both owners and the export. One array ties each class
 * to its name, table and defaults function, and both registration functions walk it, in opposite
 * directions. Most defaults go through one shared step that marks unfilled numbers as empty.
 */
#include "services/banks/supervision/SupervisionDataClasses.h"

#include "appraisal/sections/risks/RiskDataClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"

#include <array>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_POSUDEK2;
TKXDataClass DC_BH_SITE;
// Nested classes stand before the classes whose tables point to them: the address before the
// owner, the deed's list classes before the deed, the deed before the export. On exit the
// containers are therefore destroyed first.
TKXDataClass DC_BH_ADR_XML;
TKXDataClass DC_LV_OSOBA;
TKXDataClass DC_LV_STAVBA_XML;
TKXDataClass DC_LV_JEDNOTKA_XML;
TKXDataClass DC_LV_POZEMEK_XML;
TKXDataClass DC_LV_PRAVA_XML;
TKXDataClass DC_ID_NEM_LV;
TKXDataClass DC_BH_XML_EXPORT;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Items are reached by their name as text, so renaming one also means changing the calls that use
// the name, such as SupervisionPosudek2Defaults for "Tisk popis". The closing entry must stay
// last.
DataItem supervisionPosudek2Items[] = {
    Saved("Posudek", dtPointer),
    Saved("Tisk popis", dtBool),
    EndOfTable(),
};

// A list needs a class for its rows, so each entry of "Mistopis Napojeni na site" is a record
// holding this single byte.
DataItem supervisionSiteItems[] = {Saved("Mistopis Sit", dtByte), EndOfTable()};

// One address class serves both addresses of an owner as well as the property and the orderer in
// the export. It holds only texts, so it needs no defaults function.
DataItem supervisionAddressItems[] = {
    Saved("Adresa Ulice", dtString), Saved("Adresa CP", dtString),  Saved("Adresa CO", dtString),
    Saved("Adresa PSC", dtString),   Saved("Adresa Obec", dtString), EndOfTable(),
};

// The items ending in 2 hold a second person within the same owner record, with an address of
// their own. The exceptions are "LVO Podil1" and "LVO Podil2", the two numbers of one share.
DataItem supervisionOwnerItems[] = {
    Saved("LVO Id KN", dtString),
    Saved("LVO Validated", dtBool),
    Saved("LVO TypVlastnictviCode", dtDword),
    Saved("LVO RCICO", dtString),
    Saved("LVO Nazev", dtString),
    Saved("LVO Titul", dtString),
    Saved("LVO Jmeno", dtString),
    Saved("LVO Prijmeni", dtString),
    Saved("LVO Spolecnost", dtString),
    Saved("LVO Adresa", dtDataObject, &DC_BH_ADR_XML),
    Saved("LVO RC2", dtString),
    Saved("LVO Titul2", dtString),
    Saved("LVO Jmeno2", dtString),
    Saved("LVO Prijmeni2", dtString),
    Saved("LVO Adresa2", dtDataObject, &DC_BH_ADR_XML),
    Saved("LVO Podil1", dtQword),
    Saved("LVO Podil2", dtQword),
    EndOfTable(),
};

// A described property comes as a text and a "code" number side by side. The codes are double
// words, so they start empty in a new record, while the flags are left alone by the defaults.
DataItem supervisionBuildingItems[] = {
    Saved("LVS Id KN", dtString),
    Saved("LVS Id LV", dtString),
    Saved("LVS Id parcela", dtString),
    Saved("LVS Id Pravo stavby", dtString),
    Saved("LVS Validated", dtBool),
    Saved("LVS CP", dtString),
    Saved("LVS Cast obce", dtString),
    Saved("LVS Cast obce code", dtDword),
    Saved("LVS Typ stavby", dtString),
    Saved("LVS Typ stavby code", dtDword),
    Saved("LVS Zpusob vyuziti", dtString),
    Saved("LVS Zpusob vyuziti code", dtDword),
    Saved("LVS DocasnaStavba", dtBool),
    Saved("LVS StavbaSoucasti", dtBool),
    EndOfTable(),
};

// The shares are quad words, which ClearSupervisionMeasures does not touch. A new unit thus has
// shares of 0 but empty codes.
DataItem supervisionUnitItems[] = {
    Saved("LVJ Id KN", dtString),
    Saved("LVJ Id LV", dtString),
    Saved("LVJ Id parcela", dtString),
    Saved("LVJ Id stavba", dtString),
    Saved("LVJ Validated", dtBool),
    Saved("LVJ Cislo stavby", dtString),
    Saved("LVJ Cislo jednotky", dtString),
    Saved("LVJ Typ jednotky", dtString),
    Saved("LVJ Typ jednotky code", dtDword),
    Saved("LVJ Zpusob vyuziti", dtString),
    Saved("LVJ Zpusob vyuziti code", dtDword),
    Saved("LVJ Podil 1", dtQword),
    Saved("LVJ Podil 2", dtQword),
    Saved("LVJ Podil P1", dtQword),
    Saved("LVJ Podil P2", dtQword),
    EndOfTable(),
};

// The area "LVP Vymera" is a double word like the codes, so it also starts empty: a parcel without
// a known area is not mistaken for one of 0.
DataItem supervisionParcelItems[] = {
    Saved("LVP Id KN", dtString),
    Saved("LVP Id LV", dtString),
    Saved("LVP Id stavba", dtString),
    Saved("LVP Id Pravo stavby", dtString),
    Saved("LVP Validated", dtBool),
    Saved("LVP PC", dtString),
    Saved("LVP PC kmen", dtString),
    Saved("LVP PC Poddeleni", dtString),
    Saved("LVP PC dil", dtString),
    Saved("LVP Vymera", dtDword),
    Saved("LVP Cislovani", dtString),
    Saved("LVP Cislovani code", dtDword),
    Saved("LVP Typ parcely", dtString),
    Saved("LVP Typ parcely code", dtDword),
    Saved("LVP Puvod parcely", dtString),
    Saved("LVP Puvod parcely code", dtDword),
    Saved("LVP Druh pozemku", dtString),
    Saved("LVP Druh pozemku code", dtDword),
    Saved("LVP Zpusob vyuziti", dtString),
    Saved("LVP Zpusob vyuziti code", dtDword),
    Saved("LVP Urceni vymery", dtString),
    Saved("LVP Urceni vymery code", dtDword),
    Saved("LVP StavbaSoucasti", dtBool),
    EndOfTable(),
};

// Nothing here is of a type that ClearSupervisionMeasures empties, which is why the class row for
// rights has no defaults function.
DataItem supervisionRightItems[] = {
    Saved("LVPS Id KN", dtString),
    Saved("LVPS Id LV", dtString),
    Saved("LVPS Id stavba", dtString),
    Saved("LVPS Validated", dtBool),
    Saved("LVPS Konec platnosti", dtString),
    Saved("LVPS Ucely prava", dtString),
    Saved("LVPS Pozemky", dtList, &DC_STRING_LIST),
    EndOfTable(),
};

// The region and district codes are texts, while those of the municipality, "KU" and "KP" are
// double words. Only the latter are given the empty value in a new record.
DataItem supervisionDeedItems[] = {
    Saved("LV Cislo", dtString),
    Saved("LV Kod kraje", dtString),
    Saved("LV Nazev kraje", dtString),
    Saved("LV Kod okresu", dtString),
    Saved("LV Nazev okresu", dtString),
    Saved("LV Kod obce", dtDword),
    Saved("LV Nazev obce", dtString),
    Saved("LV Kod KU", dtDword),
    Saved("LV Nazev KU", dtString),
    Saved("LV Kod KP", dtDword),
    Saved("LV Osoby", dtList, &DC_LV_OSOBA),
    Saved("LV Stavby", dtList, &DC_LV_STAVBA_XML),
    Saved("LV Jednotky", dtList, &DC_LV_JEDNOTKA_XML),
    Saved("LV Pozemky", dtList, &DC_LV_POZEMEK_XML),
    Saved("LV Prava", dtList, &DC_LV_PRAVA_XML),
    EndOfTable(),
};

// The type chosen for an item also decides how it starts: doubles, words and double words are
// emptied, while bytes such as "Typ odhadu" keep their 0, which is a valid code there. The row
// class of "Rizika" is not among those registered here.
DataItem supervisionExportItems[] = {
    Saved("XSD verze", dtString),
    Saved("Cislo odhadu", dtString),
    Saved("Predmet oceneni", dtByte),
    Saved("Cislo externiho odhadu", dtString),
    Saved("Druh objektu", dtByte),
    Saved("Ucel uveru", dtDword),
    Saved("Cislo Smlouvy", dtDword),
    Saved("Datum externiho odhadu", dtString),
    Saved("Datum vyhotoveni", dtString),
    Saved("Datum zapocteni", dtString),
    Saved("Datum prohlidky", dtString),
    Saved("Rok kolaudace", dtString),
    Saved("Mistopis Poloha v obci", dtByte),
    Saved("Mistopis Poloha v okoli", dtByte),
    Saved("Mistopis Dostupnost pesky", dtByte),
    Saved("Mistopis Dostupnost autem", dtByte),
    Saved("Mistopis Napojeni na site", dtList, &DC_BH_SITE),
    Saved("Rizika", dtList, &DC_RIZIKO_XML),
    Saved("Nemovitost Nazev", dtString),
    Saved("Nemovitost Adresa", dtDataObject, &DC_BH_ADR_XML),
    Saved("Objednatel Titul", dtString),
    Saved("Objednatel Jmeno", dtString),
    Saved("Objednatel Prijmeni", dtString),
    Saved("Objednatel Spolecnost", dtString),
    Saved("Objednatel Adresa", dtDataObject, &DC_BH_ADR_XML),
    Saved("Id externi odhadce", dtString),
    Saved("Objekt Obestaveny prostor", dtDouble),
    Saved("Objekt Uzitna plocha", dtDouble),
    Saved("Objekt Zastavena plocha", dtDouble),
    Saved("Objekt Plocha pozemku", dtDouble),
    Saved("Objekt Stari", dtWord),
    Saved("Objekt Zivotnost", dtWord),
    Saved("Objekt Opotrebeni", dtDouble),
    Saved("Objekt Rozestavenost", dtDouble),
    Saved("Objekt Popis", dtRichText),
    Saved("Ceny Obvykla SS", dtDouble),
    Saved("Ceny Obvykla BS", dtDouble),
    Saved("Ceny Obvykla BS minim", dtDouble),
    Saved("Ceny Vecna", dtDouble),
    Saved("Ceny Porovnavaci", dtDouble),
    Saved("Ceny Vynosova", dtDouble),
    Saved("Ceny Hodnota pozemku", dtDouble),
    Saved("Ceny Kupni", dtDouble),
    Saved("Ceny Vyjadreni kupni", dtRichText),
    Saved("Ceny Zduvodneni obvykla", dtRichText),
    Saved("Supervize Supervizor", dtString),
    Saved("Supervize Datum oceneni", dtString),
    Saved("Supervize Bonita", dtString),
    Saved("Supervize Zivotnost do", dtWord),
    Saved("Supervize Ucel posouzeni", dtString),
    Saved("Supervize ZH soucasna", dtDouble),
    Saved("Supervize ZH budouci", dtDouble),
    Saved("Supervize ZH minimalni", dtDouble),
    Saved("Supervize Vecna hodnota", dtDouble),
    Saved("Supervize Vynosova hodnota", dtDouble),
    Saved("Supervize Poplatek", dtDouble),
    Saved("Supervize Zpracovatel CTP", dtString),
    Saved("Supervize Popis", dtRichText),
    Saved("Ident Nem Listy vlastnictvi", dtList, &DC_ID_NEM_LV),
    Saved("Slovni popis", dtString),
    Saved("Cislo Nemovitostni Karty", dtString),
    Saved("Obvykla cena", dtDouble),
    Saved("Typ odhadu", dtByte),
    EndOfTable(),
};

// A new record's numbers hold 0; the export's measured values and looked-up codes are empty
// until a step fills them, so that what the appraisal lacks is left out rather than sent as 0.
void ClearSupervisionMeasures(TKXDataObject* record) {
  // Only a class object has an item table to walk. Another kind of record, or a null pointer,
  // fails the cast and is left as it is.
  const auto* object = dynamic_cast<const TKXDataClassObject*>(record);
  if (!object) return;
  const TKXDataClass* dataClass = object->GetDataClass();
  for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i) {
    const DataItem* item = dataClass->GetItem(i);
    // The choice goes by type alone, so a new double, word or double word in a table is covered
    // without a change here. In an owner "LVO TypVlastnictviCode" becomes empty while the quad
    // word "LVO Podil1" is not touched.
    if (item->type == dtDouble) record->SetDouble(item->name, KX_NaN);
    if (item->type == dtWord) record->SetWord(item->name, kEmptyWord);
    if (item->type == dtDword) record->SetDword(item->name, kEmptyDword);
  }
}

void SupervisionPosudek2Defaults(TKXDataObject* record) { record->SetBool("Tisk popis", true); }

void SupervisionOwnerDefaults(TKXDataObject* owner) {
  ClearSupervisionMeasures(owner);
  // Both address objects exist from the start, the second one even when the owner is a single
  // person.
  owner->CreateDataObject("LVO Adresa", TKXDataObject::kNoIndex);
  owner->CreateDataObject("LVO Adresa2", TKXDataObject::kNoIndex);
}

void SupervisionExportDefaults(TKXDataObject* record) {
  ClearSupervisionMeasures(record);
  // These two are double words that the clearing step has just emptied, so they must be set after
  // it; in the reverse order they would end up empty instead of 0.
  record->SetDword("Ucel uveru", 0);
  record->SetDword("Cislo Smlouvy", 0);
  // The schema version and the appraiser's id come from constants and hold for an export unless a
  // later step replaces them.
  record->SetString("XSD verze", kSupervisionXsdVersion);
  record->SetString("Id externi odhadce", kSupervisionNoAppraiserId);
  record->SetString("Slovni popis", "");
  // Like an owner's addresses, these nested records are created with the export itself, before
  // anything is known to fill them.
  record->CreateDataObject("Nemovitost Adresa", TKXDataObject::kNoIndex);
  record->CreateDataObject("Objednatel Adresa", TKXDataObject::kNoIndex);
}

struct SupervisionClassRow {
  TKXDataClass* dataClass;
  const char* name;
  DataItem* items;
  // Null where the class needs no starting values beyond those a new record has anyway.
  TKXDataInitFunction defaults;
};

// Rows follow the order of the class definitions, nested classes before their containers. The size
// is fixed, so a new class needs it raised along with its row; a size larger than the number of
// rows would leave null class pointers that the loops dereference.
const std::array<SupervisionClassRow, 10> supervisionClassRows = {{
    {&DC_POSUDEK2, "DC_POSUDEK2", supervisionPosudek2Items, SupervisionPosudek2Defaults},
    {&DC_BH_SITE, "DC_BH_SITE", supervisionSiteItems, nullptr},
    {&DC_BH_ADR_XML, "DC_BH_ADR_XML", supervisionAddressItems, nullptr},
    {&DC_LV_OSOBA, "DC_LV_OSOBA", supervisionOwnerItems, SupervisionOwnerDefaults},
    {&DC_LV_STAVBA_XML, "DC_LV_STAVBA_XML", supervisionBuildingItems, ClearSupervisionMeasures},
    {&DC_LV_JEDNOTKA_XML, "DC_LV_JEDNOTKA_XML", supervisionUnitItems, ClearSupervisionMeasures},
    {&DC_LV_POZEMEK_XML, "DC_LV_POZEMEK_XML", supervisionParcelItems, ClearSupervisionMeasures},
    {&DC_LV_PRAVA_XML, "DC_LV_PRAVA_XML", supervisionRightItems, nullptr},
    {&DC_ID_NEM_LV, "DC_ID_NEM_LV", supervisionDeedItems, ClearSupervisionMeasures},
    {&DC_BH_XML_EXPORT, "DC_BH_XML_EXPORT", supervisionExportItems, SupervisionExportDefaults},
}};

}  // namespace

void RegisterSupervisionDataClasses() {
  for (const SupervisionClassRow& row : supervisionClassRows) {
    // A class without a name has not been declared yet. One that was declared but is not
    // registered now only goes back into the registry, and one that is both is passed over, so the
    // function can be called again.
    if (!row.dataClass->GetName()) {
      row.dataClass->Declare(row.name, 0, row.items, 0, row.defaults, nullptr, true);
    } else if (!TKXDataClass::IsRegistredDC(row.dataClass)) {
      TKXDataClass::RegisterDataClass(row.dataClass);
    }
  }
}

void UnregisterSupervisionDataClasses() {
  // The reverse order takes out the export class first and the classes its tables point to
  // afterwards. Classes that are not registered are skipped.
  for (auto row = supervisionClassRows.rbegin(); row != supervisionClassRows.rend(); ++row)
    if (TKXDataClass::IsRegistredDC(row->dataClass)) TKXDataClass::UnRegisterDataClass(row->dataClass);
}
