#pragma once

#include "core/data/KXDataClass.h"

// The assessment of the client's construction costs ("Posouzeni nakladu" of the root record):
// its construction lines, the references to the buildings under reconstruction, and the
// assessment itself with the client's and the appraiser's costs.
extern TKXDataClass DC_POSOUZENI_NAKLADU_ITEM;
extern TKXDataClass DC_OBJEKTY_REF;
extern TKXDataClass DC_POSOUZENI_NAKLADU;

// Declares and registers the three classes in the order above; a further call does nothing.
void RegisterCostAssessmentClasses();
