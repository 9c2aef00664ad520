/*
 * Derives the prices of one family-house row from its three coefficients. RecomputeFamilyHouseRow
 * first refreshes the inputs that depend on the changed coefficient, then RecomputeHouseRowPrices
 * derives the future and current prices from the stored inputs. The whole's coefficient has no
 * input of its own to refresh, as the second step reads it directly.
 */
#include "appraisal/sections/recap/FamilyHouseRows.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

// The land's price without VAT is its price times 1/1.21, whatever the house's rate.
constexpr double kHouseRowLandNetFactor = 0.82644628099173556;

double HouseRowRounded(TKXDataObject& row, const char* item) {
  const double value = row.GetDouble(item);
  return std::isnan(value) ? 0 : RoundToTenThousands(value);
}

// A value of 0 gives the ratio 0 instead of a division by zero.
double HouseRowRatio(double price, double value) { return value == 0 ? 0 : price / value; }

void RecomputeHouseRowPrices(TKXDataObject& row, bool separate) {
  const double current = HouseRowRounded(row, "OC Stavba SS");
  const double finished = HouseRowRounded(row, "OC Stavba BS");
  const double land = HouseRowRounded(row, "OC Pozemek");
  // Turns the rate into a divisor: 21 per cent becomes 1.21.
  const double divisor = (row.GetDouble("SazbaDPH") + 100) * 0.01;
  const double coefficient = row.GetDouble("Koeficient");
  const double landNet = land * kHouseRowLandNetFactor;

  const double value = separate ? finished + land : finished;
  row.SetDouble("OC", value);
  const double future = RoundToTenThousands(value * coefficient);
  row.SetDouble("OCB", future);
  // Without separate land the finished price includes it, so it is taken out before the house's
  // rate applies. For 5 000 000 with land of 1 000 000, a rate of 12 and a coefficient of 1.1, the
  // net parts are 3 571 428.57 and 826 446.28; times 5 500 000 / 5 000 000 they give 4 837 662.
  const double futureBuildingNet = separate ? finished / divisor : (finished - land) / divisor;
  row.SetDouble("OCB bez DPH", RoundHalfUp((futureBuildingNet + landNet) * HouseRowRatio(future, value)));

  const double now = RoundToTenThousands(current * coefficient);
  row.SetDouble("OCS", now);
  // The land is subtracted in both modes, because "OC Stavba SS" is stored with the land included
  // either way.
  row.SetDouble("OCS bez DPH", RoundHalfUp(((current - land) / divisor + landNet) * HouseRowRatio(now, current)));
}

}  // namespace

void RecomputeFamilyHouseRow(TKXDataObject& row, int column, bool separate) {
  if (column == kHouseCoefficientColumn) {
    const double finished = row.GetDouble("POH") * row.GetDouble("Koeficient Stavba");
    row.SetDouble("OC Stavba BS", finished);
    const double land = row.GetDouble("Cena pozemku");
    const double progress = row.GetDouble("Rozestavenost");
    // Progress applies to the building alone and the land counts in full. With land of 1 000 000
    // and progress of 50, a separate house of 4 000 000 and a joint price of 5 000 000 both give 3
    // 000 000.
    row.SetDouble("OC Stavba SS",
                  separate ? land + progress * finished * 0.01 : land + progress * (finished - land) * 0.01);
  } else if (column == kLandCoefficientColumn) {
    row.SetDouble("OC Pozemek", row.GetDouble("Cena pozemku") * row.GetDouble("Koeficient Pozemek"));
  } else if (column != kTotalCoefficientColumn) {
    return;
  }
  RecomputeHouseRowPrices(row, separate);
}
