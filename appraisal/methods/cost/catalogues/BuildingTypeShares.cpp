/*
 * Answers two questions about a building-type code: how the value divides among its construction
 * elements, and how long an element lasts. Both lookups first turn the code into a kind and a row
 * through FindTypStavby. The kind picks the table; for shares the row then picks the line in it,
 * by way of a key list for buildings and halls and directly for the other kinds. Lifetimes depend
 * on the kind and the element position alone, so the types of one kind have them in common. The
 * tables are constants, so a returned span stays valid as long as the program runs.
 */
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include <array>

namespace {

// A share row: one value per construction element in tenths of a per cent. The program ships
// only the rows whose figures it knows; the others stand in their place as missing, so that no
// building is priced by shares that nobody gave.
template <std::size_t Width>
using ShareRow = std::optional<std::array<std::uint16_t, Width>>;

// An empty optional rather than a row of zeros, so that a missing row stays distinct from a real
// share of 0, which some of the given rows contain.
constexpr std::nullopt_t kShareRowMissing = std::nullopt;

// Buildings: 26 rows, chosen through the key list below.
constexpr ShareRow<26> kBuildingShares[26] = {
    std::array<std::uint16_t, 26>{59, 163, 82, 64, 22, 6, 68, 32, 28, 30, 41, 0, 62,
                                  31, 52, 59, 3, 32, 31, 4, 18, 17, 39, 14, 43, 0},
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing,
};
// The type's row at the position of its share row; several keys share equal rows.
constexpr std::uint8_t kBuildingShareKeys[26] = {0, 1, 21, 2, 3, 4, 5, 22, 6, 23, 7, 8, 9,
                                                 19, 10, 20, 11, 12, 13, 14, 24, 15, 16, 25, 17, 18};

// Halls: 14 rows, chosen through the key list below.
constexpr ShareRow<25> kHallShares[14] = {
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
};
constexpr std::uint8_t kHallShareKeys[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 26, 9, 10, 11, 12};

// Family and recreational houses, by the type's row.
constexpr ShareRow<26> kHouseShares[4] = {
    std::array<std::uint16_t, 26>{82, 212, 79, 73, 34, 9, 58, 28, 5, 23, 10, 32, 52,
                                  22, 10, 52, 43, 6, 32, 19, 5, 31, 5, 41, 3, 34},
    kShareRowMissing,
    kShareRowMissing,
    kShareRowMissing,
};

// The width of 22 elements must stay in step with the 22 entries of kCottageLifetimes, since both
// are read by the same element position.
constexpr ShareRow<22> kCottageShares[18] = {
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
};

// Indexed by the type's row itself, so the lines must keep the order of the garage rows in the
// type table.
constexpr ShareRow<12> kGarageShares[6] = {
    std::array<std::uint16_t, 12>{60, 289, 191, 100, 68, 19, 51, 23, 13, 60, 68, 58},
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
};

constexpr ShareRow<12> kOutbuildingShares[14] = {
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    // Shelters.
    std::array<std::uint16_t, 12>{122, 310, 0, 335, 128, 42, 63, 0, 0, 0, 0, 0},
    kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing, kShareRowMissing,
    kShareRowMissing,
};

// The single element carries the whole value: 1000 tenths are 100 per cent.
constexpr ShareRow<1> kEngineeringShares[1] = {std::array<std::uint16_t, 1>{1000}};

// Lifetimes by element position. Buildings and halls share one list; the halls have no
// element 26.
constexpr LifetimeRange kBuildingLifetimes[] = {
    {150, 200}, {80, 200}, {80, 200}, {70, 150}, {40, 80}, {30, 80}, {50, 80}, {30, 60}, {30, 50},
    {80, 200},  {50, 80},  {30, 50},  {50, 80},  {15, 80}, {20, 50}, {25, 50}, {30, 50}, {20, 50},
    {30, 60},   {20, 50},  {20, 40},  {15, 30},  {30, 60}, {30, 50}, {10, 100}, {15, 25},
};
// The houses number their elements differently from the buildings, so the lists cannot be merged:
// position 9 is {30, 50} here but {80, 200} in kBuildingLifetimes.
constexpr LifetimeRange kHouseLifetimes[] = {
    {150, 200}, {80, 200}, {80, 200}, {70, 150}, {40, 80}, {30, 80}, {50, 80}, {30, 60}, {30, 50},
    {30, 50},   {80, 200}, {50, 80},  {50, 80},  {15, 80}, {15, 80}, {20, 50}, {25, 50}, {30, 50},
    {20, 50},   {20, 40},  {20, 50},  {30, 60},  {15, 30}, {30, 60}, {30, 60}, {10, 100},
};
constexpr LifetimeRange kCottageLifetimes[] = {
    {150, 200}, {80, 200}, {80, 200}, {80, 200}, {70, 150}, {40, 80}, {30, 80}, {30, 80},
    {80, 200},  {50, 80},  {50, 80},  {15, 80},  {20, 50},  {25, 50}, {20, 50}, {20, 40},
    {20, 50},   {30, 60},  {30, 60},  {50, 80},  {30, 60},  {10, 100},
};
constexpr LifetimeRange kGarageLifetimes[] = {
    {150, 200}, {80, 200}, {80, 200}, {70, 150}, {40, 80}, {30, 80},
    {30, 80},   {50, 80},  {50, 80},  {30, 50},  {15, 80}, {25, 50},
};
constexpr LifetimeRange kOutbuildingLifetimes[] = {
    {150, 200}, {80, 200}, {80, 200}, {70, 150}, {40, 80}, {30, 80},
    {30, 80},   {80, 200}, {50, 80},  {50, 80},  {15, 80}, {25, 50},
};
constexpr LifetimeRange kEngineeringLifetime = {50, 100};
constexpr LifetimeRange kLifetimeBeyondList = {10, 100};

// The position of the row in the key list; a row the list lacks takes the first share row.
template <std::size_t N>
std::size_t ShareRowByKey(const std::uint8_t (&keys)[N], std::uint8_t row) {
  // Building row 2 is found at position 3, because key 21 stands before it, and row 19 at position
  // 13.
  for (std::size_t position = 0; position < N; ++position)
    if (keys[position] == row) return position;
  return 0;
}

// The table comes in by reference because the span points into it; a span over a copy would dangle
// after the return.
template <std::size_t Width, std::size_t N>
std::span<const std::uint16_t> ShareRowAt(const ShareRow<Width> (&rows)[N], std::size_t row) {
  // The bound is tested first, since rows[row] may not be read at N or beyond. A row out of range
  // and a missing row both give an empty span, so the caller cannot tell them apart.
  if (row >= N || !rows[row]) return {};
  return *rows[row];
}

LifetimeRange LifetimeAt(std::span<const LifetimeRange> lifetimes, std::uint8_t position) {
  return position < lifetimes.size() ? lifetimes[position] : kLifetimeBeyondList;
}

}  // namespace

// Code 34 is family house row 0 and yields 26 shares; code 35 is row 1, whose line is missing, and
// yields an empty span. An unknown code has kind 255, which no case names, and ends in the
// default.
std::span<const std::uint16_t> TypStavbyCoefficientRow(std::int32_t code) {
  const TypStavby type = FindTypStavby(code);
  switch (type.kind) {
    case bkindBuilding:
      return ShareRowAt(kBuildingShares, ShareRowByKey(kBuildingShareKeys, type.row));
    case bkindHall:
      return ShareRowAt(kHallShares, ShareRowByKey(kHallShareKeys, type.row));
    case bkindFamilyHouse:
    case bkindRecreationalHouse:
      // Both house kinds number their rows 0 to 3 in the same order of cellar and floors, so codes
      // 34 and 79 read the same line.
      return ShareRowAt(kHouseShares, type.row);
    case bkindCottage:
      return ShareRowAt(kCottageShares, type.row);
    case bkindGarage:
      return ShareRowAt(kGarageShares, type.row);
    case bkindOutbuilding:
      return ShareRowAt(kOutbuildingShares, type.row);
    case bkindEngineering:
      return ShareRowAt(kEngineeringShares, type.row);
    default:
      return {};
  }
}

// For garage code 70, position 0 gives {150, 200}, while position 12 lies past the 12 entries and
// gives {10, 100}.
std::optional<LifetimeRange> TypStavbyLifetime(std::int32_t code, std::uint8_t position) {
  switch (FindTypStavby(code).kind) {
    case bkindBuilding:
    case bkindHall:
      return LifetimeAt(kBuildingLifetimes, position);
    case bkindFamilyHouse:
    case bkindRecreationalHouse:
      return LifetimeAt(kHouseLifetimes, position);
    case bkindCottage:
      return LifetimeAt(kCottageLifetimes, position);
    case bkindGarage:
      return LifetimeAt(kGarageLifetimes, position);
    case bkindOutbuilding:
      return LifetimeAt(kOutbuildingLifetimes, position);
    case bkindEngineering:
      // The position is not looked at: any element gets the same range.
      return kEngineeringLifetime;
    default:
      return std::nullopt;
  }
}
