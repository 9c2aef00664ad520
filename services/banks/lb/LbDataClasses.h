#pragma once

#include "core/data/KXDataClass.h"

// The LB bank's (Max banka) report records: a valued object of the title page and the title
// page. They exist only while a report is made.
extern TKXDataClass DC_TITULNI_ITEM_LB_V;
extern TKXDataClass DC_TITULNI_LB_V;

// Declares and registers the two classes in the order above; a further call does nothing.
// The cost method's records and the common records must be registered first.
void RegisterLbDataClasses();
