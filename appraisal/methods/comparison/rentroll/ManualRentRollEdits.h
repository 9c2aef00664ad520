#pragma once

#include "core/time/KXDateTime.h"

#include <cstdint>

class TKXDataObject;

// What an edit of one cell of the manual rent table derives in its row. The columns are those
// of the manual table's sheet.
enum ManualRentRollColumn : int {
  mrcTenant = 0,
  mrcKind,
  mrcArea,
  mrcUnits,
  mrcRentPerM2,
  mrcRentPerMonth,
  mrcRentPerYear,
  mrcBreakOption,
  mrcWaulb,
  mrcLeaseEnd,
  mrcWault,
  mrcMarketPerM2,
  mrcMarketPerYear,
  mrcColumnCount,
};

// One bit per column (1 << column) whose cell is to be repainted.
using ManualRentRollCells = std::uint32_t;

// Derives the row's dependent values after its cell in the column changed (rents from the
// base and the rent per m2 or unit, months to the lease dates, the market rents) and answers
// the cells written; values stay unrounded. A date the date parser refuses derives no months.
ManualRentRollCells ManualRentRollCellChanged(TKXDataObject& row, int column, const TKXDateTime& today);

// Whether the row's cell cannot be edited: the area of a unit category and the units of an
// area category, which are set to 0 first.
bool ManualRentRollCellDisabled(TKXDataObject& row, int column);
