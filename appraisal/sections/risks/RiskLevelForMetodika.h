#pragma once

#include <cstdint>

// The level as a methodology knows it: the level 4 of the energy certificate's regulation
// becomes 3 outside the methodology group 1, which alone knows 4; every other level is kept.
std::uint8_t RiskLevelForMetodika(std::uint8_t level, std::int16_t methodology);
