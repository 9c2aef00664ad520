/*
 * Describes the export's records as row tables and moves their classes into and out of the
 * registry. The owner and export tables point at the smaller classes for their nested objects and
 * lists, so those classes come first. A single table of classes drives both directions:
 * registration walks it forwards, removal backwards. The default functions prepare a new record by
 * creating its nested objects and, for the export, by emptying the reals and entering the two
 * versions.
 */
#include "services/banks/lb/ZaziDataClasses.h"

#include "core/TaxaroVersion.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"

#include <array>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_ADR_XML;
TKXDataClass DC_RIZIKO;
TKXDataClass DC_VLASTNIK;
TKXDataClass DC_ZAZI_XML_POZEMEK;
TKXDataClass DC_ZAZI_XML_EXPORT;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Serves both the owner's "Adresa" and the export's "Adresa nemovitosti"; the export's
// "Objednatel" uses DC_ADRESA instead.
DataItem zaziAddressItems[] = {
    Saved("Ulice", dtString), Saved("Cislo popisne", dtString), Saved("Cislo orientacni", dtString),
    Saved("PSC", dtString),   Saved("Obec", dtString),          EndOfTable(),
};

// One row type serves the four risk lists of the export record; which kind a risk belongs to shows
// only in the list that holds it.
DataItem zaziRiskItems[] = {
    Saved("Id", dtWord),
    Saved("Nazev", dtString),
    EndOfTable(),
};

// "Adresa" is a nested object that ZaziOwnerDefaults creates, so the row's name must match the one
// used there.
DataItem zaziOwnerItems[] = {
    Saved("Titul", dtString),
    Saved("Jmeno", dtString),
    Saved("Prijmeni", dtString),
    Saved("Spolecnost", dtString),
    Saved("Adresa", dtDataObject, &DC_ADR_XML),
    Saved("ICO RC", dtString),
    Saved("Forma VP", dtByte),
    Saved("Vlastnictvi", dtByte),
    EndOfTable(),
};

DataItem zaziParcelItems[] = {
    Saved("Parcelni cislo", dtString),
    Saved("Vymera", dtDouble),
    Saved("SP Citatel", dtQword),
    Saved("SP Jmenovatel", dtQword),
    EndOfTable(),
};

// Fields are reached by these names as text, so a renamed row fails no build: "XSD verze", "TXA
// verze", "Adresa nemovitosti" and "Objednatel" are also spelled in ZaziExportDefaults. A new
// dtDouble row needs no further code to start empty, because ClearZaziExportReals picks its rows
// by type. EndOfTable has to remain the last entry, as Declare is given only the start of the
// table.
DataItem zaziExportItems[] = {
    Saved("XSD verze", dtString),
    Saved("TXA verze", dtString),
    Saved("Cislo odhadu", dtString),
    Saved("Kod odhadu", dtString),
    Saved("Osob cislo odhadce", dtString),
    Saved("Datum vyhotoveni", dtString),
    Saved("Typ nemovitosti", dtWord),
    Saved("Typ oceneni", dtWord),
    Saved("List vlastnictvi", dtString),
    Saved("Kraj", dtString),
    Saved("Okres", dtString),
    Saved("Obec", dtString),
    Saved("Katastralni uzemi", dtString),
    Saved("Pocet obyvatel", dtDword),
    Saved("Kod KU", dtDword),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Vlastnici", dtList, &DC_VLASTNIK),
    Saved("Adresa nemovitosti", dtDataObject, &DC_ADR_XML),
    Saved("Ceny Obvykla soucasna", dtDouble),
    Saved("Ceny Obvykla budouci", dtDouble),
    Saved("Ceny Minimalni Rekonstrukce", dtDouble),
    Saved("Ceny Reprodukcni", dtDouble),
    Saved("Ceny Celkova pozemku", dtDouble),
    Saved("Ceny Kupni celkem", dtDouble),
    Saved("Ceny Obvykla", dtDouble),
    Saved("Vyuziti nemovitosti", dtString),
    Saved("Poloha v obci", dtDword),
    Saved("Okoli nemovitosti", dtDword),
    Saved("Dopravni dostupnost", dtDword),
    Saved("Rizika", dtDword),
    Saved("Rizika Pravo", dtList, &DC_RIZIKO),
    Saved("Rizika Misto povoden", dtByte),
    Saved("Rizika Pravo popis", dtRichText),
    Saved("Rizika Misto", dtList, &DC_RIZIKO),
    Saved("Rizika Misto popis", dtRichText),
    Saved("Rizika Bremena", dtList, &DC_RIZIKO),
    Saved("Rizika Bremena popis", dtRichText),
    Saved("Rizika Stav", dtList, &DC_RIZIKO),
    Saved("Rizika Stav popis", dtRichText),
    Saved("Rating rizika", dtByte),
    Saved("Rok vystavby", dtWord),
    Saved("Rok kolaudace", dtWord),
    Saved("Rok dilci rekonstrukce", dtWord),
    Saved("Rok celkove rekonstrukce", dtWord),
    Saved("Stavba Pocet podzem podlazi", dtWord),
    Saved("Stavba Pocet nadzem podlazi", dtWord),
    Saved("Stavba Zastavena plocha", dtDouble),
    Saved("Stavba Podlah plocha obytna cast", dtDouble),
    Saved("Stavba Podlah plocha nebytova cast", dtDouble),
    Saved("Stavba Podlahova plocha", dtDouble),
    Saved("Stavba Obestaveny prostor", dtDouble),
    Saved("Stavba Pocet bytu", dtDword),
    Saved("Stavba Stari", dtWord),
    Saved("Stavba Opotrebeni", dtDouble),
    Saved("Stavba Rozestavenost", dtDouble),
    Saved("Stavba Konstrukce", dtDword),
    Saved("Stavba Vytapeni", dtDword),
    Saved("Stavba Stavebne technicky stav", dtDword),
    Saved("Stavba Rekonstrukce", dtDword),
    Saved("Jednotka Cislo", dtString),
    Saved("Jednotka Typ bytu", dtString),
    Saved("Jednotka Pocet garazi", dtWord),
    Saved("Jednotka Podlahova plocha", dtDouble),
    Saved("Jednotka Zapocitatelna plocha", dtDouble),
    Saved("Jednotka Podlahova plocha bytu", dtDouble),
    Saved("Jednotka Podlahova plocha balkonu", dtDouble),
    Saved("Jednotka Podlahova plocha prislusenstvi", dtDouble),
    Saved("Jednotka Stari", dtWord),
    Saved("Jednotka Opotrebeni", dtDouble),
    Saved("Jednotka Rozestavenost", dtDouble),
    Saved("Jednotka Stavebne technicky stav bytu", dtDword),
    Saved("Jednotka Rekonstrukce bytu", dtDword),
    Saved("Pozemky Pozemek", dtList, &DC_ZAZI_XML_POZEMEK),
    Saved("Pozemky Napojeni na site", dtDword),
    Saved("Pozemky Vymera pozemku celkem", dtDouble),
    Saved("Ostatni stavby", dtDouble),
    EndOfTable(),
};

// Gives a new owner its address object at once, so that code filling the address finds one in
// place.
void ZaziOwnerDefaults(TKXDataObject* owner) { owner->CreateDataObject("Adresa", TKXDataObject::kNoIndex); }

// A new record's reals hold 0; the export's are empty until a step fills them, so that a value
// the appraisal lacks is left out or reported rather than sent as 0.
void ClearZaziExportReals(TKXDataObject* record) {
  // Goes through the declared rows instead of a list of names. Words, dwords and bytes are passed
  // over, so only the reals become NaN. The class must already be declared, since its rows are
  // read from it.
  for (std::uint32_t i = 0; i < DC_ZAZI_XML_EXPORT.GetCount(); ++i)
    if (const DataItem* item = DC_ZAZI_XML_EXPORT.GetItem(i); item->type == dtDouble) record->SetDouble(item->name, KX_NaN);
}

// Prepares what is the same for every export: empty reals, the format version, the version of the
// running program and the two nested objects. The lists, such as "Vlastnici", are not touched
// here.
void ZaziExportDefaults(TKXDataObject* record) {
  ClearZaziExportReals(record);
  record->SetString("XSD verze", kZaziXsdVersion);
  record->SetString("TXA verze", RunningVersion().ToString());
  record->CreateDataObject("Adresa nemovitosti", TKXDataObject::kNoIndex);
  record->CreateDataObject("Objednatel", TKXDataObject::kNoIndex);
}

// What Declare needs for one class, held as pointers to the global class objects and row tables; a
// null defaults means that the class has no preparation step.
struct ZaziClassRow {
  TKXDataClass* dataClass;
  const char* name;
  DataItem* items;
  TKXDataInitFunction defaults;
};

// The order is the registration order and matters: DC_ADR_XML stands before DC_VLASTNIK, whose
// rows point at it, and the export stands last because it refers to the other four. A new class
// belongs before the first one that uses it.
const std::array<ZaziClassRow, 5> zaziClassRows = {{
    {&DC_ADR_XML, "DC_ADR_XML", zaziAddressItems, nullptr},
    {&DC_RIZIKO, "DC_RIZIKO", zaziRiskItems, nullptr},
    {&DC_VLASTNIK, "DC_VLASTNIK", zaziOwnerItems, ZaziOwnerDefaults},
    {&DC_ZAZI_XML_POZEMEK, "DC_ZAZI_XML_POZEMEK", zaziParcelItems, nullptr},
    {&DC_ZAZI_XML_EXPORT, "DC_ZAZI_XML_EXPORT", zaziExportItems, ZaziExportDefaults},
}};

}  // namespace

void RegisterZaziDataClasses() {
  for (const ZaziClassRow& row : zaziClassRows) {
    // Three states are told apart. A class without a name has not been declared yet and is
    // declared now. One that has a name but is not in the registry, as after
    // UnregisterZaziDataClasses, is only put back, without a second Declare. One that is
    // registered is skipped, so repeated calls do no harm.
    if (!row.dataClass->GetName()) {
      row.dataClass->Declare(row.name, 0, row.items, 0, row.defaults, nullptr, true);
    } else if (!TKXDataClass::IsRegistredDC(row.dataClass)) {
      TKXDataClass::RegisterDataClass(row.dataClass);
    }
  }
}

// Walking backwards takes the export class out before the classes its rows point at. Classes that
// are not registered are passed over, so the call also works after a partial registration or a
// second time.
void UnregisterZaziDataClasses() {
  for (auto row = zaziClassRows.rbegin(); row != zaziClassRows.rend(); ++row)
    if (TKXDataClass::IsRegistredDC(row->dataClass)) TKXDataClass::UnRegisterDataClass(row->dataClass);
}
