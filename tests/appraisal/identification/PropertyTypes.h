#pragma once

// The property types ("Typ nemovitosti") that the tests appraise.

#include <cstdint>

inline constexpr std::uint16_t kFamilyHouse = 11;   // a building
inline constexpr std::uint16_t kFlat = 21;          // a unit
inline constexpr std::uint16_t kBuildingPlot = 61;  // land
inline constexpr std::uint16_t kSetOfFlats = 83;    // several units
