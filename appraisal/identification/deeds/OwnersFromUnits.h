#pragma once

class TKXDataObject;

// " Nastavit vlastníky podle jednotek": the owners of a house deed from the owners of the unit
// deeds. Each owner of a unit deed gets the deed's used units' shares in the common parts
// ("SPodil P1"/"SPodil P2") times his own share; owners with the same number, kind and
// second number add up.

// Only identifications on several deeds in one cadastral area ("LV mode" 1) hold unit deeds.
bool CanDeriveOwnersFromUnits(TKXDataObject& identification);

enum class OwnersFromUnitsResult : unsigned char { derived, wrongMode, overflow };

// Replaces the deed's "Vlastnici" by the derived owners. In another mode, or when a share
// needs more than 64 bits, the deed keeps its former owners.
OwnersFromUnitsResult DeriveOwnersFromUnits(TKXDataObject& identification, TKXDataObject& deed);
