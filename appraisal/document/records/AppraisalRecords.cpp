/*
 * Defines a family of appraisal record classes as global objects and registers them. Each class is
 * declared from an item table and, where new records need defaults, an initialiser.
 * RegisterAppraisalDataClasses first binds the classes that two of the tables name by text; a
 * static flag then lets only the first call declare the classes.
 */
#include "appraisal/document/records/AppraisalRecords.h"

#include "appraisal/document/records/AppraisalRecordsDefaults.h"
#include "appraisal/document/records/AppraisalRecordsTables.h"
#include "appraisal/document/records/SubClassBinding.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_CASTI;
TKXDataClass DC_TITULNI_STRANA;
TKXDataClass DC_PRISTUP_POZ;
TKXDataClass DC_NALEZ;
TKXDataClass DC_POVODNOVA_MAPA;
TKXDataClass DC_FYZICKE_RIZIKO_HS;
TKXDataClass DC_FYZICKA_RIZIKA_HS;
TKXDataClass DC_RIZIKA;
TKXDataClass DC_REKAPITULACE_ITEM;
TKXDataClass DC_REKAPITULACE;
TKXDataClass DC_PRAVO_STAVBY_V;
TKXDataClass DC_ODHAD_V;
TKXDataClass DC_PROTOKOL_KONSTRUKCE;
TKXDataClass DC_PROTOKOLY_SUBITEM;
TKXDataClass DC_PROTOKOLY_ITEM;
TKXDataClass DC_POSUDEK;

namespace {

using namespace appraisalrecords;

// None of the classes converts: records of older versions are read item by item by name.
void DeclareAppraisalClasses() {
  // The calls follow the order of the definitions above, and a new class has to take the same
  // place in both lists. A class with nullptr after its table's second number has no initialiser
  // and so sets no defaults.
  DC_CASTI.Declare("DC_CASTI", 0, castiItems, 0, nullptr, nullptr, true);
  DC_TITULNI_STRANA.Declare("DC_TITULNI_STRANA", 0, titulniStranaItems, 0, InitTitlePage, nullptr, true);
  DC_PRISTUP_POZ.Declare("DC_PRISTUP_POZ", 0, pristupPozItems, 0, nullptr, nullptr, true);
  DC_NALEZ.Declare("DC_NALEZ", 0, nalezItems, 0, InitFindings, nullptr, true);
  DC_POVODNOVA_MAPA.Declare("DC_POVODNOVA_MAPA", 0, povodnovaMapaItems, 0, nullptr, nullptr, true);
  DC_FYZICKE_RIZIKO_HS.Declare("DC_FYZICKE_RIZIKO_HS", 0, fyzickeRizikoHsItems, 0, InitHazard, nullptr, true);
  DC_FYZICKA_RIZIKA_HS.Declare("DC_FYZICKA_RIZIKA_HS", 0, fyzickaRizikaHsItems, 0, InitHazardSet, nullptr, true);
  DC_RIZIKA.Declare("DC_RIZIKA", 0, rizikaItems, 0, InitRisks, nullptr, true);
  DC_REKAPITULACE_ITEM.Declare("DC_REKAPITULACE_ITEM", 0, rekapitulaceItemItems, 0, nullptr, nullptr, true);
  DC_REKAPITULACE.Declare("DC_REKAPITULACE", 0, rekapitulaceItems, 0, InitRecapitulation, nullptr, true);
  DC_PRAVO_STAVBY_V.Declare("DC_PRAVO_STAVBY_V", 0, pravoStavbyVItems, 0, nullptr, nullptr, true);
  DC_ODHAD_V.Declare("DC_ODHAD_V", 0, odhadVItems, 0, InitReportRecord, nullptr, true);
  DC_PROTOKOL_KONSTRUKCE.Declare("DC_PROTOKOL_KONSTRUKCE", 0, protokolKonstrukceItems, 0, InitConstructionRow,
                                 nullptr, true);
  DC_PROTOKOLY_SUBITEM.Declare("DC_PROTOKOLY_SUBITEM", 1, protokolySubitemItems, 0, InitProtocolBuilding, nullptr,
                               true);
  DC_PROTOKOLY_ITEM.Declare("DC_PROTOKOLY_ITEM", 1, protokolyItemItems, 0, InitProtocol, nullptr, true);
  DC_POSUDEK.Declare("DC_POSUDEK", 0, posudekItems, 0, InitReportContext, nullptr, true);
}

}  // namespace

void RegisterAppraisalDataClasses() {
  static bool declared = false;
  // Binding comes before the flag is tested, so a later call can still take up classes registered
  // after the first one.
  BindSubClassesByName(rekapitulaceItems);
  BindSubClassesByName(protokolyItemItems);
  if (declared) return;
  // Set before the declarations, so a call made while they run would not declare the classes
  // again.
  declared = true;
  DeclareAppraisalClasses();
}
