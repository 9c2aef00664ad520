#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_DPN_ITEM;
TKXDataClass DC_DPN_SEARCH;
TKXDataClass DC_VALUO;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// A card: "Vyber" marks a search result the user takes, "Detail" points to the full record the
// database keeps for a result (the database owns it). "Nemovitost" holds "Nazev", "Ulice", "CP"
// and "CO".
DataItem dpnItemItems[] = {
    RunTime("Vyber", dtBool),
    RunTime("Detail", dtPointer),
    Saved("NemovitostId", dtDword),
    Saved("Nazev", dtString),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Typ nemovitosti", dtDword),
    Saved("Druh nemovitosti", dtDword),
    Saved("Zdroj ceny", dtDword),
    Saved("Typ obchodu", dtDword),
    Saved("Region", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("KU", dtDword),
    Saved("Kód KU"_cp, dtDword),
    Saved("NazevKraje", dtString),
    Saved("NazevOkresu", dtString),
    Saved("NazevObce", dtString),
    Saved("NazevKU", dtString),
    Saved("Parcelni cislo", dtString),
    Saved("GPSLat", dtDouble),
    Saved("GPSLon", dtDouble),
    Saved("Kupni cena", dtDouble),
    Saved("Obvykla cena", dtDouble),
    Saved("Vymera pozemku", dtDouble),
    Saved("Plocha zahrady", dtDouble),
    Saved("Zastavena plocha", dtDouble),
    Saved("Zapocitatelna plocha", dtDouble),
    Saved("Podlahova plocha", dtDouble),
    Saved("OP", dtDouble),
    Saved("PP bytova", dtDouble),
    Saved("PP nebytova", dtDouble),
    Saved("Pocet PP", dtDword),
    Saved("Pocet NP", dtDword),
    Saved("Pocet bytu", dtDword),
    Saved("Pocet nebytu", dtDword),
    Saved("Pocet garazi", dtDword),
    Saved("Konstrukce", dtDword),
    Saved("Technicky stav", dtDword),
    Saved("Technicky stav jednotky", dtDword),
    Saved("Okoli nemovitosti", dtDword),
    Saved("Poloha v obci", dtDword),
    Saved("Druh dopravy", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("Pripojky", dtDword),
    Saved("Rekonstrukce", dtDword),
    Saved("Rekonstrukce J", dtDword),
    Saved("Rok vystavby", dtWord),
    Saved("Rok rekonstrukce", dtString),
    Saved("Rok dilci rekonstrukce", dtString),
    Saved("Opotrebeni", dtDouble),
    Saved("Podlazi", dtString),
    Saved("Dispozice", dtString),
    Saved("Datum zaznamu", dtString),
    Saved("Popis", dtRichText),
    Saved("Main foto", dtFile),
    Saved("Foto 1", dtFile),
    Saved("Foto 2", dtFile),
    Saved("Foto 3", dtFile),
    Saved("Foto 4", dtFile),
    Saved("Foto 5", dtFile),
    Saved("Foto 6", dtFile),
    EndOfTable(),
};

// "Stav" is -1 when the appraisal leaves the state open. The results in "Seznam" are the
// database's: the list only refers to them.
DataItem dpnSearchItems[] = {
    Saved("Typ nemovitosti", dtDword),
    Saved("Konstrukce", dtDword),
    Saved("Stav", dtInt32),
    Saved("Pripojky", dtDword),
    Saved("Druh nemovitosti", dtDword),
    Saved("Region", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("KU", dtDword),
    Saved("Ulice", dtString),
    Saved("CO", dtString),
    Saved("UPlocha", dtDouble),
    Saved("ZPlocha", dtDouble),
    Saved("PPlocha", dtDouble),
    Saved("Pocet", dtDword),
    RunTime("Seznam", dtList, &DC_DPN_ITEM),
    EndOfTable(),
};

// The codes are the service's ("Typ nemovitosti" 0 flat, 1 house); "Okruh" is the radius of
// the search around the position in km. The offers found fill "Nemovitosti".
DataItem valuoItems[] = {
    Saved("Typ nemovitosti", dtDword),
    Saved("Druh objektu", dtDword),
    Saved("Technicky stav", dtDword),
    Saved("Konstrukce", dtDword),
    Saved("Uzitna plocha", dtDouble),
    Saved("Plocha pozemku", dtDouble),
    Saved("GPS lat", dtDouble),
    Saved("GPS lon", dtDouble),
    Saved("Okruh", dtDouble),
    RunTime("Nemovitosti", dtList, &DC_VALUO_DETAIL),
    EndOfTable(),
};

// A card always has its address.
void InitDpnItem(TKXDataObject* card) { card->CreateDataObject("Nemovitost", TKXDataObject::kNoIndex); }

// A search looks 2 km around the property unless the user widens it.
void InitValuoCriteria(TKXDataObject* criteria) { criteria->SetDouble("Okruh", 2); }

}  // namespace

void RegisterComparablesDatabaseClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_DPN_ITEM.Declare("DC_DPN_ITEM", 0, dpnItemItems, 0, InitDpnItem, nullptr, true);
  DC_DPN_SEARCH.Declare("DC_DPN_SEARCH", 0, dpnSearchItems, 0, nullptr, nullptr, true);
  DC_VALUO.Declare("DC_VALUO", 0, valuoItems, 0, InitValuoCriteria, nullptr, true);
}
