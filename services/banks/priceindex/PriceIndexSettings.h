#pragma once

#include "core/data/KXDataClass.h"

// The price-index dialog's settings: the folder of the appraisals "OpenAdrPos", the folder of
// the export file "SaveExpFile" (both the user's documents folder at first) and the file's
// name "IndexName" ("Export.txt").
extern TKXDataClass DC_EXPORTINDEX;

// Declares and registers the class; a class already registered is left as it is.
void RegisterPriceIndexSettingsClass();
