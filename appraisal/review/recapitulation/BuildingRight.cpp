/*
 * Derives a building right's value by starting from the property's value and subtracting one
 * deduction after another. The land deduction applies in any case, the other three only when their
 * input is filled, and each amount is also kept in the result record.
 */
#include "appraisal/review/recapitulation/BuildingRight.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/YieldMethodComputation.h"

#include <cmath>

double DiscountFactorOverRate(double ratePercent, double years) {
  const double i = ratePercent * 0.01;
  // At 10 percent over 2 years this is 1 / (0.1 × 1.21) = 8.264; times 0.1 × 1000 it gives 826.4,
  // which is 1000 / 1.21.
  return 1.0 / (i * std::pow(1.0 + i, years));
}

double ComputeBuildingRightValue(TKXDataObject& recapitulation, std::unique_ptr<TKXDataClassObject>& result) {
  const double value = recapitulation.GetDouble("PS Hodnota nemovitosti");
  const double rawLand = recapitulation.GetDouble("PS Hodnota pozemku");
  const double land = is_NaN(rawLand) ? 0.0 : rawLand;
  const std::uint32_t years = recapitulation.GetDword("PS Platnost prava");
  const std::uint32_t life = recapitulation.GetDword("PS Zivotnost");
  const double rate = recapitulation.GetDouble("PS Kapitalizacni mira");
  // Tested before the result record is made, so a failed computation leaves no empty record
  // behind. Missing land is no obstacle and counts as 0.
  if (is_NaN(value) || is_NaN(years) || is_NaN(life) || life == 0 || is_NaN(rate)) return 0.0;
  if (!result) result = std::make_unique<TKXDataClassObject>(&DC_PRAVO_STAVBY_V);
  const double compensationRate = recapitulation.GetDouble("PS Odskodneni sazba");
  const double riskRate = recapitulation.GetDouble("PS Rizika sazba");
  const double fee = recapitulation.GetDouble("PS Stavebni plat");

  result->SetDouble("Hodnota staveb", value - land);
  const double discountedLand = DiscountFactorOverRate(rate, years) * (rate * 0.01 * land);
  result->SetDouble("Srazka ZDP", discountedLand);
  double right = value - discountedLand;
  if (!is_NaN(compensationRate)) {
    const double overLife = AnnuityFactor(rate, life);
    // Takes the uncompensated percentage of the buildings' value, scaled by the share of the
    // life's annuity left after the right ends. With years equal to life the difference is 0 and
    // nothing is deducted.
    const double compensation =
        (overLife - AnnuityFactor(rate, years)) * ((value - land) * (100.0 - compensationRate)) / (overLife * 100.0);
    result->SetDouble("Srazka OZB", compensation);
    right -= compensation;
  }
  if (!is_NaN(riskRate)) {
    result->SetDouble("Srazka OSR", value * riskRate * 0.01);
    right -= value * riskRate * 0.01;
  }
  if (!is_NaN(fee)) {
    result->SetDouble("Srazka STP", fee * AnnuityFactor(rate, years));
    right -= fee * AnnuityFactor(rate, years);
  }
  recapitulation.SetDouble("PS Hodnota prava stavby", right);
  result->SetDouble("Hodnota prava stavby", right);
  return right;
}
