#pragma once

#include <cstdint>

// How the cost method works for a bank: the row of the methodology code, else of its group,
// else the default row 999. Flags are 0 or 1.
struct CostMethodSettingsRow {
  std::int16_t code;
  // The user may enter the readiness of an unfinished building instead of computing it.
  std::uint8_t manualReadiness;
  // The price is the unit price times the built-up area of the floors.
  std::uint8_t pricePerFloorArea;
  // That price is reduced by the deduction for lost costs.
  std::uint8_t lostCostDeduction;
  // The result's "IsVP" for buildings and units.
  std::uint8_t variantFlag;
};

// Never null.
const CostMethodSettingsRow* CostMethodSettings(std::int16_t methodologyCode);
