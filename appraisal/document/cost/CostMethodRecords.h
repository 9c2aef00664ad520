#pragma once

#include "core/data/KXDataClass.h"

// The records of the cost method and those it shares with the rest of the appraisal.
//
// Depreciation: of a building by age and lifetimes, one construction element of the analytic
// depreciation, a building's depreciation with its analytic elements, and the result shown in
// the report (run time only).
extern TKXDataClass DC_OPOTREBENI_BASE;
extern TKXDataClass DC_ANALYTIKA_ITEM;
extern TKXDataClass DC_OPOTREBENI_ANALYT;
extern TKXDataClass DC_OPOTREBENI_ITEM_V;

// A co-ownership share applied to a price, and its report figures (run time only).
extern TKXDataClass DC_VLASTNICKY_PODIL;
extern TKXDataClass DC_VLASTNICKY_PODIL_V;

// Buildings: an area of a floor or unit, an entry of a multi-object list, a floor, a built-up
// volume or quantity, an area, a floor of the cost method, a construction element, another
// structure, the energy certificate, the technical state, the energy data for the bank, and
// the inputs and results of a cost-method variant. The last two are registered under the
// names "DC VECNA THU" and "DC VECNA THU V".
extern TKXDataClass DC_JEDNOTKA;
extern TKXDataClass DC_MULTI_ITEM;
extern TKXDataClass DC_PODLAZI;
extern TKXDataClass DC_OP;
extern TKXDataClass DC_PLOCHA;
extern TKXDataClass DC_VECNA_VYBAVENI_ITEM;
extern TKXDataClass DC_VECNA_OSTATNI;
extern TKXDataClass DC_PODLAZI_VECNA;
extern TKXDataClass DC_ENERGETICKY_PRUKAZ;
extern TKXDataClass DC_TECHNICKY_STAV_BUDOVY;
extern TKXDataClass DC_DATA_ENA;
extern TKXDataClass DC_VECNA_THU;
extern TKXDataClass DC_VECNA_THU_V;

// Each declares and registers its group in the order above; a further call declares nothing
// again. The classes are destroyed in the reverse order at program end.
void RegisterDepreciationDataClasses();
void RegisterOwnershipShareClasses();
// Needs the depreciation classes (a building holds its depreciation) and registers them first
// when they are not yet. The list "Urs_objekty" holds records of the price catalogue's class
// "DC_THU_ITEM", which a higher library registers: it is taken from the class registry by name
// when this runs, and a further call takes it up when it was registered since.
void RegisterBuildingDataClasses();

// The three in order.
void RegisterCostMethodRecords();
