#pragma once

#include "core/data/KXDataClass.h"

// A priced object of a construction-price catalogue (ÚRS or RTS) as the cost method holds it
// (the elements of "Urs_objekty" of "DC VECNA THU"), with the listing lines that a catalogue
// window shows beside it at run time.
extern TKXDataClass DC_THU_VYPIS_ITEM;
extern TKXDataClass DC_THU_ITEM;

// The number of construction elements whose shares and prices an object carries.
constexpr std::uint16_t kThuElementCount = 59;

// Declares and registers "DC THU VYPIS ITEM" and DC_THU_ITEM in this order; a further call
// does nothing.
void RegisterThuItemClasses();
