/*
 * Builds two export records from the data of a valued object's first method, one around a list of
 * comparable properties and one around a list of let spaces. Both builders run the same way: fetch
 * the method, create the record, copy the list item by item, then copy the totals by a table of
 * name pairs and the rich text last. The figures are taken as the method stored them and nothing
 * is recalculated. The caller owns the returned record.
 */
#include "core/data/KXDataClassObject.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"

namespace {

// Export item and the method's item of the same value.
struct CopiedDouble {
  // The target name comes first: {"JednotkovaCena", "JCena"} reads JCena and sets JednotkovaCena.
  // Both are plain strings, so a swapped pair would still compile.
  const char* to;
  const char* from;
};

void CopyExportDoubles(TKXDataObject& source, TKXDataObject& target, std::initializer_list<CopiedDouble> items) {
  for (const CopiedDouble& item : items) target.SetDouble(item.to, source.GetDouble(item.from));
}

}  // namespace

// Null when the object has no method, before a record is created, so the caller must test the
// result.
std::unique_ptr<TKXDataClassObject> BuildComparisonRecord(TKXObject& object, std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_POROVNAVACI);
  record->SetDword("FCIndex", functionalUnit);
  // The list is named here for the appends and again for NewListRecord in the loop; a renamed list
  // must change in both places.
  TKXList* comparables = record->GetList("SrovnatelneNemovitosti");
  ForEachListRecord(data.GetList("Seznam"), [&](TKXDataClassObject& comparable) {
    auto item = NewListRecord(*record, "SrovnatelneNemovitosti");
    item->SetString("Nazev", comparable.GetString("Nazev"));
    CopyExportDoubles(comparable, *item,
                      {{"Cena", "Cena"},
                       {"Plocha", "Plocha"},
                       {"JednotkovaCena", "JCena"},
                       {"CelkovyKoeficient", "KC"},
                       {"UpravenaJednotkovaCena", "UCena"}});
    item->SetDword("EnergetickyPrukaz", comparable.GetDword("Energeticky prukaz"));
    // The item is handed over here, so everything must be set on it before this call.
    AppendExportRecord(comparables, std::move(item));
  });
  CopyExportDoubles(data, *record,
                    {{"VariacniKoeficientPred", "VK1"},
                     {"VariacniKoeficientPo", "VK2"},
                     {"JednotkoveMnozstvi", "Plocha"},
                     {"JednotkovaCena", "JCena"},
                     {"MinJC", "PHMIN JC"},
                     {"AvgJC", "PHAVG JC"},
                     {"MaxJC", "PHMAX JC"},
                     {"PorovnavaciHodnota", "Porovnavaci hodnota"}});
  CopyExportRichText(data, "RTFPopis", *record, "Popis");
  return record;
}

std::unique_ptr<TKXDataClassObject> BuildYieldRecord(TKXObject& object, std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_VYNOSOVA);
  record->SetDword("FCIndex", functionalUnit);
  TKXList* incomes = record->GetList("Vynosy");
  ForEachListRecord(data.GetList("Vynosy"), [&](TKXDataClassObject& space) {
    auto item = NewListRecord(*record, "Vynosy");
    // The XML names the kind of space and the space's own name the other way round.
    item->SetString("Nazev", space.GetString("Typ str"));
    item->SetString("Podlazi", space.GetString("Nazev"));
    // "Najem" stands on both sides with different contents: the export's Najem is the method's
    // JCena, while the method's own Najem becomes MesicniNajem.
    CopyExportDoubles(space, *item,
                      {{"Plocha", "Vymera"}, {"Najem", "JCena"}, {"MesicniNajem", "Najem"}, {"RocniNajem", "Hodnota"}});
    AppendExportRecord(incomes, std::move(item));
  });
  // The method's "Cena" becomes VynosovaHodnota here, whereas in the comparison record "Cena" is
  // the price of a single comparable.
  CopyExportDoubles(data, *record,
                    {{"HrubyVynosCelkem", "Prijmy celkem"},
                     {"DosahovaneProcentoPronajmutiProstor", "Procento pronajmuti"},
                     {"UpravenyVynosCelkem", "Vynosy celkem"},
                     {"NakladyNaUdrzbu", "Udrzba H"},
                     {"NakladyNaSpravu", "Provoz H"},
                     {"Pojisteni", "Pojisteni H"},
                     {"DanZNemovitosti", "Dan H"},
                     {"OstatniNaklady", "Ostatni H"},
                     {"NakladyCelkem", "Naklady celkem"},
                     {"CistyVynos", "Zisk"},
                     {"MiraKapitalizace", "Urok"},
                     {"VynosovaHodnota", "Cena"}});
  CopyExportRichText(data, "Popis", *record, "Popis");
  return record;
}
