#pragma once

#include "core/data/KXDataClass.h"

// The BH bank's records: the input of a supervision ("SupervizeBH" of the root record) and the
// report data built from it, and the title page's report data with one row per valued object.
extern TKXDataClass DC_SUPERVIZE_BH;
extern TKXDataClass DC_SUPERVIZE_BH_V;
extern TKXDataClass DC_TITULNI_ITEM_BH_V;
extern TKXDataClass DC_TITULNI_BH_V;

// Declares and registers the four classes in the order above; a further call does nothing.
// The cost method's records (RegisterCostMethodRecords) and the title deeds
// (RegisterIdentificationClasses) must be registered first.
void RegisterBhDataClasses();
