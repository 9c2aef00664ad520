/*
 * Picks the item that holds the usual price and divides that price by the rounded floor area.
 */
#include "report/data/UsualPricePerArea.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"

const char* UsualPriceItem(UsualPriceState state, std::uint8_t buildingClass) {
  const bool present =
      state == UsualPriceState::present || (state == UsualPriceState::byBuildingClass && buildingClass == 1);
  return present ? "Obvykla cena SS" : "Obvykla cena BS";
}

void FillUsualPricePerArea(double area, double price, UsualPriceState state, TKXDataObject& record) {
  const double rounded = RoundTo2Decimals(area);
  // The negated test also stops a NaN; an area of 0.004 rounds to 0 and writes nothing.
  if (!(rounded > 0)) return;
  if (state == UsualPriceState::byBuildingClass && is_NaN(price)) return;
  record.SetDouble("JOC", RoundHalfUp(price / rounded));
}
