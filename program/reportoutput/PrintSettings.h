#pragma once

#include "core/data/KXDataClass.h"

class TKXDataClassObject;
class TKXDataObject;
struct TWPPrintParameters;

// The print settings: the page list "VYBER", the range "ROZSAH" (0 all pages, 1 the list),
// the sides "STRANKY" (0 all, 1 even, 2 odd pages) and the copies "POCET_KOPII".
extern TKXDataClass DC_TISK;

// Declares DC_TISK; a further call does nothing.
void RegisterPrintSettingsClass();

// The one settings record of the run, made with its defaults on first use, so that each print
// dialog shows the last choices.
TKXDataClassObject* PrintSettingsRecord();
// Deletes it at the program's end.
void FreePrintSettingsRecord();

// Gives the print parameters the record's range, page list and sides; a sides value other
// than 0, 1 or 2 leaves the sides as they were.
void ApplyPrintSettings(TKXDataObject& settings, TWPPrintParameters& parameters);
