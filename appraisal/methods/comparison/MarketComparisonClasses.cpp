#include "appraisal/methods/comparison/MarketComparisonClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/SubClassBinding.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_KOEFICIENT_ITEM;
TKXDataClass DC_POROV_TRH_ITEM;
TKXDataClass DC_POROVNAVACI_TRH;
TKXDataClass DC_POROVNAVACI_TRH_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// "Typ" 11 is the building's energy performance, 12 the physical risks; other kinds are the
// codes of the coefficient templates.
DataItem koeficientItems[] = {
    Saved("Typ", dtDword),    Saved("Id", dtString),      Saved("Nazev", dtString),
    Saved("Popis", dtString), Saved("Hodnota", dtDouble), EndOfTable(),
};

// A comparable: its areas (the comparison area is "Plocha" or, by built-up volume, "OP"), its
// price and the adjusted unit price, its coefficients, where it came from and its photos.
DataItem porovTrhItems[] = {
    Saved("Nazev", dtString),
    Saved("Main foto", dtFile),
    Saved("Main minifoto", dtFile),
    Saved("Lokalita", dtString),
    Saved("Podlazi", dtString),
    Saved("Typ stavby", dtString),
    Saved("Dispozice", dtString),
    Saved("Energeticky prukaz", dtDword),
    Saved("Hodnoceni", dtString),
    Saved("Popis", dtRichText),
    Saved("Zduvodneni KC", dtRichText),
    Saved("Plocha", dtDouble),
    Saved("Zastavena plocha", dtDouble),
    Saved("Zapocitatelna plocha", dtDouble),
    Saved("Vymera", dtDouble),
    Saved("Plocha zahrady", dtDouble),
    Saved("OP", dtDouble),
    Saved("Cena", dtDouble),
    Saved("JCena", dtDouble),
    Saved("UCena", dtDouble),
    Saved("Koeficienty", dtList, &DC_KOEFICIENT_ITEM),
    Saved("KC", dtDouble),
    Saved("Vymera pozemku", dtDouble),
    Saved("Podlahova plocha", dtDouble),
    Saved("NemovitostId", dtDword),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Region", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("KU", dtDword),
    Saved("Kód KU"_cp, dtDword),
    Saved("NazevKraje", dtString),
    Saved("NazevOkresu", dtString),
    Saved("NazevObce", dtString),
    Saved("NazevKU", dtString),
    Saved("Typ nemovitosti", dtDword),
    Saved("Typ obchodu", dtDword),
    Saved("Zdroj ceny", dtDword),
    Saved("Box id", dtDword),
    Saved("Box name", dtString),
    Saved("Relevance", dtDword),
    Saved("Foto 1", dtFile),
    Saved("Foto 2", dtFile),
    Saved("Foto 3", dtFile),
    Saved("Foto 4", dtFile),
    Saved("Foto 5", dtFile),
    Saved("Foto 6", dtFile),
    Saved("Private 1", dtFile),
    Saved("Private 2", dtFile),
    Saved("Private 3", dtFile),
    Saved("Private 4", dtFile),
    Saved("Private 5", dtFile),
    Saved("Private 6", dtFile),
    Saved("GPSLat", dtDouble),
    Saved("GPSLon", dtDouble),
    Saved("GPS", dtString),
    Saved("Kupni cena", dtDouble),
    Saved("Obvykla cena", dtDouble),
    Saved("PP bytova", dtDouble),
    Saved("PP nebytova", dtDouble),
    Saved("Pocet PP", dtDword),
    Saved("Pocet NP", dtDword),
    Saved("Pocet bytu", dtDword),
    Saved("Pocet nebytu", dtDword),
    Saved("Pocet garazi", dtDword),
    Saved("Rekonstrukce", dtDword),
    Saved("Rekonstrukce J", dtDword),
    Saved("Rok vystavby", dtWord),
    Saved("Rok rekonstrukce", dtString),
    Saved("Rok dilci rekonstrukce", dtString),
    Saved("Konstrukce", dtDword),
    Saved("Technicky stav", dtDword),
    Saved("Technicky stav jednotky", dtDword),
    Saved("Poloha v obci", dtDword),
    Saved("Okoli nemovitosti", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("Pripojky", dtDword),
    Saved("Druh dopravy", dtDword),
    Saved("Ostatni stavby", dtDword),
    Saved("Rizika", dtDword),
    Saved("Opotrebeni", dtDouble),
    Saved("Poznamky", dtRichText),
    Saved("Datum zaznamu", dtString),
    RunTime("Vyber", dtBool),
    RunTime("KU txt", dtString),
    Saved("Realitni portal print", dtBool),
    Saved("Realitni portal", dtString),
    Saved("URL", dtString),
    Saved("ID", dtString),
    Saved("GPS str", dtString),
    Saved("IsValuo", dtBool),
    Saved("DataValuo", dtDataObject, "DC_VALUO_DETAIL"),
    Saved("IsDPN", dtBool),
    Saved("IsCeMap", dtBool),
    Saved("DataCemap", dtDataObject, "DC_CEMAP_DETAIL"),
    Saved("DruhValuo", dtString),
    Saved("KonstrukceValuo", dtString),
    Saved("TechStavValuo", dtString),
    Saved("TechStavJednotkyValuo", dtString),
    Saved("VytapeniValuo", dtString),
    Saved("IsFlat", dtBool),
    Saved("Pouzit", dtBool),
    Saved("FotoSeznam", dtList, &DC_FOTO_ITEM),
    // The total typed under a methodology of factors, while one of coefficients makes "KC" their
    // product (UnitPriceCarryOver).
    RunTime("KC zadany", dtDouble),
    // Written by the computation for the report: a line of the comparable's coefficients will
    // print, a coefficient with its value, or where the factors are described and not valued
    // (IsKzc), a factor with its description.
    RunTime("Tisk koeficientu", dtBool),
    EndOfTable(),
};

// "Typ srovnani" is the comparison kind: by countable (0) or usable (1) floor area, by
// built-up volume (2), directly (3) or in words only (4). The unit comparison's tables of flats
// and non-residential units by size, floor and orientation ride along.
DataItem porovnavaciItems[] = {
    Saved("RTFPopis", dtRichText),
    Saved("Lokalita", dtString),
    Saved("Popis", dtString),
    Saved("Dispozice", dtString),
    Saved("Podlazi", dtString),
    Saved("Typ stavby", dtString),
    Saved("Typ srovnani", dtByte),
    Saved("Plochy automaticky", dtBool),
    Saved("Plocha", dtDouble),
    Saved("Zastavena plocha", dtDouble),
    Saved("Vymera", dtDouble),
    Saved("OP", dtDouble),
    Saved("Koeficienty", dtList, &DC_KOEFICIENT_ITEM),
    Saved("Seznam", dtList, &DC_POROV_TRH_ITEM),
    Saved("VK1", dtDouble),
    Saved("VK2", dtDouble),
    Saved("Zduvodneni", dtRichText),
    Saved("PHMIN", dtDouble),
    Saved("PHAVG", dtDouble),
    Saved("PHMAX", dtDouble),
    Saved("PHMIN JC", dtDouble),
    Saved("PHAVG JC", dtDouble),
    Saved("PHMAX JC", dtDouble),
    Saved("Porovnavaci hodnota", dtDouble),
    Saved("Porovnavaci hodnota JC", dtDouble),
    RunTime("UpdateKoeficienty", dtBool),
    RunTime("UpdateKoeficienty FR", dtBool),
    Saved("SJC byty", dtDouble),
    Saved("JCP", dtDouble),
    Saved("JCPN", dtDouble),
    Saved("IsFuture", dtBool),
    RunTime("Prehled jednotek", dtDataLink),
    Saved("Srovnavaci byty", dtList, &DC_PORCS_SROV_ITEM),
    Saved("Koef byty velikost", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("Koef byty podlazi", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("Koef byty orientace", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("Koef nebyty velikost", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("Koef nebyty podlazi", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("Koef nebyty orientace", dtList, &DC_PORCS_KOEF_ITEM),
    Saved("IsManualHodnota", dtBool),
    Saved("JCena", dtDouble),
    Saved("Cena", dtDouble),
    Saved("IsKzc", dtBool),
    // The unit price typed under a methodology that has it typed, while another methodology
    // computes "JCena" (UnitPriceCarryOver).
    RunTime("JCena zadana", dtDouble),
    EndOfTable(),
};

DataItem porovnavaciVItems[] = {
    RunTime("VymeraJC", dtDouble),
    RunTime("Prum_jedn_cena", dtDouble),
    RunTime("Compute cena", dtDouble),
    RunTime("Cena", dtDouble),
    RunTime("IsIndexy", dtBool),
    RunTime("IsZahlavi", dtBool),
    RunTime("IsVariacniKoeficient", dtBool),
    RunTime("IsCenaMinMax", dtBool),
    RunTime("IsCenaManual", dtBool),
    RunTime("IsCenaCompute", dtBool),
    RunTime("PlochaLabel", dtString),
    RunTime("IsPorovPouzeSlovne", dtBool),
    RunTime("IsPorovJednotka", dtBool),
    RunTime("IsPorovZP", dtBool),
    RunTime("IsPorovOP", dtBool),
    RunTime("IsPorovPrime", dtBool),
    RunTime("IsOnlyResult", dtBool),
    EndOfTable(),
};

void KoeficientItemDefaults(TKXDataObject* object) {
  object->SetDword("Typ", 0);
  object->SetDouble("Hodnota", 1.0);
}

// A comparable starts neutral, from the local store, and takes part in the comparison.
void PorovTrhItemDefaults(TKXDataObject* object) {
  object->SetDouble("KC", 1.0);
  object->SetDouble("KC zadany", KX_NaN);
  for (const char* code : {"Rekonstrukce", "Rekonstrukce J", "Pripojky", "Rizika", "Ostatni stavby", "Druh dopravy"})
    object->SetDword(code, 0);
  object->SetString("Box name", "Lokální"_cp);
  for (const char* item : {"DataValuo", "DataCemap", "Nemovitost"})
    object->CreateDataObject(item, TKXDataObject::kNoIndex);
  object->SetBool("Pouzit", true);
}

// The areas follow the appraisal's objects until the user takes them over; the variation
// coefficients start as not computed; each mandatory coefficient (energy performance, physical
// risks) may be offered once.
void PorovnavaciTrhDefaults(TKXDataObject* object) {
  object->SetBool("Plochy automaticky", true);
  object->SetByte("Typ srovnani", 0);
  object->SetDouble("VK1", KX_NaN);
  object->SetDouble("VK2", KX_NaN);
  object->SetDouble("JCena zadana", KX_NaN);
  object->SetBool("UpdateKoeficienty", true);
  object->SetBool("UpdateKoeficienty FR", true);
}

}  // namespace

void RegisterMarketComparisonClasses() {
  static bool declared = false;
  BindSubClassesByName(porovTrhItems);
  if (declared) return;
  declared = true;
  DC_KOEFICIENT_ITEM.Declare("DC_KOEFICIENT_ITEM", 0, koeficientItems, 0, KoeficientItemDefaults, nullptr, true);
  DC_POROV_TRH_ITEM.Declare("DC_POROV_TRH_ITEM", 0, porovTrhItems, 0, PorovTrhItemDefaults, nullptr, true);
  DC_POROVNAVACI_TRH.Declare("DC_POROVNAVACI_TRH", 0, porovnavaciItems, 0, PorovnavaciTrhDefaults, nullptr, true);
  DC_POROVNAVACI_TRH_V.Declare("DC_POROVNAVACI_TRH_V", 0, porovnavaciVItems, 0, nullptr, nullptr, true);
}
