#pragma once

#include "core/text/KXString.h"

#include <vector>

class TKXDataObject;

// The folders that the folder options ("Adresar" record) name by default: the appraisals'
// folder in the user's documents and the user's data folder. On a fresh home folder they do
// not exist yet. Each one still named by its option and missing is made with its parents; a
// folder the user chose elsewhere is left alone, as it may lie on a drive not attached now.
// Returns one message for every folder that could not be made, with its name and the reason.
std::vector<TKXString> MakeMissingDefaultFolders(TKXDataObject& folders);

// Shows the messages of folders that could not be made, one warning for all; nothing when
// there are none.
void ReportFolderFailures(const std::vector<TKXString>& failures);
