#pragma once

#include "report/engine/stack/ReportFunctionTypes.h"

// The registered rows whose functions live in other modules (the report's data functions, the
// banks' title pages, protocols and supervisions) call what those modules put in their slots,
// by the row's name; a row whose slot is empty gives nothing. A module fills its slots at
// start-up, before the first report; a name that no row of the kind has fills nothing.
void FillFuncSlot(const char* name, TFuncFce function);
void FillIfSlot(const char* name, TIfFce function);
void FillForSlot(const char* name, TForFce function);
