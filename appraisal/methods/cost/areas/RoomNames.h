#pragma once

#include <cstdint>
#include <span>

// The room names that the name button of a room line offers, by the line's chosen type. An id
// without names gives an empty list.
std::span<const char* const> BuildingRoomNames(std::uint32_t typeId);
// The same for a unit's rooms, keyed by the chosen type ("Typ_vymery_ex") or the rooms import's
// space code: residential rooms for 0 to 11, 100 and 1300, then office, storage, operations,
// production, other and non-rentable space for their space ids and codes 101 to 106.
std::span<const char* const> UnitRoomNames(std::uint32_t typeKey);
