/*
 * Owns the class objects and registers them in dependency order: cost-method records, the unit
 * overview, then the yield classes. Each step first calls the one it builds on, so either group
 * can be requested alone.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecordsTables.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_PREHLED_JEDNOTEK_ITEM;
TKXDataClass DC_PORCS_SROV_ITEM;
TKXDataClass DC_PREHLED_JEDNOTEK_TYP;
TKXDataClass DC_PREHLED_JEDNOTEK_TYP_N;
TKXDataClass DC_PREHLED_JEDNOTEK;
TKXDataClass DC_PORCS_KOEF_ITEM;
TKXDataClass DC_VYNOS_ITEM;
TKXDataClass DC_ANALYZA;
TKXDataClass DC_VYNOSOVA_TRH;
TKXDataClass DC_VYNOSOVA_TRH_V;

void RegisterUnitOverviewClasses() {
  static bool declared = false;
  // Stands before the flag test, so the cost-method registration is called on a repeated call too.
  RegisterCostMethodRecords();
  if (declared) return;
  // Set before the declarations, so a nested call would return here instead of declaring twice.
  declared = true;
  unityield::DeclareOverviewItemClass();
  unityield::DeclareUnitTypeClasses();
  unityield::DeclareOverviewClass();
  unityield::DeclareSizeCoefficientClass();
}

void RegisterYieldDataClasses() {
  static bool declared = false;
  RegisterUnitOverviewClasses();
  if (declared) return;
  declared = true;
  unityield::DeclareYieldClasses();
}

void RegisterUnitComparisonYieldRecords() {
  RegisterUnitOverviewClasses();
  RegisterYieldDataClasses();
}
