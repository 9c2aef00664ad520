#pragma once

#include "core/data/KXDataClass.h"

// The title-page records of the banks that take a simplified appraisal by e-mail: one valued
// building (the item class) and the whole page (the title class) for each of Artesa,
// Investown and zEvid. They exist only while a report is made; the globals are defined in
// registration order, so that they are destroyed in the reverse order at exit.
extern TKXDataClass DC_TITULNI_ITEM_ARTESA_V;
extern TKXDataClass DC_TITULNI_ARTESA_V;
extern TKXDataClass DC_TITULNI_ITEM_INVESTOWN_V;
extern TKXDataClass DC_TITULNI_INVESTOWN_V;
extern TKXDataClass DC_TITULNI_ITEM_MB_V;
extern TKXDataClass DC_TITULNI_MB_V;

// Each declares its item class and then its title class, whose "Items" names the item class; a
// further call does nothing. The cost method's records and the common records come first.
void RegisterArtesaDataClasses();
void RegisterInvestownDataClasses();
void RegisterMbDataClasses();

// The init routines: an item gets its "DS", "DB", "SS" and "BS", a page its "Zhotovitel".
void InitArtesaTitleItem(TKXDataObject* item);
void InitArtesaTitlePage(TKXDataObject* page);
void InitInvestownTitleItem(TKXDataObject* item);
void InitInvestownTitlePage(TKXDataObject* page);
void InitMbTitleItem(TKXDataObject* item);
void InitMbTitlePage(TKXDataObject* page);
