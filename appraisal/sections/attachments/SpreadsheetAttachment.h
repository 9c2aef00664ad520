#pragma once

#include "platform/rtl/text/AnsiString.h"

// The rules of a spreadsheet attachment that need no window: which files it accepts and under
// which name its embedded copy is written out to be opened.

// Whether the name ends in ".xls" or ".xlsx", whatever the case.
bool IsSpreadsheetName(const AnsiString& name);

// The name to write the embedded copy under: the stored name's last part with every character
// that a file name must not hold replaced, so that a name taken from an appraisal never leads
// out of the folder it is written to. Empty when what is left is no spreadsheet's name.
AnsiString SpreadsheetCopyName(const AnsiString& storedName);
