#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// The rent rows of the yield frames' sheet: the list "Vynosy" of a yield method's data, one
// DC_VYNOS_ITEM each, with its income kind "Typ", area "Vymera", rent per m² and year "JCena",
// rent per month "Najem" and rent per year "Hodnota".

// The sheet's columns, in the order the frames show them.
enum RentRowColumn : int {
  rrcKind,
  rrcName,
  rrcArea,
  rrcUnitRent,
  rrcMonthlyRent,
  rrcYearlyRent,
  rrcRate,
};

// The columns an edit rewrote, one bit per RentRowColumn.
using RentRowColumns = std::uint32_t;
inline constexpr RentRowColumns RentRowColumnBit(RentRowColumn column) { return RentRowColumns(1) << column; }

// The usual rent per m² and year of an income kind in the appraisal's market rent analysis
// ("Analyza.Obvykle najemne obytne" to "... pozemky" for kinds 0 to 6): empty (NaN) when the
// analysis leaves it empty or the appraisal has none, 0 for any other kind.
double UsualRentOfKind(TKXDataObject* root, std::uint32_t kind);

// The yearly rent from the unit rent and the area, each rounded to hundredths, and the monthly
// rent a twelfth of it; false, and the row untouched, while either input is empty.
bool PriceRentRow(TKXDataObject& row);

// The arithmetic after the user edited a column of a row: a new kind takes its usual rent; a
// new area, unit rent or kind prices the row; a monthly rent gives the yearly one and the unit
// rent by the area; a yearly rent gives the unit and monthly rents. Answers the columns it
// rewrote.
RentRowColumns ApplyRentRowEdit(TKXDataObject& row, int column, double usualRent);

// Appends a row for each room of each floor ("Podlazi", then the floor's "Jednotky") of a
// cost-method record to the yield data's "Vynosy", named "Stavba <number>, <floor>, <room>",
// of the room's income kind (YieldIncomeKindOfArea of its chosen type) with its counted area
// and the usual rent of the kind, priced when both are known. Non-lettable rooms give no row.
// Answers the number of rows appended.
int AppendFloorRentRows(TKXDataObject& yieldData, TKXDataObject& costData, int buildingNumber, TKXDataObject* root);

// Gives every row the usual rent of its kind and prices it; a row without that rent or an area
// keeps its yearly and monthly rents and the walk goes on. Answers the rows priced.
int RepriceRentRows(TKXDataObject& yieldData, TKXDataObject* root);

// The bases of a cost (maintenance, management, insurance): 0 a percentage of the reproduction
// price, 1 a percentage of the yields, 2 an amount typed.
const SelItem* YieldCostBasisItems();
// The rows of the bases allowed, in that order, and the end row; only the end row when none is.
std::vector<SelItem> YieldCostBasisChoices(bool percentOfReproductionPrice, bool percentOfYields, bool amount);
