#pragma once

#include "core/data/KXDataClass.h"

// The easements on valued land ("VBremena" of the land methods' data): the easement with its
// term, benefit and ownership share, its rent and price lines, and its report record.
extern TKXDataClass DC_VECNA_BREMENA_ITEM;
extern TKXDataClass DC_VECNA_BREMENA;
extern TKXDataClass DC_VECNA_BREMENA_V;

// Declares and registers the three classes in the order above; a further call does nothing.
// The cost method's records (the ownership share) must be registered first.
void RegisterEasementDataClasses();
