#pragma once

#include <cstddef>
#include <cstdint>

// The two average price levels of agricultural land of each district, by which the official
// soil-quality price is brought to the district's level; the key is the region code × 100 +
// the district code of the municipality lexicon.
struct DistrictPriceLevel {
  double first;
  double second;
  std::int32_t key;
};

inline constexpr std::size_t kDistrictPriceLevelCount = 77;
extern const DistrictPriceLevel DistrictPriceLevels[kDistrictPriceLevelCount];

// first ÷ second of the first row of the key whose second level is above 0; 0 when none.
double DistrictPriceCoefficient(std::int16_t key);
