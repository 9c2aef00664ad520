#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;

// The rules of the floor and volume lines as the sheets edit them. Consecutive lines with the
// same "Idx" are the parts of one storey: only the first part's kind and name are edited, and a
// part keeps them.

// The next kind of a line: above ground, attic, underground, and round again.
std::uint8_t NextFloorKind(std::uint8_t kind);

// Whether the line continues the storey of the line above it.
bool ContinuesStorey(TKXList* lines, int row);

// The "Idx" of a line just inserted into the list: a copy directly below a part of the same
// storey keeps its "Idx"; any other line, and any line inserted first, gets the number of lines
// plus one, a storey of its own. After deletions that number can be the neighbour's; the line
// then takes the number after the highest in the list, so that it never joins another storey.
void NumberInsertedLine(TKXList* lines, TKXDataObject* line, bool isCopy);

// A part split off the storey's line at the row starts without rooms and without a usable
// area: the rooms stay with the part they were listed in, so that the storey's counted area is
// not counted twice.
void EmptySplitPart(TKXList* lines, int row);

// Copies the line's name into the following lines of its storey; answers the rows it changed
// as [row + 1, returned value).
int CopyNameAlongStorey(TKXList* lines, int row);
