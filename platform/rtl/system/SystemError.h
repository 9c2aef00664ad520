#pragma once

#include "platform/rtl/text/AnsiString.h"

// The text for an errno value in Czech (a rare one with its number and the system's own words),
// in code page 1250.
AnsiString SystemErrorMessage(int error);

// The pattern with "%s" replaced by the path, followed by the system's text for the error.
AnsiString FileErrorMessage(const char* pattern, const AnsiString& path, int error);
