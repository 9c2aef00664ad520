/*
 * Reads the valuation year from the document context of a control.
 */
#include "shell/forms/ControlServices.h"

#include "shell/ApplicationServices.h"

std::uint16_t ValuationYear(QWidget* control) { return ValuationYearOf(FindDocumentContext(control)); }
