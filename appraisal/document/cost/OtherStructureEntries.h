#pragma once

#include <vector>

class TKXDataObject;
class TKXList;

// Whether the appraiser entered anything for an other structure or unit of the land valuation
// (a row of "Ostatni stavby", DC_VECNA_OSTATNI): a name, a description, a note, a unit's floor or
// layout, or a quantity, a price or a value other than 0. A row that the rebuild from the title
// deeds made and nobody filled holds only what the deed says of its item and the record's
// defaults; a report leaves it out, as a row of zeros or inside a sentence alike.
bool IsOtherStructureEntered(TKXDataObject& row);

// The rows of the list (its records, in their order) that the appraiser entered.
std::vector<TKXDataObject*> EnteredOtherStructures(TKXList* rows);
