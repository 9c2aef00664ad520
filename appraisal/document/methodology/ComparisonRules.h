#pragma once

#include <cstdint>

// The market-comparison rules of a methodology: which parts of the comparison a bank's
// methodology switches on. Rows are keyed and found as the land rules are (the exact code,
// else the code's group, else the default row 108). Flags are 0 or 1.
struct ComparisonRulesRow {
  std::int16_t code;
  // The comparison frame shows its header panels (for units also the unit panel).
  std::uint8_t headerPanels;
  // Coefficient mode: the definitions are coefficients and their product is "KC".
  std::uint8_t coefficientMode;
  // Factor mode, where coefficient mode is off: the definitions are factors and their total
  // is "Kzc".
  std::uint8_t factorMode;
  // The user may add coefficient definitions.
  std::uint8_t userDefinitions;
  // The energy-performance coefficient is mandatory.
  std::uint8_t energyCoefficient;
  // The physical-risks coefficient is mandatory.
  std::uint8_t physicalRisksCoefficient;
  // The comparison by floor area is offered.
  std::uint8_t byFloorArea;
  // The comparison by built-up volume is offered.
  std::uint8_t byBuiltUpVolume;
  // The direct comparison is offered.
  std::uint8_t directComparison;
  // The verbal comparison is offered.
  std::uint8_t verbalComparison;
  // The verbal comparison is offered for units.
  std::uint8_t verbalComparisonOfUnits;
  std::uint8_t unused11;
  // The variation coefficients are shown.
  std::uint8_t variationCoefficients;
  // The unit price is entered by hand.
  std::uint8_t manualUnitPrice;
  // The lowest and highest prices are reported and the unit price is taken from the value.
  std::uint8_t minMaxPrices;
  std::uint8_t unused15;
};

// Never null; the rows are constant for the whole run.
const ComparisonRulesRow* FindComparisonRules(std::int16_t code);
