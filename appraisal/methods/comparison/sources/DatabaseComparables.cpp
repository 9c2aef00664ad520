/*
 * Carries data both ways between an appraisal and the comparables database: it prefills the search
 * criteria, and later turns the marked results into comparables in the method's "Seznam". The
 * import walks the result list through TakeChosenDatabaseResults, which knows nothing of
 * comparables and hands each marked result to a callback. With a local store the comparable first
 * takes over the result's full record, and then single items are set from the result itself.
 * Results stay owned by the database throughout; only a record loaded for one comparable is owned
 * here, until that comparable is made.
 */
#include "appraisal/methods/comparison/sources/DatabaseComparables.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"

#include <memory>

namespace {

// A code without a text gives null, and the item then keeps what the assigned record brought.
void DatabaseSetText(TKXDataObject& comparable, const char* item, const char* text) {
  if (text) comparable.SetString(item, text);
}

// The method's area; none for a method that holds no such area (the land method's criteria ask
// for the same areas).
double MethodArea(TKXDataObject& method, const char* item) {
  return method.HasItem(item, dtDouble) ? method.GetDouble(item) : KX_NaN;
}

}  // namespace

// The reference returned may point into loaded, so the caller has to keep loaded alive as long as
// it uses the record. A linked "Detail" is preferred and stays its owner's; the store is asked
// only when there is none, and a failed load falls back to the result.
TKXDataObject& DatabaseSourceRecord(TKXDataObject& result, bool localStore, TComparableServices& services,
                                    std::unique_ptr<TKXDataObject>& loaded) {
  if (!localStore) return result;
  if (auto* detail = static_cast<TKXDataObject*>(result.GetPointer("Detail"))) return *detail;
  loaded.reset(services.LoadDetail(result.GetDword("NemovitostId")));
  return loaded ? *loaded : result;
}

// Objects and deeds may be missing, in which case their criteria are left untouched. The
// appraisal's main record is required.
void FillDatabaseCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal, TKXDataObject& method) {
  TKXDataObject& data = *appraisal.appraisal;
  criteria.SetDword("Typ nemovitosti", DpnPropertyType(appraisal.group));
  if (appraisal.objects) criteria.SetDword("Konstrukce", appraisal.objects->GetDword("Konstrukcni charakteristika"));
  // The byte's empty value would otherwise reach the wider item as an ordinary positive number; -1
  // keeps it recognisable as empty.
  const std::uint8_t state = data.GetByte("Nalez.Technicky stav");
  criteria.SetInt32("Stav", state == kEmptyByte ? -1 : state);
  const std::uint32_t connections = data.GetDword("Nalez.Druh pripojky");
  criteria.SetDword("Pripojky", DpnConnections(connections == kEmptyDword ? 0 : connections));
  criteria.SetDword("Druh nemovitosti", 0);
  if (TKXDataObject* deeds = appraisal.Deeds()) {
    criteria.SetByte("Region", deeds->GetByte("Kraj"));
    criteria.SetByte("Okres", deeds->GetByte("Okres"));
    criteria.SetDword("Obec", deeds->GetDword("Obec"));
    criteria.SetDword("KU", deeds->GetDword("KU code"));
    criteria.SetString("Ulice", deeds->GetString("Ulice"));
    criteria.SetString("CO", deeds->GetString("Cislo orientacni"));
  }
  criteria.SetDouble("UPlocha", MethodArea(method, "Plocha"));
  criteria.SetDouble("ZPlocha", MethodArea(method, "Zastavena plocha"));
  criteria.SetDouble("PPlocha", MethodArea(method, "Vymera"));
  if (TKXDataObject* objects = appraisal.objects) {
    // The one criterion "Pocet" changes its meaning with the property: the floor for a unit,
    // otherwise a number of flats, read from a separate item for group 1.
    const char* count = appraisal.IsUnit()       ? "Podlazi bytu"
                        : appraisal.group == 1 ? "Pocet bytovych jednotek RD"
                                               : "Pocet bytovych jednotek";
    criteria.SetDword("Pocet", objects->GetDword(count));
  }
}

TKXDataObject& AppendDatabaseComparable(TKXDataObject& method, TKXDataObject& result, bool localStore,
                                        TComparableServices& services, std::uint16_t dpi) {
  TKXDataObject& comparable = *AppendListRecord(&method, "Seznam");
  comparable.SetBool("IsDPN", true);
  std::unique_ptr<TKXDataObject> loaded;
  // The full record is needed only for this assignment. From here on the values are read from the
  // result, whose item names differ from the comparable's, as with "Zapocitatelna plocha" and
  // "Plocha".
  comparable.Assign(&DatabaseSourceRecord(result, localStore, services, loaded));
  const std::uint32_t type = result.GetDword("Typ nemovitosti");
  comparable.SetBool("IsFlat", type == 2 || type == 3);
  DatabaseSetText(comparable, "KonstrukceValuo", DpnConstructionText(result.GetDword("Konstrukce")));
  DatabaseSetText(comparable, "TechStavValuo", DpnStateText(result.GetDword("Technicky stav")));
  DatabaseSetText(comparable, "TechStavJednotkyValuo", DpnStateText(result.GetDword("Technicky stav jednotky")));
  DatabaseSetText(comparable, "VytapeniValuo", DpnHeatingText(result.GetDword("Vytapeni")));
  comparable.SetString("NazevOkresu", result.GetString("NazevOkresu"));
  comparable.SetString("NazevObce", result.GetString("NazevObce"));
  comparable.SetDword("NemovitostId", result.GetDword("NemovitostId"));
  const double purchase = result.GetDouble("Kupni cena");
  // The purchase price is taken only from 1 up. With a purchase price of 0 and a usual price of 3
  // 000 000 the comparable costs 3 000 000; an empty purchase price gives the same.
  comparable.SetDouble("Cena", !is_NaN(purchase) && purchase >= 1 ? purchase : result.GetDouble("Obvykla cena"));
  comparable.SetDouble("Plocha", result.GetDouble("Zapocitatelna plocha"));
  comparable.SetString("Nazev", result.GetString("Nemovitost.Nazev"));
  comparable.SetDouble("Vymera", result.GetDouble("Vymera pozemku"));
  comparable.SetDouble("Plocha zahrady", result.GetDouble("Plocha zahrady"));
  comparable.SetString("Lokalita", result.GetString("NazevKU"));
  AppendFreshCoefficients(method, comparable);
  // The photo is the result's, not the full record's. When it is empty, "Main foto" stays as the
  // assignment above left it.
  const TKXFile* photo = result.GetFile("Main foto");
  if (photo && !photo->IsEmpty()) ReduceMainPhoto(*photo, *comparable.GetFile("Main foto"), dpi);
  return comparable;
}

int TakeChosenDatabaseResults(TKXDataObject& criteria, const std::function<void(TKXDataObject& result)>& append) {
  TKXList* results = criteria.GetList("Seznam");
  if (!results) return 0;
  int added = 0;
  for (std::uint16_t i = 0; i < results->GetCount(); ++i) {
    auto* result = dynamic_cast<TKXDataObject*>(results->GetItem(i));
    if (!result || !result->GetBool("Vyber")) continue;
    // Cleared before the callback runs, so a copy the callback makes of the result does not carry
    // the mark.
    result->SetBool("Vyber", false);
    append(*result);
    ++added;
  }
  // Done after the loop, as emptying the list earlier would upset the indexes. It also happens
  // when nothing was marked, so a finished import leaves no results behind.
  results->Clear(false);
  return added;
}

// The callback holds references to the arguments, which is enough because it is called only before
// this function returns.
int ImportDatabaseSelection(TKXDataObject& method, TKXDataObject& criteria, bool localStore,
                            TComparableServices& services, std::uint16_t dpi) {
  return TakeChosenDatabaseResults(criteria, [&](TKXDataObject& result) {
    AppendDatabaseComparable(method, result, localStore, services, dpi);
  });
}
