#pragma once

#include "core/data/KXDataClass.h"

// The records of the land valuation by comparison ("Pozemky PM"): a comparable parcel, a state
// line of a parcel, a valued parcel, the method's data and its results.
extern TKXDataClass DC_POROV_POZEMEK_PM;
extern TKXDataClass DC_ST;
extern TKXDataClass DC_POZEMEK;
extern TKXDataClass DC_POZEMKY_PM;
extern TKXDataClass DC_POZEMKY_PM_V;

// Declares and registers the five classes in the order above; a further call declares nothing
// again. The common records and the cost method's records must be registered first. A
// comparable's "DataValuo" names the market-data service's class, which a higher library
// registers: it is taken from the class registry by name, by this call or a later one.
void RegisterLandComparisonClasses();
