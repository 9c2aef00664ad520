#pragma once

#include "core/data/KXDataClass.h"

// The RB bank's report records: a valued object of the title page, the title page, and the
// supervision's sums. They exist only while a report is made.
extern TKXDataClass DC_TITULNI_ITEM_RB_V;
extern TKXDataClass DC_TITULNI_RB_V;
extern TKXDataClass DC_SUPERVIZE_RB_V;

// Declares and registers the three classes in the order above; a further call does nothing.
// The cost method's records and the common records must be registered first.
void RegisterRbDataClasses();
