#pragma once

#include "core/text/KXString.h"

// The checks of "Uložit jako" between the name the user chose and the document.

// A backup copy (current extension "BAK" in any letter case) may not be saved under its own
// base name: the chosen name without its extension equals the current full name without it.
bool IsBackupSavedUnderItsName(const TKXString& currentPath, const TKXString& chosenPath);

// The chosen name with "." and the document's extension appended when its own extension
// differs from it (compared in lower case); documentExtension may be given as "*.pos".
TKXString WithDocumentExtension(const TKXString& chosenPath, const TKXString& documentExtension);
