#pragma once

#include "core/data/KXDataClass.h"
#include "core/text/KXString.h"

class TKXDataClassObject;

// The records that exist only while a report is made: the flags and wordings that templates
// test, texts composed from the appraisal and small tables. Data functions make them and push
// them; the templates read their items by name.
extern TKXDataClass DC_TEMPLATE_NAME;
extern TKXDataClass DC_TITULNI_STRANA_V;
extern TKXDataClass DC_REKAPITULACE_V;
extern TKXDataClass DC_REKAPITULACE_PUDA;
extern TKXDataClass DC_NEMOVITOST_INF;
extern TKXDataClass DC_HS_KONSTRUKCE_ITEM;
extern TKXDataClass DC_HS_KONSTRUKCE;
extern TKXDataClass DC_PREPARE_TABLE_ITEM;
extern TKXDataClass DC_HS_PREPARE_TABLE;
extern TKXDataClass DC_HS_PREPARE_DATA_VHO;
extern TKXDataClass DC_PREPARE_DATA_REPORT;
extern TKXDataClass DC_HS_PREPARE_JOC;
extern TKXDataClass DC_HS_PJVYNOS;
extern TKXDataClass DC_HS_PREPARE_KOEFICIENTY_ITEM;
extern TKXDataClass DC_HS_PREPARE_KOEFICIENTY;
extern TKXDataClass DC_INIT_V;
extern TKXDataClass DC_TITULNI_ITEM_HS_V;
extern TKXDataClass DC_TITULNI_HS_V;
extern TKXDataClass DC_NALEZ_V;
extern TKXDataClass DC_REKAPITULACE_DEF_V;
extern TKXDataClass DC_ANALYZA_V;
extern TKXDataClass DC_LV_V;

// The objects that several report functions share; they are reused and overwritten by every
// report and live from RegisterReportPrepClasses to UnregisterReportPrepClasses.
struct TReportPrepStatics {
  // Every text that a loop answers is copied here and handed out by address.
  TKXString* resultText;
  // The part of a report that is not divided into parts (DC_CASTI).
  TKXDataClassObject* currentPart;
  TKXDataClassObject* templateName;
  TKXDataClassObject* titlePage;
  TKXDataClassObject* recapitulation;
};

// Null pointers before registration and after unregistration.
const TReportPrepStatics& ReportPrepStatics();

// Registers the 22 classes in the order above and makes the shared objects, each right after
// its class. Needs the appraisal's records (DC_CASTI, DC_ADRESA, DC_STRING_LIST and the cost
// method's "DC VECNA THU", "DC VECNA THU V", DC_VECNA_OSTATNI) registered first. A further call
// does nothing; registering again after UnregisterReportPrepClasses gives the flags record the
// flags of the banks registered since.
void RegisterReportPrepClasses();
// Releases the shared objects and unregisters the classes in the reverse order.
void UnregisterReportPrepClasses();
