/*
 * Keeps one row of the manual rent table consistent while its cells are edited. The new value must
 * already be stored in the row, because the handler reads everything from there, derives the
 * dependent values and answers a bit mask of the cells to repaint. Derived cells do not set off
 * further derivations, so the rents cannot chase each other in a circle. The kind of space decides
 * whether area or units is the base of the rents, and the other of the two is closed to edits and
 * set to 0.
 */
#include "appraisal/methods/comparison/rentroll/ManualRentRollEdits.h"

#include "core/data/KXDataObject.h"
#include "appraisal/methods/comparison/rentroll/ManualRentRoll.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"

#include <cmath>

namespace {

// Amounts and areas of no more than this count as not given.
constexpr double kManualEditSmallest = 0.005;
// Fewer units than this are no unit.
constexpr double kManualEditSmallestUnits = 0.5;

// The sign does not matter: -100 is valid, while NaN and 0 are not.
bool ManualEditValid(double value) { return !std::isnan(value) && std::fabs(value) > kManualEditSmallest; }

// Column 5, the rent per month, gives 1 << 5 = 32.
ManualRentRollCells ManualEditCell(int column) { return ManualRentRollCells(1) << column; }

bool ManualEditUnitRow(TKXDataObject& row) {
  return IsRentRollUnitCategory(RentRollCategoryOfSelection(row.GetDword("Typ plochy Selection")));
}

// May be NaN or 0; a caller that divides by it has to check first.
double ManualEditBase(TKXDataObject& row) {
  return row.GetDouble(ManualEditUnitRow(row) ? "Pronajem plocha KS" : "Pronajem plocha");
}

// "Najem mesic" from the quantity and the rent per m2 or unit, and the year's rent from it.
ManualRentRollCells ManualEditRentsFrom(TKXDataObject& row, double quantity) {
  // Callers check both factors beforehand, as a NaN in either would overwrite both rents.
  const double perMonth = quantity * row.GetDouble("Najem mesic JKS");
  row.SetDouble("Najem mesic", perMonth);
  row.SetDouble("Najem rok", 12 * perMonth);
  return ManualEditCell(mrcRentPerMonth) | ManualEditCell(mrcRentPerYear);
}

// An empty or refused date leaves the months as they are, so a count typed by hand survives.
ManualRentRollCells ManualEditMonths(TKXDataObject& row, const char* date, const char* months, int column,
                                     const TKXDateTime& today) {
  const AnsiString text = row.GetString(date);
  if (text.empty()) return 0;
  const std::optional<double> count = MonthsToRentRollDate(text, today);
  if (!count) return 0;
  row.SetDouble(months, *count);
  return ManualEditCell(column);
}

}  // namespace

// An answer of 0 means that the row was left untouched.
ManualRentRollCells ManualRentRollCellChanged(TKXDataObject& row, int column, const TKXDateTime& today) {
  switch (column) {
    case mrcKind:
      // No value changes here; both cells are repainted because the kind decides which of them is
      // disabled.
      return ManualEditCell(mrcArea) | ManualEditCell(mrcUnits);
    case mrcArea: {
      const double area = row.GetDouble("Pronajem plocha");
      // The rent per m2 is held and the rents follow: at 200 per m2, an area changed from 100 to
      // 120 gives 24000 a month and 288000 a year.
      if (!ManualEditValid(area) || !ManualEditValid(row.GetDouble("Najem mesic JKS"))) return 0;
      return ManualEditRentsFrom(row, area);
    }
    case mrcUnits: {
      const double units = row.GetDouble("Pronajem plocha KS");
      // Unlike the area, a negative number of units is refused too.
      if (std::isnan(units) || units <= kManualEditSmallestUnits || !ManualEditValid(row.GetDouble("Najem mesic JKS")))
        return 0;
      return ManualEditRentsFrom(row, units);
    }
    case mrcRentPerM2: {
      const double base = ManualEditBase(row);
      // Only a NaN base stops this. A base of 0 is multiplied and gives rents of 0.
      if (!ManualEditValid(row.GetDouble("Najem mesic JKS")) || std::isnan(base)) return 0;
      return ManualEditRentsFrom(row, base);
    }
    case mrcRentPerMonth: {
      const double perMonth = row.GetDouble("Najem mesic");
      if (!ManualEditValid(perMonth)) return 0;
      ManualRentRollCells written = ManualEditCell(mrcRentPerYear);
      const double base = ManualEditBase(row);
      // Without a usable base the rent per m2 keeps its old value and its bit stays off; the
      // year's rent is derived all the same.
      if (ManualEditValid(base)) {
        row.SetDouble("Najem mesic JKS", perMonth / base);
        written |= ManualEditCell(mrcRentPerM2);
      }
      row.SetDouble("Najem rok", 12 * perMonth);
      return written;
    }
    case mrcRentPerYear: {
      const double perYear = row.GetDouble("Najem rok");
      if (!ManualEditValid(perYear)) return 0;
      // The month comes first and the rent per m2 from it: 180000 a year is 15000 a month and,
      // with base 60, 250 per m2.
      const double perMonth = perYear / 12;
      row.SetDouble("Najem mesic", perMonth);
      ManualRentRollCells written = ManualEditCell(mrcRentPerMonth);
      const double base = ManualEditBase(row);
      if (ManualEditValid(base)) {
        row.SetDouble("Najem mesic JKS", perMonth / base);
        written |= ManualEditCell(mrcRentPerM2);
      }
      return written;
    }
    case mrcBreakOption:
      return ManualEditMonths(row, "Ukonceni najmu NT", "WAULB", mrcWaulb, today);
    case mrcLeaseEnd:
      return ManualEditMonths(row, "Ukonceni najmu ST", "WAULT", mrcWault, today);
    case mrcMarketPerM2: {
      const double perM2 = row.GetDouble("Trzni najem JC");
      if (!ManualEditValid(perM2)) return 0;
      // The market rents differ by the factor 12 only; the base plays no part.
      row.SetDouble("Trzni najem", 12 * perM2);
      return ManualEditCell(mrcMarketPerYear);
    }
    case mrcMarketPerYear: {
      const double perYear = row.GetDouble("Trzni najem");
      if (!ManualEditValid(perYear)) return 0;
      row.SetDouble("Trzni najem JC", perYear / 12);
      return ManualEditCell(mrcMarketPerM2);
    }
    default:
      return 0;
  }
}

bool ManualRentRollCellDisabled(TKXDataObject& row, int column) {
  const std::uint32_t category = RentRollCategoryOfSelection(row.GetDword("Typ plochy Selection"));
  // The two tests are not opposites: a row without a category is neither a unit row nor below the
  // first unit code, so both its cells stay editable.
  const bool disabled = (column == mrcArea && IsRentRollUnitCategory(category)) ||
                        (column == mrcUnits && category < kRentRollFirstUnitCategory);
  if (!disabled) return false;
  // The question itself changes the row: an import may have filled both quantities, and the one
  // that does not apply is zeroed here. The rents are not derived again.
  row.SetDouble(column == mrcArea ? "Pronajem plocha" : "Pronajem plocha KS", 0);
  return true;
}
