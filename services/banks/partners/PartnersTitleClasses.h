#pragma once

#include "core/data/KXDataClass.h"

// Partners banka's title-page records: one valued building (the item class) and the whole page. The globals are defined in registration order, so that
// the page class is destroyed before its item class at exit.
extern TKXDataClass DC_TITULNI_ITEM_PARTNERS_V;
extern TKXDataClass DC_TITULNI_PARTNERS_V;

// Declares the item class and then the page class, whose "Items" names the item class; a further call does nothing. The cost method's records and the common
// records come first.
void RegisterPartnersTitleClasses();
