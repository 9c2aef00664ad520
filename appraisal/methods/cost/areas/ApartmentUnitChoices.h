#pragma once

#include "core/classes/KXBasic.h"

// The choice tables of an apartment-building unit's detail ("DC VECNA THU" of the unit list).
const SelItem* ApartmentFloorChoices();        // "Podlazi bytu": underground floors, 1 to 9, groups of ten up to 59
const SelItem* ApartmentDispositionChoices();  // "Typ bytu"
const SelItem* ApartmentHeatingChoices();      // "Vytapeni"
const SelItem* ApartmentShareChoices();        // "Zpusob urceni podilu"
const SelItem* ApartmentStateChoices();        // "Technicky stav J"

// The orientations of the main room ("Orientace"): their values and captions, kSelItemEnd ended.
const SelItem* ApartmentOrientationChoices();
