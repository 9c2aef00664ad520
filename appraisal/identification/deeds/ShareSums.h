#pragma once

#include "core/numbers/KXFraction.h"

#include <cstdint>
#include <optional>

class TKXDataObject;

// Exact sums of the shares that a title deed records: the owners' shares of a deed ("Podil 1"/
// "Podil 2") and the units' shares of a building's common parts ("SPodil 1"/"SPodil 2") and of
// the land ("SPodil P1"/"SPodil P2" through the unit's building, "Podil 1"/"Podil 2" of its
// "Ostatni pozemky"). Sums reduce as they grow and do not detect overflow.
//
// A share is read from its two 64-bit items as a fraction; a share whose numerator or
// denominator holds no value, or whose denominator is 0, is no share and adds nothing.

// The share of the two items, or none.
std::optional<TKXFraction> StoredShare(TKXDataObject& record, const char* numeratorKey, const char* denominatorKey,
                                       bool enableSimplify);

// The sum of the shares of the deed's owners in use ("IsUsed"); 0/1 without such owners.
TKXFraction SumUsedOwnerShares(TKXDataObject& lv);

// The summed shares of the building's common parts held by the units standing in it: every
// unit of the current state, whatever "LV mode" says, and the units added to the functional unit
// in the future state. True when a unit stands in the building; the sum goes to the out values.
bool SumBuildingUnitSharesFc(TKXDataObject& identification, std::uint32_t buildingIndex, std::int64_t& numerator,
                             std::int64_t& denominator);

// The summed shares of the parcel held by the units of the current state and the units added to
// the functional unit in the future state: through the unit's building standing on the parcel in
// the same state, and through the unit's "Ostatni pozemky". True when a share was found.
bool SumParcelSharesFc(TKXDataObject& identification, std::uint32_t parcelIndex, std::int64_t& numerator,
                       std::int64_t& denominator);
