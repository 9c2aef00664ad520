#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>

class TKXList;
struct SelItem;

// The unit overview of a building with many units: one flat, non-residential unit or garage,
// one comparable unit of a type, a type of flats or garages, a type of non-residential units,
// the overview itself (the appraisal holds one per building state) and one step of a size
// coefficient table.
extern TKXDataClass DC_PREHLED_JEDNOTEK_ITEM;
extern TKXDataClass DC_PORCS_SROV_ITEM;
extern TKXDataClass DC_PREHLED_JEDNOTEK_TYP;
extern TKXDataClass DC_PREHLED_JEDNOTEK_TYP_N;
extern TKXDataClass DC_PREHLED_JEDNOTEK;
extern TKXDataClass DC_PORCS_KOEF_ITEM;

// The yield method: one income item, the income analysis by kind of space, the inputs of the
// market yield method and the results of a yield variant (run time only).
extern TKXDataClass DC_VYNOS_ITEM;
extern TKXDataClass DC_ANALYZA;
extern TKXDataClass DC_VYNOSOVA_TRH;
extern TKXDataClass DC_VYNOSOVA_TRH_V;

// Each declares and registers its group in the order above; a further call declares nothing
// again. The classes are destroyed in the reverse order at program end. The overview lists
// buildings of the cost method and registers the cost-method records first; the yield records
// hold size coefficient tables and register the unit overview first.
void RegisterUnitOverviewClasses();
void RegisterYieldDataClasses();

// Both in order.
void RegisterUnitComparisonYieldRecords();

// The income kinds 0 to 6: the caption as the row's text, and as its alternative text the
// text that the yield computation writes into an income item's "Typ str".
const SelItem* YieldSpaceKindItems();

// The first record of a unit-overview list whose "Idx jednotka" is the number; null when
// there is none or no list.
TKXDataObject* FindOverviewItemByIndex(TKXList* list, std::uint32_t number);
