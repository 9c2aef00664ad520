#pragma once

#include <cstdint>

// The level as a methodology knows it: the level 4 of the energy certificate's regulation
// becomes 3 where the methodology's bank does not know the decree of 2024; every other level is
// kept.
std::uint8_t RiskLevelForMetodika(std::uint8_t level, std::int16_t methodology);
