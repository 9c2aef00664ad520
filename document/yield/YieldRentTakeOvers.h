#pragma once

#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXList;
struct SelItem;

// The rent rows ("Vynosy", records "DC_VYNOS_ITEM") of the market yield method as the frame
// edits them: the arithmetic of a row by the column changed, the usual rents of the rent
// analysis and the rows taken over from the cost method and the unit overview.

// The income kinds with a usual rent in the rent analysis ("Analyza"), 0 to 6.
inline constexpr std::uint32_t kYieldIncomeKinds = 7;

// The usual rent per m² and year of the kind in the analysis record ("Obvykle najemne obytne"
// for 0 to "Obvykle najemne pozemky" for 6); 0 for any other kind or without the record.
double UsualRent(TKXDataObject* analysis, std::uint32_t kind);

// The columns of a rent row whose change the arithmetic follows.
enum class RentColumn : std::uint8_t {
  Kind,         // "Typ"
  Area,         // "Vymera"
  UnitRent,     // "JCena", per m² and year
  MonthlyRent,  // "Najem"
  YearlyRent,   // "Hodnota"
};

// Recomputes the row after the column changed. unitRentOfKind is the unit rent a change of
// the kind sets (the usual rent, or 0 without the analysis). An empty input leaves the rents
// that depend on it as they are.
void ApplyRentRowChange(TKXDataObject& row, RentColumn column, double unitRentOfKind);

// "Hodnota" = JCena × Vymera and "Najem" = Hodnota / 12, each rounded to 0.01, when both are
// filled; false (and nothing changed) otherwise.
bool PriceRentRow(TKXDataObject& row);

// Gives every row the usual rent of its kind (0 for kinds without one) and prices the rows
// that have an area; the rest keep their rents.
void RepriceRentRows(TKXList& rows, TKXDataObject* analysis);

// A row appended to the list with the unit rent, priced when the rent and the area are filled.
TKXDataObject& AppendRentRow(TKXList& rows, std::uint32_t kind, const char* name, double area, double unitRent);

// Where the rows taken over take their unit rents: the analysis record, or none (unit rent 0)
// when the methodology offers no rent analysis.
struct RentSource {
  TKXDataObject* analysis;
  bool rentAnalysis;

  double UnitRent(std::uint32_t kind) const { return rentAnalysis ? UsualRent(analysis, kind) : 0; }
};

// The rows of the floors ("Podlazi", each with its "Jednotky") of a cost method's data: one per
// lettable unit, named "Stavba <number>, <floor>, <unit>", its kind from the unit's area type.
void AppendFloorRentRows(TKXList& rows, TKXDataObject& methodData, int objectNumber, const RentSource& rents);

// The row of a flat valued by the cost method: residential, named by the object and the
// flat's floor as the floor table words it (floorItems may be null), the counted area.
void AppendFlatRentRow(TKXList& rows, const char* objectName, TKXDataObject& methodData, const SelItem* floorItems,
                       const RentSource& rents);

// The rows of a unit overview ("Prehled jednotek"): residential, named by the unit's number,
// of its counted area; the list is chosen by "Typ seznamu jednotek" (1 "Jednotky KN",
// 2 "Jednotky"); any other type gives no rows.
void AppendOverviewRentRows(TKXList& rows, TKXDataObject& overview, const RentSource& rents);

// The income kind of a unit of a floor by its widened area kind ("Typ_vymery_ex"), or by the
// byte "Typ_vymery" while that is empty; none for space that is not let.
std::optional<std::uint32_t> IncomeKindOfFloorUnit(TKXDataObject& unit);
