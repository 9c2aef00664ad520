#pragma once

#include <cstdint>

// The yield values of permanent crops per square metre: the yields from the crop's age to its
// last year, discounted at 8 % a year, plus the subsidy (money per hectare, × 0.0001), times
// the factor of the parcel's adjustment (percent). Stored yields are integers × 0.0001; an
// age past the last year (an empty age among them) leaves the subsidy part alone.

// The adjustment is the low byte of the stored value read as a signed number (−128 to 127),
// for all three crops alike, and the factor never goes below 0.
double CropAdjustmentFactor(std::int16_t adjustment, bool added);

double HopYieldForAge(std::uint16_t age);
// (1 + adjustment ÷ 100) × (yields + subsidy).
double HopUnitValue(std::uint16_t age, std::int16_t adjustment, double subsidy);

// The orchard species' name ("jabloně" for 1 to "maliník" for 11); empty for any other.
const char* OrchardSpeciesName(std::uint8_t species);
double OrchardYieldForAge(std::uint8_t species, std::uint16_t age);
// (1 − adjustment ÷ 100) × (yields + subsidy).
double OrchardUnitValue(std::uint16_t age, std::uint8_t species, std::int16_t adjustment, double subsidy);

double VineyardYieldForAge(std::uint16_t age);
// (1 − adjustment ÷ 100) × (yields + subsidy), at least 30.
double VineyardUnitValue(std::uint16_t age, std::int16_t adjustment, double subsidy);
