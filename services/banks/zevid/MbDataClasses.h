#pragma once

#include "core/data/KXDataClass.h"

// zEvid's title-page records: one valued building (the item class) and the whole page (the title
// class) of the simplified appraisal's layout. The globals are defined in registration order, so
// that they are destroyed in the reverse order at exit.
extern TKXDataClass DC_TITULNI_ITEM_MB_V;
extern TKXDataClass DC_TITULNI_MB_V;

// Declares the item class and then the title class; a further call does nothing. The cost
// method's records and the common records come first.
void RegisterMbDataClasses();

// The init routines: an item gets its "DS", "DB", "SS" and "BS", a page its "Zhotovitel".
void InitMbTitleItem(TKXDataObject* item);
void InitMbTitlePage(TKXDataObject* page);
