#pragma once

#include "core/data/KXDataClass.h"

// The data of the cadastre import form: DC_BROWSER_DATA (the form's own record: "KU", "LV",
// "PCKmen", "PCPoddeleni", "LoadVlastnici", "Druh kopie KM", "Ortofoto", the sheet "Parcely"
// and the unused lists and options kept with it), the sheet's rows DC_POZEMEK_KN and the
// import records DC_POZEMEK_IMPORT, DC_POZEMEK_IMPORT_BPEJ and DC_VLASTNIK_IMPORT, which no code
// of the form fills.
extern TKXDataClass DC_BROWSER_DATA;
extern TKXDataClass DC_POZEMEK_KN;
extern TKXDataClass DC_POZEMEK_IMPORT;
extern TKXDataClass DC_POZEMEK_IMPORT_BPEJ;
extern TKXDataClass DC_VLASTNIK_IMPORT;

// The kinds of cadastral-map copy ("Druh kopie KM").
enum TMapCopyKind : std::uint8_t { kMapOfTitleDeed = 0, kMapOfParcel = 1, kMapsOfParcels = 2 };

// Declares and registers the five at start-up; a further call does nothing.
void RegisterBrowserDataClasses();
// Unregisters them at shut-down.
void UnregisterBrowserDataClasses();
