#pragma once

#include "core/text/KXString.h"

// The rules by which the new-file dialog turns the typed name into a path.

// Whether the name holds a character that no file name may hold: \ / | * ? : < > or ".
bool HasForbiddenNameCharacters(const TKXString& name);
// The name with each such character replaced by "-".
TKXString CorrectForbiddenNameCharacters(const TKXString& name);
// The name with ".pos" appended unless it already ends in ".pos" in any letter case.
TKXString WithAppraisalExtension(const TKXString& name);
// The folder and the name with exactly one separator between them.
TKXString JoinFolderAndName(const TKXString& folder, const TKXString& name);
