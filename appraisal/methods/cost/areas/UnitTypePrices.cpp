/*
 * Prices a unit type from its comparables. RecomputeTypeComparable turns one comparable's price,
 * area and seven coefficients into its adjusted price "UJC"; RecomputeTypeAverage then averages
 * those stored results, so an edited comparable has to be recomputed first.
 */
#include "appraisal/methods/cost/areas/UnitTypePrices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

constexpr double kComparableLeastArea = 0.01;

double ComparableValueOrZero(TKXDataObject& record, const char* item) {
  const double value = record.GetDouble(item);
  return std::isnan(value) ? 0.0 : value;
}

}  // namespace

void RecomputeTypeComparable(TKXDataObject& comparable, bool garage) {
  const double price = ComparableValueOrZero(comparable, "Cena");
  const double area = ComparableValueOrZero(comparable, "Plocha");
  double unitPrice = price;
  // The least area prevents a division by zero or by a tiny number. 3 000 000 for 60 m² gives 50
  // 000, and a total coefficient of 0.99 then makes "UJC" 49 500.
  if (!garage) unitPrice = area > kComparableLeastArea ? RoundTo2Decimals(price / area) : 0.0;
  comparable.SetDouble("JC", unitPrice);
  double coefficient = 1;
  // An empty coefficient counts as 0 and so brings the whole product, and the adjusted price, to
  // 0.
  for (const char* item : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"})
    coefficient *= ComparableValueOrZero(comparable, item);
  coefficient = RoundTo2Decimals(coefficient);
  comparable.SetDouble("KC", coefficient);
  comparable.SetDouble("UJC", RoundTo2Decimals((garage ? price : unitPrice) * coefficient));
}

void RecomputeTypeAverage(TKXDataObject& type) {
  TKXList* comparables = type.GetList("Jednotky");
  double sum = 0;
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    const double adjusted = comparable->GetDouble("UJC");
    if (!std::isnan(adjusted)) sum += adjusted;
  });
  // Counts all comparables, priced or not: 100, 200 and an empty one average to 100.
  const std::uint16_t count = comparables ? comparables->GetCount() : 0;
  type.SetDouble("UJC", count ? RoundTo2Decimals(sum / count) : 0.0);
}
