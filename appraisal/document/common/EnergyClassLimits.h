#pragma once

#include <cstdint>

// The limits of a building's energy performance class, in kWh/(m2*rok), with the messages that
// refuse a figure reaching them. A value equal to a limit already fails.
struct EnergyClassLimit {
  double delivered;
  const char* deliveredMessage;
  double primary;
  const char* primaryMessage;
};

// The limits of the certificate's category 1 to 7 (the classes A to G); null for any other
// category, which has no class limits.
const EnergyClassLimit* EnergyClassLimitOf(std::int32_t category);
