#pragma once

#include "core/data/KXDataClass.h"

// The records of the market comparison ("POROVNAVACI_HODNOTA_VAR" and its variant for
// apartment buildings): a coefficient of a comparable or its definition, a comparable, the
// method's data and its results.
extern TKXDataClass DC_KOEFICIENT_ITEM;
extern TKXDataClass DC_POROV_TRH_ITEM;
extern TKXDataClass DC_POROVNAVACI_TRH;
extern TKXDataClass DC_POROVNAVACI_TRH_V;

// Declares and registers the four classes in the order above; a further call declares nothing
// again. The common records and the unit comparison's records must be registered first. A
// comparable's "DataValuo" and "DataCemap" name the market-data services' classes of market/:
// they are taken from the class registry by name, by this call or a later one.
void RegisterMarketComparisonClasses();
