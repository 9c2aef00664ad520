#pragma once

#include "core/data/KXDataClass.h"

// The title-page records of Oberbank, the user-defined methodology, Partners banka, Air Bank and
// Equa bank: one valued building (the item class; the user-defined methodology lists none) and
// the whole page. They exist only while a report is made; the globals are defined in
// registration order, so that each page class is destroyed before its item class at exit.
extern TKXDataClass DC_TITULNI_ITEM_OB_V;
extern TKXDataClass DC_TITULNI_OB_V;
extern TKXDataClass DC_TITULNI_UD_V;
extern TKXDataClass DC_TITULNI_ITEM_PARTNERS_V;
extern TKXDataClass DC_TITULNI_PARTNERS_V;
extern TKXDataClass DC_TITULNI_ITEM_AIR_V;
extern TKXDataClass DC_TITULNI_Air_V;
extern TKXDataClass DC_TITULNI_ITEM_EQ_V;
extern TKXDataClass DC_TITULNI_EQ_V;

// Each declares the bank's item class and then its page class, whose "Items" names the item
// class; a further call does nothing. The cost method's records and the common records come
// first.
void RegisterObTitleClasses();
void RegisterUdTitleClass();
void RegisterPartnersTitleClasses();
void RegisterAirTitleClasses();
void RegisterEqTitleClasses();

// An item gets its "DS", "DB", "SS" and "BS", a page its "Zhotovitel", so that copies can be
// assigned into them at once.
void InitTitleItemRecord(TKXDataObject* item);
void InitTitleRecord(TKXDataObject* page);
