#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;

// The comparable rents of the market rent analysis ("Analyza"): rows of DC_VYNOS_ITEM with a
// name, area "Vymera", monthly rent "Najem", yearly rent "Hodnota", coefficient "Koef" and
// rent per m² and year "JCena".

// The analysis sheets' columns, in the order they show them.
enum RentAnalysisColumn : int {
  racName,
  racArea,
  racMonthlyRent,
  racYearlyRent,
  racCoefficient,
  racUnitRent,
};

// The columns a recalculation rewrote, one bit per RentAnalysisColumn.
using RentAnalysisColumns = std::uint32_t;
inline constexpr RentAnalysisColumns RentAnalysisColumnBit(RentAnalysisColumn column) {
  return RentAnalysisColumns(1) << column;
}

// The row's arithmetic after the user edited a column: the area or the unit rent price the
// row, a monthly or yearly rent gives the others and, with a usable area, the unit rent
// weighted by the coefficient, and a new coefficient reweights the unit rent. Answers the
// columns it rewrote.
RentAnalysisColumns RecalcAnalysisRow(TKXDataObject& row, int column);

// The usual rent of a list of comparable rents: the mean unit rent over all its rows, a row
// without one counting as 0; 0 for an empty or absent list.
double AverageUnitRent(TKXList* rows);

// The lists of comparable rents and their usual rents in "Analyza", by kind.
struct RentAnalysisKind {
  const char* list;
  const char* usualRent;
};
// The ordinary yield method's seven kinds, in the order of its sheets 1 to 6 and 9.
const RentAnalysisKind* YieldRentAnalysisKinds();
inline constexpr int kYieldRentAnalysisKinds = 7;
// The rent roll's nine kinds, one per space category 1000 to 1800.
const RentAnalysisKind* RentRollAnalysisKinds();
inline constexpr int kRentRollAnalysisKinds = 9;

// The usual rent of a space type of the rent roll: the analysis's usual rent of its category
// 1000 to 1800 (Id / 100), or of an income kind 0 to 6; empty (NaN) for any other type and
// when the appraisal has none.
double UsualRentOfSpaceCategory(TKXDataObject* root, std::uint32_t type);

// The unit rent of a rent-roll row whose type the user changed: the usual rent of the new type
// when the market rent is wanted and the analysis has one, otherwise 0.
double UnitRentAfterSpaceTypeChange(TKXDataObject* root, std::uint32_t type, bool marketRent);
