#pragma once

#include "appraisal/document/cost/BuildingPriceCatalogue.h"

struct SelItem;

// The choice tables of the cost-method frame whose texts the computation writes into the
// report: the energy equipment of a building ("DataENA") and the floor of a flat.

// The full table of the item; the frame may offer fewer choices.
const SelItem* EnergyChoiceItems(BuildingPriceCatalogue::EnergyTable table);

// The floor of a flat ("Podlazi bytu"): "5. PP" to "1. PP", "1. NP" to "9. NP", then the upper
// floors grouped by decade up to "99. NP".
const SelItem* FlatFloorChoiceItems();
