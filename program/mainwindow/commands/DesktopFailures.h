#pragma once

#include "platform/rtl/text/AnsiString.h"

// What the help and tool commands tell the user when the desktop cannot open what they ask
// for: which file, program or setting this computer lacks, and what to do about it. Texts in
// code page 1250.

// A file of the program's folder that is not there; `what` begins the sentence in the
// accusative ("Uživatelskou příručku"), `verb` is "otevřít" or "spustit".
AnsiString MissingProgramFileText(const char* what, const char* verb, const AnsiString& path);

// A web page with no browser to show it.
AnsiString NoBrowserText(const AnsiString& address);

// One of the system's tools that this computer lacks: `what` as above, `tool` what it is,
// `program` the program the desktop starts for it and `instead` where else to do it.
AnsiString MissingSystemToolText(const char* what, const char* tool, const char* program, const char* instead);
