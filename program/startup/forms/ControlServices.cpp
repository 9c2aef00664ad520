/*
 * Finds the control's document context and takes the valuation year from it.
 */
#include "program/startup/forms/ControlServices.h"

#include "program/startup/ApplicationServices.h"

std::uint16_t ValuationYear(QWidget* control) { return ValuationYearOf(FindDocumentContext(control)); }
