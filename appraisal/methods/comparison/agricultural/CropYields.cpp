/*
 * Values a unit of hop garden, orchard or vineyard by its age. The yields from the current age to
 * the crop's last year are discounted and summed, the subsidy is added once, undiscounted, and the
 * total is scaled by a percentage adjustment. The three crops share DiscountedCropYields and
 * CropAdjustmentFactor and differ in their yield steps, their last year and the direction of the
 * adjustment.
 */
#include "appraisal/methods/comparison/agricultural/CropYields.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr double kCropDiscountRate = 1.08;
constexpr double kCropYieldUnit = 0.0001;
constexpr double kVineyardMinimum = 30;

// Σ y(i) ÷ 1.08^(i − age + 1) for i from age to the last year.
template <class Yield>
double DiscountedCropYields(std::uint16_t age, std::uint16_t lastYear, Yield yield) {
  double sum = 0;
  // The current year is already divided by 1.08 once. An age past the last year skips the loop and
  // gives 0, which leaves the subsidy as the whole value.
  for (std::uint32_t i = age; i <= lastYear; ++i)
    sum += yield(std::uint16_t(i)) / std::pow(kCropDiscountRate, i - age + 1);
  return sum;
}

// Amounts are whole numbers in units of kCropYieldUnit: 57750 stands for a yield of 5.775.
struct OrchardYields {
  const char* name;
  std::int32_t planting;  // age 0
  std::int32_t young;     // ages 1 to 3
  std::int32_t full;
  std::int32_t late;
};

// Species 1 to 11; the bushes and walnut (8 to 11) have no yields.
const OrchardYields kOrchardYields[] = {
    {"jabloně"_cp, -306000, -20000, 57750, 38700},
    {"hrušně"_cp, -290000, -20000, 75000, 50250},
    {"třešně"_cp, -265000, -20000, 10000, 6700},
    {"višně"_cp, -236000, -25000, 23600, 15800},
    {"slivoně"_cp, -272000, -15000, 23600, 15800},
    {"meruňky"_cp, -257000, -15000, 64000, 42900},
    {"broskvoně"_cp, -252000, -15000, 63000, 42210},
    {"ořešák vlašský"_cp, 0, 0, 0, 0},
    {"angrešt"_cp, 0, 0, 0, 0},
    {"rybíz"_cp, 0, 0, 0, 0},
    {"maliník"_cp, 0, 0, 0, 0},
};
constexpr std::uint8_t kOrchardSpeciesCount = std::size(kOrchardYields);

// The last year of full yield and the last year of the species.
struct OrchardYears {
  std::uint16_t full;
  std::uint16_t last;
};

// For the species listed, late yield lasts four years after full yield. The default serves species
// whose yields are 0, so its years do not affect a price.
OrchardYears OrchardYearsOf(std::uint8_t species) {
  switch (species) {
    case 1:
    case 2:
      return {20, 24};
    case 4:
    case 7:
      return {15, 19};
    case 3:
    case 5:
      return {25, 29};
    case 6:
      return {24, 28};
    default:
      return {0, 29};
  }
}

}  // namespace

double CropAdjustmentFactor(std::int16_t adjustment, bool added) {
  // The low byte is read as a signed percentage: a stored 246 means −10, a factor of 0.9 when
  // added and 1.1 when subtracted. Subtracting 120 would give −0.2 and is held at 0.
  const double percent = static_cast<std::int8_t>(adjustment & 0xFF);
  return std::max(0.0, added ? 1 + percent / 100 : 1 - percent / 100);
}

double HopYieldForAge(std::uint16_t age) {
  std::int32_t stored = 0;
  if (age == 0) {
    stored = -461000;
  } else if (age == 1) {
    stored = -69000;
  } else if (age == 2 || (age >= 16 && age <= 20)) {
    // Ages 16 to 20 must be caught here, before the open-ended test below, which then covers 3 to
    // 15. Past 20 the yield stays 0.
    stored = 15000;
  } else if (age <= 15) {
    stored = 85000;
  }
  return stored * kCropYieldUnit;
}

double HopUnitValue(std::uint16_t age, std::int16_t adjustment, double subsidy) {
  // A positive adjustment raises the value here, while orchards and vineyards lower it. At age 20,
  // with adjustment 10 and subsidy 10000, the result is 1.1 × (1.5 ÷ 1.08 + 1), about 2.63.
  return CropAdjustmentFactor(adjustment, true) *
         (DiscountedCropYields(age, 20, HopYieldForAge) + subsidy * kCropYieldUnit);
}

const char* OrchardSpeciesName(std::uint8_t species) {
  return species >= 1 && species <= kOrchardSpeciesCount ? kOrchardYields[species - 1].name : "";
}

double OrchardYieldForAge(std::uint8_t species, std::uint16_t age) {
  if (species < 1 || species > kOrchardSpeciesCount) return 0;
  const OrchardYields& yields = kOrchardYields[species - 1];
  const OrchardYears years = OrchardYearsOf(species);
  std::int32_t stored = 0;
  if (age == 0) {
    stored = yields.planting;
  } else if (age <= 3) {
    stored = yields.young;
  } else if (age <= years.full) {
    stored = yields.full;
  } else if (age <= years.last) {
    stored = yields.late;
  }
  return stored * kCropYieldUnit;
}

double OrchardUnitValue(std::uint16_t age, std::uint8_t species, std::int16_t adjustment, double subsidy) {
  // For species 1 at age 22 the late yield of 3.87 counts for years 22, 23 and 24, which sums to
  // about 9.97.
  const double yields = DiscountedCropYields(age, OrchardYearsOf(species).last,
                                             [species](std::uint16_t i) { return OrchardYieldForAge(species, i); });
  return CropAdjustmentFactor(adjustment, false) * (yields + subsidy * kCropYieldUnit);
}

double VineyardYieldForAge(std::uint16_t age) {
  std::int32_t stored = 0;
  if (age == 0) {
    stored = -150000;
  } else if (age == 1) {
    stored = -450000;
  } else if (age <= 4) {
    stored = -50000;
  } else if (age <= 19) {
    stored = 120000;
  } else if (age <= 24) {
    stored = 80000;
  } else if (age <= 30) {
    stored = 50000;
  }
  return stored * kCropYieldUnit;
}

double VineyardUnitValue(std::uint16_t age, std::int16_t adjustment, double subsidy) {
  const double value = CropAdjustmentFactor(adjustment, false) *
                       (DiscountedCropYields(age, 30, VineyardYieldForAge) + subsidy * kCropYieldUnit);
  // Written so that a NaN, which fails every comparison, also ends at the minimum. At age 30
  // without subsidy or adjustment, 5 ÷ 1.08 is about 4.63 and 30 is returned.
  return value > kVineyardMinimum ? value : kVineyardMinimum;
}
