#pragma once

#include "core/data/KXDataClass.h"

// An item of the equipment catalogue: a text offered for a construction element, with the
// valuation decrees it applies to and its standard per building-type row; and a purpose line
// of an item, which the catalogue never fills.
extern TKXDataClass DC_EDITOR_SUBITEM;
extern TKXDataClass DC_EDITOR_ITEM;

// The building-type rows of "Stav".
constexpr std::uint16_t kEditorStavRows = 26;

// Declares and registers DC_EDITOR_SUBITEM and DC_EDITOR_ITEM in this order; a further call
// does nothing.
void RegisterEditorVybaveniClasses();
