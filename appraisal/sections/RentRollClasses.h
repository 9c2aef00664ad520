#pragma once

#include "core/data/KXDataClass.h"

// The appraisal's rent roll ("Rent Roll" of the root record): its lease rows, imported and
// entered by hand, the areas and incomes per space category from the rent roll and from the
// yield method, and the report's flags of the categories present.
extern TKXDataClass DC_RENT_ROLL_ITEM;
extern TKXDataClass DC_SOUHRN_ITEM;
extern TKXDataClass DC_RENT_ROLL;
extern TKXDataClass DC_RENT_ROLL_V;

// The space categories of the summaries (DC_SOUHRN_ITEM) in item order, the report view's
// flag of each (DC_RENT_ROLL_V) in the same order, and the rent roll's four summaries.
inline constexpr int kRentRollCategoryCount = 11;
extern const char* const RentRollCategories[kRentRollCategoryCount];
extern const char* const RentRollCategoryFlags[kRentRollCategoryCount];
extern const char* const RentRollSummaries[4];

// Declares and registers the four classes in the order above; a further call does nothing.
void RegisterRentRollClasses();
