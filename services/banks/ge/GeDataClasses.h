#pragma once

#include "core/data/KXDataClass.h"

// MONETA's report records: a valued object of the title page and the title page. They exist
// only while a report is made.
extern TKXDataClass DC_TITULNI_ITEM_GE_V;
extern TKXDataClass DC_TITULNI_GE_V;

// Declares and registers both classes, the item first; a further call does nothing. The cost
// method's records and the common records must be registered first.
void RegisterGeDataClasses();
