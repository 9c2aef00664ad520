#pragma once

#include "appraisal/review/recapitulation/Recapitulation.h"

#include <array>

class TKXDataObject;

// Before a report the objects that take part are chosen anew: each section of the property type
// takes a number of active objects (one, none or any), in list order; the others are set
// inactive. Land objects within the count are marked used.

// How many active objects of each section a state takes; -1 takes any number.
struct TObjectBudgets {
  int buildings = 1;
  int land = 1;
  int yield = 1;
  int comparison = 1;
  int other = 1;
};

// The budgets of the current state ([0]) and the future state ([1]) for the root's property
// type, with the yield and comparison methods switched off on the title page taking none. The
// switches are read where the code's bank chooses the methods per state (MethodsChosenPerState)
// with "Druh odhadu" 0 and count as on otherwise; the title page is not changed.
std::array<TObjectBudgets, 2> ObjectBudgetsOf(TKXDataObject& root);

// Sets "Is active" (and "Is used" of land) of the objects of both states by the budgets; in a
// state class without separate future objects every future object is inactive.
void ApplyObjectBudgets(TRecapAppraisal& appraisal);
