#pragma once

#include "core/data/KXDataClass.h"

// The small records that recur all over the appraisal: a person or company with address and
// contact (the appraiser's contacts, the orderer, the bank's client), a parcel number, one
// construction item of a building, a named string and a photo.
extern TKXDataClass DC_ADRESA;
extern TKXDataClass DC_KLIENT;
extern TKXDataClass DC_PC;
extern TKXDataClass DC_HB_KONSTRUKCE;
extern TKXDataClass DC_STRING_LIST;
extern TKXDataClass DC_FOTO_ITEM;

// Declares and registers the six classes in the order above; a further call does nothing.
void RegisterCommonDataClasses();
