/*
 * Computes unit prices from constant tables, in three families. Buildings, halls and engineering
 * structures take a base price times a construction coefficient and a price index of their own
 * record, and stay unrounded. Houses are looked up by construction type and row together, then
 * multiplied by an index for the number of dwelling units and an attic factor. Cottages, garages
 * and outbuildings have one price per row, one index per table and common attic factors. Input
 * without a price gives 0 rather than an error, so callers must treat 0 as "no price".
 */
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include "appraisal/document/cost/CostRounding.h"

#include <iterator>

namespace {

// Each price table ends with the key kPriceTableEnd.
constexpr std::int32_t kPriceTableEnd = -1;

// The index belongs to the record because it varies from row to row, even where base prices agree:
// rows 1 and 21 both start from 2830 but use 2.045 and 2.075.
struct BasePriceRecord {
  std::int32_t key;
  std::uint32_t basePrice;
  double priceIndex;
};

// The key joins construction type and row; the roof variant picks one of the two prices.
struct HousePriceRecord {
  std::int32_t key;
  std::uint32_t roofVariant0;
  std::uint32_t roofVariant1;
};

// Carries no index, since each of the tables using it has a single one.
struct UnitPriceRecord {
  std::int32_t key;
  std::uint32_t price;
};

// By the construction type of a building or hall.
constexpr double kConstructionCoefficients[] = {0.939, 1.158, 1.132, 0.993, 1.037, 1.241, 1.032, 1.029};

// Buildings by their row; the garages in apartment buildings (rows 19 and 20) have no price.
constexpr BasePriceRecord kBuildingBasePrices[] = {
    {0, 2740, 2.064},  {1, 2830, 2.045},  {21, 2830, 2.075}, {2, 2538, 2.062},  {3, 2611, 2.08},
    {4, 2579, 2.074},  {5, 2807, 2.103},  {22, 2807, 2.103}, {6, 2710, 2.046},  {23, 2710, 2.041},
    {7, 2669, 2.12},   {8, 2239, 2.041},  {9, 1950, 2.112},  {10, 2150, 2.112}, {11, 2786, 2.095},
    {12, 3076, 2.095}, {13, 3247, 2.095}, {14, 2695, 2.136}, {24, 2695, 2.136}, {15, 2560, 2.096},
    {16, 2460, 2.112}, {25, 2460, 2.12},  {17, 2231, 2.067}, {18, 2115, 2.136}, {kPriceTableEnd, 0, 0},
};

// Halls and engineering structures by their row.
constexpr BasePriceRecord kHallBasePrices[] = {
    {0, 2055, 2.08},   {1, 2029, 2.074}, {2, 1996, 2.12},  {3, 2379, 2.045},  {4, 1620, 2.095},
    {5, 1731, 2.095},  {6, 2311, 2.095}, {7, 2348, 2.096}, {8, 2124, 2.112},  {26, 2124, 2.12},
    {9, 1599, 2.067},  {10, 1468, 2.136}, {11, 1930, 2.136}, {12, 2424, 2.095}, {kPriceTableEnd, 0, 0},
};

// Family and recreational houses by construction type * 4 + row.
constexpr HousePriceRecord kHousePrices[] = {
    {0, 2290, 2495},  {1, 2495, 2720},  {2, 2390, 2605},  {3, 2080, 2280},  {4, 1975, 2150},
    {5, 2140, 2330},  {6, 2050, 2235},  {7, 1780, 2000},  {8, 2130, 2320},  {9, 2340, 2550},
    {10, 2235, 2435}, {11, 1925, 2125}, {12, 1900, 2070}, {13, 2065, 2250}, {14, 1975, 2150},
    {15, 1705, 1905}, {kPriceTableEnd, 0, 0},
};
// By the attic choice; the houses with two above-ground floors (rows 1 and 3) take the last
// three.
constexpr double kHouseAtticFactors[] = {1.05, 1.09, 1.12, 1.04, 1.075, 1.1};
// Moves an attic choice of 0 to 2 on to entries 3 to 5 of kHouseAtticFactors.
constexpr std::uint8_t kHouseTwoFloorsOffset = 3;
constexpr std::uint8_t kHouseMaxConstruction = 3;
constexpr std::uint8_t kHouseMaxRoof = 1;
// Attic choices run from 0 to 2.
constexpr std::uint8_t kPriceMaxAttic = 2;

constexpr UnitPriceRecord kCottagePrices[] = {
    {0, 1750},  {1, 1650},  {2, 1750},  {3, 1650},  {4, 1360},  {5, 1260},  {6, 1360},
    {7, 1260},  {8, 1280},  {9, 1310},  {10, 1280}, {11, 1310}, {12, 1400}, {13, 1440},
    {14, 1400}, {15, 1440}, {16, 850},  {17, 930},  {kPriceTableEnd, 0},
};
constexpr double kCottagePriceIndex = 2.126;

constexpr UnitPriceRecord kGaragePrices[] = {
    {0, 1375}, {1, 1235}, {2, 1375}, {3, 1235}, {4, 1045}, {5, 990}, {kPriceTableEnd, 0},
};
constexpr double kGaragePriceIndex = 2.075;

constexpr UnitPriceRecord kOutbuildingPrices[] = {
    {0, 1250},  {1, 1140},  {2, 1250}, {3, 1140},  {4, 1055},  {5, 1015}, {6, 1055}, {7, 1015},
    {8, 970},   {9, 950},   {10, 970}, {11, 950},  {12, 750},  {13, 780}, {kPriceTableEnd, 0},
};
constexpr double kOutbuildingPriceIndex = 2.075;

// By the attic choice of a cottage, garage or outbuilding.
constexpr double kUnitAtticFactors[] = {1.05, 1.09, 1.12};

// Building row 0 with construction 0 gives 2740 * 0.939 * 2.064, about 5310.38; with construction
// 8, past the coefficients, it gives 2740 * 2.064 = 5655.36. The row is unsigned and so can never
// equal the end key -1.
double BasePriceFrom(const BasePriceRecord* table, std::uint8_t row, std::uint8_t construction) {
  for (const BasePriceRecord* record = table; record->key != kPriceTableEnd; ++record) {
    if (record->key != row) continue;
    double price = record->basePrice;
    if (construction < std::size(kConstructionCoefficients)) price *= kConstructionCoefficients[construction];
    return price * record->priceIndex;
  }
  return 0;
}

// Zero units and three or more share the default index.
double DwellingUnitsIndex(std::uint32_t units) {
  switch (units) {
    case 1:
      return 2.126;
    case 2:
      return 2.13;
    default:
      return 2.112;
  }
}

// The last record of the key wins; its price, or 0 without one.
std::uint32_t UnitPriceOf(const UnitPriceRecord* table, std::uint8_t row) {
  std::uint32_t price = 0;
  for (const UnitPriceRecord* record = table; record->key != kPriceTableEnd; ++record)
    if (record->key == row) price = record->price;
  return price;
}

// An attic choice past the three factors has no price.
double IndexedUnitPrice(const UnitPriceRecord* table, double priceIndex, std::uint8_t row, std::uint8_t attic) {
  // Must come before the factor is read, as kUnitAtticFactors has just three entries.
  if (attic > kPriceMaxAttic) return 0;
  // Cottage row 0 with attic choice 0: 1750 * 2.126 * 1.05 = 3906.525, rounded to 3907. Rounding
  // comes last, so no intermediate result loses its fraction. A row without a record enters as 0.
  return RoundHalfUp(double(UnitPriceOf(table, row)) * priceIndex * kUnitAtticFactors[attic]);
}

}  // namespace

double BasePriceByConstruction(std::uint8_t row, std::uint8_t construction) {
  return BasePriceFrom(kBuildingBasePrices, row, construction);
}

double BasePriceByConstruction2(std::uint8_t row, std::uint8_t construction) {
  return BasePriceFrom(kHallBasePrices, row, construction);
}

// Construction 2, row 1, roof 0, attic 0 and one dwelling unit: key 9 gives 2340, row 1 has two
// floors and so takes factor 1.04, and 2340 * 2.126 * 1.04 = 5173.83 becomes 5174.
double IndexedPriceByKind(std::uint8_t row, std::uint8_t construction, std::uint8_t roof, std::uint8_t attic,
                          std::uint32_t dwellingUnits) {
  if (roof > kHouseMaxRoof || attic > kPriceMaxAttic || construction > kHouseMaxConstruction) return 0;
  // Four rows per construction type, so the row must be 0 to 3: a row of 4 with construction 0
  // would meet the key of construction 1, row 0.
  const std::int32_t key = construction * 4 + row;
  std::uint32_t price = 0;
  for (const HousePriceRecord* record = kHousePrices; record->key != kPriceTableEnd; ++record)
    if (record->key == key) price = roof == 0 ? record->roofVariant0 : record->roofVariant1;
  const bool twoFloors = row == 1 || row == 3;
  const double atticFactor = kHouseAtticFactors[attic + (twoFloors ? kHouseTwoFloorsOffset : 0)];
  return RoundHalfUp(double(price) * DwellingUnitsIndex(dwellingUnits) * atticFactor);
}

double IndexedUnitPriceA(std::uint8_t row, std::uint8_t attic) {
  return IndexedUnitPrice(kCottagePrices, kCottagePriceIndex, row, attic);
}

double IndexedUnitPriceB(std::uint8_t row, std::uint8_t attic) {
  return IndexedUnitPrice(kGaragePrices, kGaragePriceIndex, row, attic);
}

double IndexedUnitPriceC(std::uint8_t row, std::uint8_t attic) {
  return IndexedUnitPrice(kOutbuildingPrices, kOutbuildingPriceIndex, row, attic);
}
