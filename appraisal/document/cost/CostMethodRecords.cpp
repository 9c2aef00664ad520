/*
 * Holds the data class objects of the cost method and registers them group by group. Each group
 * has its own flag, so the functions can be called repeatedly and in any order, and
 * RegisterBuildingDataClasses pulls in the depreciation classes it depends on.
 */
#include "appraisal/document/cost/CostMethodRecords.h"

#include "appraisal/document/cost/CostMethodRecordsTables.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_OPOTREBENI_BASE;
TKXDataClass DC_ANALYTIKA_ITEM;
TKXDataClass DC_OPOTREBENI_ANALYT;
TKXDataClass DC_OPOTREBENI_ITEM_V;
TKXDataClass DC_VLASTNICKY_PODIL;
TKXDataClass DC_VLASTNICKY_PODIL_V;
TKXDataClass DC_JEDNOTKA;
TKXDataClass DC_MULTI_ITEM;
TKXDataClass DC_PODLAZI;
TKXDataClass DC_OP;
TKXDataClass DC_PLOCHA;
TKXDataClass DC_VECNA_VYBAVENI_ITEM;
TKXDataClass DC_VECNA_OSTATNI;
TKXDataClass DC_PODLAZI_VECNA;
TKXDataClass DC_ENERGETICKY_PRUKAZ;
TKXDataClass DC_TECHNICKY_STAV_BUDOVY;
TKXDataClass DC_DATA_ENA;
TKXDataClass DC_VECNA_THU;
TKXDataClass DC_VECNA_THU_V;

void RegisterDepreciationDataClasses() {
  static bool declared = false;
  if (declared) return;
  // Set before declaring, so a call that came back here during the declaration would return at
  // once.
  declared = true;
  costmethod::DeclareDepreciationClasses();
}

void RegisterOwnershipShareClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  costmethod::DeclareOwnershipShareClasses();
}

void RegisterBuildingDataClasses() {
  static bool declared = false;
  RegisterDepreciationDataClasses();
  // Stands before the test of the flag on purpose: the binding has to be tried again on later
  // calls, while the declarations below run once.
  costmethod::BindVariantSubClasses();
  if (declared) return;
  declared = true;
  costmethod::DeclareAreaClasses();
  costmethod::DeclareElementClasses();
  costmethod::DeclareCostFloorClass();
  costmethod::DeclareEnergyClasses();
  costmethod::DeclareVariantClasses();
}

void RegisterCostMethodRecords() {
  RegisterDepreciationDataClasses();
  RegisterOwnershipShareClasses();
  RegisterBuildingDataClasses();
}
