#pragma once

class TKXDataObject;
class TKXList;

// The other structures of the land method ("Ostatni stavby", DC_VECNA_OSTATNI lines).

// A structure counts as finished from a completion of 99.99 % on.
inline constexpr double kFinishedStructure = 99.99;

// The sum of "RCB" over the unfinished structures; 0 for a null or empty list.
double SumUnfinishedOtherStructures(TKXList* list);

// The first structure of the list with the same "Nazev" and "PC" as the line (exact text);
// null when none has them, and at once when both of the line's texts are empty.
TKXDataObject* FindMatchingOtherStructure(TKXList* list, TKXDataObject& line);
