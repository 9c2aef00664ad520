#pragma once

#include "appraisal/document/methodology/BankYieldMethod.h"

#include <cstdint>

// How the yield method works for the bank of the methodology group (the caller divides the
// code): the group's bank's, else the defaults of a group no bank answers for. Never null.
const TBankYieldMethod* YieldMethodSettings(std::uint32_t group);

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
