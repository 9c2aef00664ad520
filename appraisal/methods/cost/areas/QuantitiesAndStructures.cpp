/*
 * Adds up a quantity list and values a single structure, each function reading its record's items
 * and storing the results back in the same record.
 */
#include "appraisal/methods/cost/areas/QuantitiesAndStructures.h"

#include "core/data/KXDataObject.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

double SumQuantities(TKXDataObject& record) {
  long double total = 0;
  ForEachRecord(record.GetList("Vymera list"), [&total](TKXDataObject* row) {
    const long double value = row->GetExpression("OP").Evaluate();
    if (!std::isnan(value)) total += value;
  });
  record.SetDouble("Vymera celkem", double(total));
  return double(total);
}

void RecomputeOtherStructure(TKXDataObject& structure) {
  const double replacement = RoundByStep(structure.GetDouble("Mnozstvi") * structure.GetDouble("JC"));
  structure.SetDouble("RC", replacement);
  structure.SetDouble("RCB", replacement);
  const double completion = structure.GetDouble("Rozestavenost");
  const double wear = structure.GetDouble("Opotrebeni");
  // Completion and wear are percentages: a replacement value of 2500, completed to 80 and worn by
  // 25, gives 75 * 2000 * 0.01 = 1500.
  structure.SetDouble("VH", (100 - wear) * (replacement * completion * 0.01) * 0.01);
}
