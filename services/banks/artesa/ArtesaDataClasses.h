#pragma once

#include "core/data/KXDataClass.h"

// Artesa's title-page records: one valued building (the item class) and the whole page (the title
// class) of the simplified appraisal's layout. The globals are defined in registration order, so
// that they are destroyed in the reverse order at exit.
extern TKXDataClass DC_TITULNI_ITEM_ARTESA_V;
extern TKXDataClass DC_TITULNI_ARTESA_V;

// Declares the item class and then the title class; a further call does nothing. The cost
// method's records and the common records come first.
void RegisterArtesaDataClasses();

// The init routines: an item gets its "DS", "DB", "SS" and "BS", a page its "Zhotovitel".
void InitArtesaTitleItem(TKXDataObject* item);
void InitArtesaTitlePage(TKXDataObject* page);
