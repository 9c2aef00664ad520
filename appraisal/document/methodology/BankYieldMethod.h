#pragma once

#include <cstdint>

// How the yield method works for the bank's appraisals; the defaults are those of a group no bank
// answers for.
struct TBankYieldMethod {
  // The maintenance cost is always a percentage of the reproduction price.
  bool autoMaintenance = false;
  // The bases the frames offer for the cost rates.
  bool fixedAmount = true;
  bool percentOfReproductionPrice = true;
  bool percentOfYields = true;
  // The constant-profit variants capitalise over the rental period.
  bool rentalPeriod = false;
  // The economic lifetime is computed.
  bool economicLifetime = false;
  // The capitalisation rate is split into surcharges, which the check inspects.
  bool surchargeRate = false;
  // Bounds that the yield frames apply to two of their fields.
  std::uint8_t lowerLimit = 4;
  std::uint8_t upperLimit = 95;
};
