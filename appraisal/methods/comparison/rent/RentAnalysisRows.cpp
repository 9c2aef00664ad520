/*
 * Keeps the figures of a comparable rent consistent and looks up the usual rents drawn from them.
 * RecalcAnalysisRow starts from the column just edited, rewrites the dependent ones in the row and
 * answers which they were. AverageUnitRent condenses a list of such rows into one unit rent. The
 * two tables pair each list with the item of its usual rent, and UsualRentOfSpaceCategory uses the
 * rent roll's table to turn a space type into that item under "Analyza". Empty numbers are NaN
 * throughout and are tested before use.
 */
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/yield/YieldRentRows.h"

#include <cmath>
#include <string>

namespace {

// The first category, 1000, divided by 100; it is subtracted to get an index into the rent roll's
// table.
constexpr std::uint32_t kAnalysisFirstCategory = 10;
constexpr std::uint32_t kAnalysisIncomeKinds = 7;

// An index here does not fit the rent roll's table: 2 is "Vynosy obytne" in this one and "Vynosy
// sklady" in the other.
constexpr RentAnalysisKind kAnalysisYieldKinds[kYieldRentAnalysisKinds] = {
    {"Vynosy kancelar", "Obvykle najemne kancelar"}, {"Vynosy sklady", "Obvykle najemne sklady"},
    {"Vynosy obytne", "Obvykle najemne obytne"},     {"Vynosy provoz", "Obvykle najemne provoz"},
    {"Vynosy vyroba", "Obvykle najemne vyroba"},     {"Vynosy ostatni", "Obvykle najemne ostatni"},
    {"Vynosy pozemky", "Obvykle najemne pozemky"},
};

// The position is the category less 10, so reordering or inserting an entry would give space types
// the usual rent of another category.
constexpr RentAnalysisKind kAnalysisRentRollKinds[kRentRollAnalysisKinds] = {
    {"Vynosy kancelar", "Obvykle najemne kancelar"},
    {"Vynosy obchodni", "Obvykle najemne obchodni"},
    {"Vynosy sklady", "Obvykle najemne sklady"},
    {"Vynosy obytne", "Obvykle najemne obytne"},
    {"Vynosy vyroba", "Obvykle najemne vyroba"},
    {"Vynosy logisticke", "Obvykle najemne logisticke"},
    {"Vynosy ostatni", "Obvykle najemne ostatni"},
    {"Vynosy parkovani", "Obvykle najemne parkovani"},
    {"Vynosy ostatni jednotky", "Obvykle najemne ostatni jednotky"},
};

bool AnalysisRentIsNumber(double value) { return !std::isnan(value); }

// The yearly rent weighted by the coefficient per m² of a usable area; empty without one.
double AnalysisUnitRent(TKXDataObject& row) {
  // A yearly rent of 120000 with coefficient 0.9 over 100 m² gives 1080. A zero or negative area
  // counts as missing, which also avoids dividing by zero.
  const double area = row.GetDouble("Vymera");
  if (!AnalysisRentIsNumber(area) || area <= 0) return KX_NaN;
  return row.GetDouble("Hodnota") * row.GetDouble("Koef") / area;
}

// The yearly rent of the unit rent over the area, and the monthly rent a twelfth of it.
RentAnalysisColumns PriceAnalysisRow(TKXDataObject& row) {
  // Unit rent 1200 over 50 m² gives 60000 a year and 5000 a month. The coefficient takes no part
  // in this direction. With either figure empty, the row stays as it was.
  const double area = row.GetDouble("Vymera");
  const double unitRent = row.GetDouble("JCena");
  if (!AnalysisRentIsNumber(area) || !AnalysisRentIsNumber(unitRent)) return 0;
  const double yearly = RoundTo2Decimals(area * unitRent);
  row.SetDouble("Hodnota", yearly);
  row.SetDouble("Najem", RoundTo2Decimals(yearly * (1.0 / 12)));
  return RentAnalysisColumnBit(racYearlyRent) | RentAnalysisColumnBit(racMonthlyRent);
}

}  // namespace

// The edited column itself is not among the answered bits; 0 means the row was left alone.
RentAnalysisColumns RecalcAnalysisRow(TKXDataObject& row, int column) {
  switch (column) {
    case racArea:
    case racUnitRent:
      return PriceAnalysisRow(row);
    case racMonthlyRent: {
      const double monthly = row.GetDouble("Najem");
      if (!AnalysisRentIsNumber(monthly)) return 0;
      // The yearly rent must be stored first, because AnalysisUnitRent reads it back from the row.
      // Without a usable area the unit rent becomes empty and still counts as rewritten.
      row.SetDouble("Hodnota", RoundTo2Decimals(monthly * 12));
      row.SetDouble("JCena", AnalysisUnitRent(row));
      return RentAnalysisColumnBit(racYearlyRent) | RentAnalysisColumnBit(racUnitRent);
    }
    case racYearlyRent: {
      const double yearly = row.GetDouble("Hodnota");
      if (!AnalysisRentIsNumber(yearly)) return 0;
      row.SetDouble("JCena", AnalysisUnitRent(row));
      row.SetDouble("Najem", yearly * (1.0 / 12));
      return RentAnalysisColumnBit(racUnitRent) | RentAnalysisColumnBit(racMonthlyRent);
    }
    // The coefficient weights only the unit rent; the monthly and yearly rents stay as entered.
    case racCoefficient:
      if (!AnalysisRentIsNumber(row.GetDouble("Hodnota"))) return 0;
      row.SetDouble("JCena", AnalysisUnitRent(row));
      return RentAnalysisColumnBit(racUnitRent);
    default:
      return 0;
  }
}

double AverageUnitRent(TKXList* rows) {
  if (!rows || rows->GetCount() == 0) return 0;
  double sum = 0;
  for (std::uint16_t i = 0; i < rows->GetCount(); ++i) {
    TKXBasic* element = rows->GetItem(i);
    // List elements wrap their record, so the row is reached through the internal data.
    auto* row = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    const double unitRent = row ? row->GetDouble("JCena") : KX_NaN;
    if (AnalysisRentIsNumber(unitRent)) sum += unitRent;
  }
  // Divides by the count of all rows, not of the filled ones: 1200, an empty row and 900 give 700.
  return sum / rows->GetCount();
}

const RentAnalysisKind* YieldRentAnalysisKinds() { return kAnalysisYieldKinds; }

const RentAnalysisKind* RentRollAnalysisKinds() { return kAnalysisRentRollKinds; }

// Small numbers are income kinds and go to UsualRentOfKind; the rest are Ids of space types. Type
// 1250 gives category 12, index 2, and so reads "Analyza.Obvykle najemne sklady". Types from 7 to
// 999 and from 1900 up belong to neither group.
double UsualRentOfSpaceCategory(TKXDataObject* root, std::uint32_t type) {
  if (type < kAnalysisIncomeKinds) return UsualRentOfKind(root, type);
  const std::uint32_t category = type / 100;
  if (!root || category < kAnalysisFirstCategory || category >= kAnalysisFirstCategory + kRentRollAnalysisKinds)
    return KX_NaN;
  const RentAnalysisKind& kind = kAnalysisRentRollKinds[category - kAnalysisFirstCategory];
  const std::string item = std::string("Analyza.") + kind.usualRent;
  // The type is tested before reading, so an item that is not a number gives an empty rent.
  if (root->TestData(item.c_str()) != dtDouble) return KX_NaN;
  return root->GetDouble(item.c_str());
}

// Turns the empty rent into 0, so the row gets a number in either case.
double UnitRentAfterSpaceTypeChange(TKXDataObject* root, std::uint32_t type, bool marketRent) {
  if (!marketRent) return 0;
  const double usual = UsualRentOfSpaceCategory(root, type);
  return AnalysisRentIsNumber(usual) ? usual : 0;
}
