#pragma once

// Installs the identification page's map ("Zobrazit katastrální mapu") over the parcel and map
// service, which draws the page's parcels and lets the appraiser move deed parcels on it.
void InstallIdentificationParcelMap();
