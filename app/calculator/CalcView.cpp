/*
 * Stores the calculator's view as one flag of the program options, true for Builders.
 */
#include "app/calculator/CalcView.h"

#include "core/data/KXDataObject.h"
#include "document/options/OptionGroups.h"

void StoreCalcView(CalcView view) {
  if (TKXDataObject* program = OptionGroup(ogProgram)) program->SetBool("Calc special", view == CalcView::Builders);
}
