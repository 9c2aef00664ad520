#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The room lines of one floor line of a building, as the rooms frame edits them. The modes
// (0 to 4) offer residential space (0), the space groups (1), the legal room area types (2), the
// appraisal's own space types (3) and all room area types (4); any other mode behaves as 2.
bool RoomsModeSetsCoefficient(std::uint8_t mode);
// The choice table of the type column; mode 3 takes the appraisal's space types.
const SelItem* RoomsTypeChoices(std::uint8_t mode, const SelItem* spaceTypes);

// After a type was chosen in the type column ("Typ_vymery_ex"): the text, and in the modes that
// set it the kind and the default coefficient (a terrace counts as a balcony, keeping its own
// id); a sloped-ceiling room loses its split; the counted area follows where the coefficient
// was set. Answers whether the counted area was recomputed.
bool ChooseRoomType(TKXDataObject& room, std::uint8_t mode, const SelItem* spaceTypes);

// The counted area of a room from its area: P - L (the part under 1.3 m, 0 when empty) for a
// sloped ceiling, which also becomes the area above it; else coefficient x P. Not rounded.
void RecountRoom(TKXDataObject& room);

// The limit on balconies and loggias over every room of a building's floor lines: their counted
// area may be at most a fifth of the other rooms' area (those with a coefficient above 0.1).
// When half their area exceeds that, each gets the coefficient that meets it, rounded to two
// decimals; otherwise each gets its default 0.5 back, so that a limit met earlier does not stay.
void ApplyBuildingBalconyLimit(TKXList* floors);

// "PPlocha" and "UPlocha" of a floor line: the sums of its rooms' valid areas and counted areas.
void WriteFloorRoomSums(TKXDataObject& floor);

// Why the rooms of a floor line cannot be accepted: the first line, numbered from 1, without a
// type (modes other than 2 and 4), without a valid area, or of a sloped ceiling without its
// part under 1.3 m (modes 2 and 4). Empty when every line is complete.
TKXString RoomsIncompleteMessage(TKXList* rooms, std::uint8_t mode);
