/*
 * Writes the chosen view into the program options as a flag, and does nothing when that option
 * group is not available.
 */
#include "program/calculator/CalcView.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

void StoreCalcView(CalcView view) {
  TKXDataObject* program = OptionGroup(ogProgram);
  if (program) program->SetBool("Calc special", view == CalcView::Builders);
}
