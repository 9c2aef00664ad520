/*
 * Sums a unit's rooms into its two areas and derives the total price from them. A room value that
 * is NaN is left out of its own sum only, since adding it would make the whole sum NaN.
 */
#include "appraisal/methods/cost/areas/ApartmentUnitPrice.h"

#include "core/data/KXDataObject.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

void RecomputeApartmentUnitPrice(TKXDataObject& unit) {
  double floorArea = 0;
  double counted = 0;
  ForEachRecord(unit.GetList("Jednotky"), [&](TKXDataObject* room) {
    const double area = double(room->GetExpression("Plocha").Evaluate());
    if (!std::isnan(area)) floorArea += area;
    const double weighted = room->GetDouble("Prepoctena_plocha");
    if (!std::isnan(weighted)) counted += weighted;
  });
  unit.SetDouble("Podlahova plocha", floorArea);
  unit.SetDouble("Zapocitatelna plocha", counted);
  const double unitPrice = unit.GetDouble("Jednotkova cena");
  if (std::isnan(unitPrice)) {
    unit.SetDouble("Cena celkem", 0.0);
    return;
  }
  // Only the area's price is rounded; the extras are added as stored, so their fractions remain in
  // the total.
  double total = RoundHalfUp(counted * unitPrice);
  for (const char* extra : {"Predzahradka cena", "Cena garaze"}) {
    const double price = unit.GetDouble(extra);
    if (!std::isnan(price)) total += price;
  }
  unit.SetDouble("Cena celkem", total);
}
