#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>

// The kinds of floor area that a room line carries ("Typ_vymery"): ids 0 to 29, each with a
// text, the coefficient its area counts with by default, and whether it counts as residential
// and as heated floor area. Ids 12 to 23, 25, 27 and 29 are the non-residential twins of the
// residential kinds; 1 and 13 have no text and are never offered.
inline constexpr std::uint32_t kAreaTypeCount = 30;

// Null for an id outside 0 to 29 and for the two ids without text.
const char* AreaTypeText(std::uint32_t id);
// 1.0 for an id outside the table.
double AreaTypeCoefficient(std::uint32_t id);
bool AreaTypeResidential(std::uint32_t id);
bool AreaTypeHeated(std::uint32_t id);

// Rooms with a sloped ceiling, whose part under 1.3 m does not count.
inline bool IsSlopedCeilingType(std::uint8_t id) { return id == 2 || id == 14; }
// Balconies and loggias, to which the balcony limit applies.
inline bool IsBalconyType(std::uint8_t id) { return id == 8 || id == 20; }

// The choice tables of the type columns.
const SelItem* RoomAreaTypeChoices();
const SelItem* RoomAreaTypeChoicesLegal();
const SelItem* UnitAreaTypeChoices();
const SelItem* UnitAreaTypeChoicesLegal();
const SelItem* SpaceAreaTypeChoices();
const SelItem* ResidentialSpaceChoices();

// The space categories of the space choice lists.
inline constexpr std::uint32_t kResidentialSpaceId = 1300;

// What "Typ_vymery" (a byte) holds for a chosen id: an area-type id stays as it is; a space id
// of 100 or more becomes the space code of the rooms import (100 residential, 101 office, 102
// storage, 103 operations, 104 production, 105 other, 106 non-rentable space), a subtype by its
// category, and any other space id the code of other space. Writing the space id itself into
// the byte would keep only its low bits and could turn a space into a balcony.
std::uint8_t AreaKindOfChoice(std::uint32_t chosenId);
