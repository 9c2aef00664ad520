#pragma once

class TKXDataObject;

// The columns of a building row of the simplified cost sheet whose edit recomputes the row.
enum class SimpleCostEdit { Quantity, UnitPrice, Completion, Wear, Other };

// The row's reproduction cost from quantity, unit price and completion, then its cost value
// after wear. Without both quantity and unit price the row has no cost and no value.
void RecomputeSimpleCostRow(TKXDataObject& row, SimpleCostEdit edit);
