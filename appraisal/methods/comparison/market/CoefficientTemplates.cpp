/*
 * Fills an empty set of coefficient definitions from a template table, or only renumbers an
 * existing one. Filling first neutralizes the comparables, then walks the table once and adds each
 * row to the definitions and to the comparables in the same step, so equal positions correspond.
 */
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"

#include <cmath>

namespace {

// A comparable starts the template without coefficients, neutral.
void ResetComparableCoefficients(TKXDataObject& comparable) {
  if (TKXList* coefficients = comparable.GetList("Koeficienty")) coefficients->Clear(true);
  comparable.SetDouble("KC", 1.0);
  // NaN marks an empty price; the adjusted price then keeps its former value.
  const double unitPrice = comparable.GetDouble("JCena");
  if (!std::isnan(unitPrice)) comparable.SetDouble("UCena", unitPrice);
}

}  // namespace

std::uint16_t ApplyCoefficientTemplate(TKXDataObject& data, const CoefficientRow* table, bool factorMode) {
  TKXList* definitions = data.GetList("Koeficienty");
  if (!definitions) return 0;
  TKXList* comparables = data.GetList("Seznam");
  // With even one definition present the table is not read, so the choice of template has no
  // effect.
  if (definitions->GetCount() > 0) {
    RelabelCoefficientLists(data, factorMode);
    return definitions->GetCount();
  }
  definitions->Clear(true);
  // This must precede the appending, or the template's rows would land behind old coefficients and
  // the positions would no longer match.
  ForEachRecord(comparables, [](TKXDataObject* comparable) { ResetComparableCoefficients(*comparable); });
  std::size_t position = 0;
  for (const CoefficientRow* row = table; row->kind != kEndOfCoefficientRows; ++row) {
    const AnsiString label = CoefficientLabel(factorMode, ++position);
    AppendCoefficient(data, row->kind, label, row->name);
    ForEachRecord(comparables, [&](TKXDataObject* comparable) { AppendCoefficient(*comparable, row->kind, label, row->name); });
  }
  return definitions->GetCount();
}
