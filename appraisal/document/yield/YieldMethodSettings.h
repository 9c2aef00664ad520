#pragma once

#include <cstdint>

// How the yield method works for a bank, by methodology group (the caller divides the code).
// Flags are 0 or 1.
struct YieldMethodSettingsRow {
  std::uint32_t group;
  // The maintenance cost is always a percentage of the reproduction price.
  std::uint8_t autoMaintenance;
  // The bases the frames offer for the cost rates.
  std::uint8_t fixedAmount;
  std::uint8_t percentOfReproductionPrice;
  std::uint8_t percentOfYields;
  // The constant-profit variants capitalise over the rental period.
  std::uint8_t rentalPeriod;
  // The economic lifetime is computed.
  std::uint8_t economicLifetime;
  // The capitalisation rate is split into surcharges, which the check inspects.
  std::uint8_t surchargeRate;
  // Bounds that the yield frames apply to two of their fields.
  std::uint8_t lowerLimit;
  std::uint8_t upperLimit;
};

// The row of the group; an unknown group gets the default row 999. Never null.
const YieldMethodSettingsRow* YieldMethodSettings(std::uint32_t group);

// The economic life of a property type in years: A and B for the yield frames, C the total
// economic life. The last row (type 9999: A and B without value, C 0) answers unknown types.
struct EconomicLifetime {
  std::uint16_t type;
  std::uint16_t a;
  std::uint16_t b;
  std::uint16_t c;
};

// Never null.
const EconomicLifetime* EconomicLifetimeRow(std::uint16_t propertyType);
