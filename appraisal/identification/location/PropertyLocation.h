#pragma once

#include "appraisal/identification/location/ParcelaInfo.h"

class TKXDataObject;

// What a located property writes into its identification (DC_LISTY_VLASTNICTVI): "GPS lat" and
// "GPS lon" from the record's definition point, and, unless the address is kept by hand
// ("UliceNonExist"), "Adresa code", "Ulice" (the municipality's name, "Obec TXT", where the
// address point has no street), "Cislo orientacni" and "PSC". The old position and address go
// first, so that nothing of an earlier location stays beside the new one. A record without a
// definition point (X or Y 0) leaves them empty and answers false.
bool TakePropertyLocation(TKXDataObject& identification, const TParcelaInfo& record);

// The position and, unless the address is kept by hand, the address emptied: what a lookup
// leaves when it finds nothing.
void ForgetPropertyLocation(TKXDataObject& identification);
