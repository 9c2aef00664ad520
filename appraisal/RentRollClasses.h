#pragma once

#include "core/data/KXDataClass.h"

// The appraisal's rent roll ("Rent Roll" of the root record): its lease rows, imported and
// entered by hand, the areas and incomes per space category from the rent roll and from the
// yield method, and the report's flags of the categories present.
extern TKXDataClass DC_RENT_ROLL_ITEM;
extern TKXDataClass DC_SOUHRN_ITEM;
extern TKXDataClass DC_RENT_ROLL;
extern TKXDataClass DC_RENT_ROLL_V;

// Declares and registers the four classes in the order above; a further call does nothing.
void RegisterRentRollClasses();
