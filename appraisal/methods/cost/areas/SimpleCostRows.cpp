#include "appraisal/methods/cost/areas/SimpleCostRows.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

// Below this the wear counts as none, above the other bound as full.
constexpr double kSimpleLeastWear = 0.1;
constexpr double kSimpleFullWear = 99.9;

double SimpleCostAfterCompletion(TKXDataObject& row) {
  const double unitPrice = row.GetDouble("JC");
  const double quantity = row.GetDouble("Mnozstvi");
  // The stored cost already holds the completion; applying it again would lower it at every
  // edit, so a row that lacks either input has no cost.
  if (std::isnan(unitPrice) || std::isnan(quantity)) return KX_NaN;
  const double cost = RoundTo2Decimals(unitPrice * quantity);
  return RoundTo2Decimals(row.GetDouble("Rozestavenost") * cost * 0.01);
}

}  // namespace

void RecomputeSimpleCostRow(TKXDataObject& row, SimpleCostEdit edit) {
  if (edit == SimpleCostEdit::Other) return;
  if (edit != SimpleCostEdit::Wear) row.SetDouble("RC", SimpleCostAfterCompletion(row));
  const double cost = row.GetDouble("RC");
  const double wear = row.GetDouble("Opotrebeni");
  if (std::isnan(wear) || wear < kSimpleLeastWear)
    row.SetDouble("VH", cost);
  else if (wear > kSimpleFullWear)
    row.SetDouble("VH", 0.0);
  else
    row.SetDouble("VH", (100 - wear) * 0.01 * cost);
}
