#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include "appraisal/document/cost/CostRounding.h"

#include <gtest/gtest.h>

namespace {

// Base price times construction coefficient times price index, unrounded and in that order.
TEST(BuildingUnitPricesTest, BuildingsAndHallsByConstruction) {
  struct Case {
    const char* name;
    double price;
    double expected;
  };
  const Case cases[] = {
      {"building row 0, masonry", BasePriceByConstruction(0, 1), 2740 * 1.158 * 2.064},
      {"building row 0, no coefficient", BasePriceByConstruction(0, 9), 2740 * 2.064},
      {"building row 0, construction 8", BasePriceByConstruction(0, 8), 2740 * 2.064},
      {"building row 18, wooden", BasePriceByConstruction(18, 7), 2115 * 1.029 * 2.136},
      {"building row 25", BasePriceByConstruction(25, 0), 2460 * 0.939 * 2.12},
      {"garages in apartment buildings", BasePriceByConstruction(19, 0), 0},
      {"building row 20", BasePriceByConstruction(20, 0), 0},
      {"unknown building row", BasePriceByConstruction(200, 0), 0},
      {"hall row 0", BasePriceByConstruction2(0, 0), 2055 * 0.939 * 2.08},
      {"hall row 26", BasePriceByConstruction2(26, 5), 2124 * 1.241 * 2.12},
      {"hall row 12", BasePriceByConstruction2(12, 255), 2424 * 2.095},
      {"hall row 13", BasePriceByConstruction2(13, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.price, c.expected) << c.name;
  EXPECT_DOUBLE_EQ(BasePriceByConstruction(0, 1), 6548.90688);
}

TEST(BuildingUnitPricesTest, FamilyAndRecreationalHouses) {
  struct Case {
    std::uint8_t row, construction, roof, attic;
    std::uint32_t units;
    double expected;
  };
  const Case cases[] = {
      {3, 2, 0, 1, 2, 4408},  // key 11: 1925 * 2.13 * 1.075
      {0, 0, 1, 2, 1, 5941},  // key 0: 2495 * 2.126 * 1.12
      {1, 0, 0, 2, 1, RoundHalfUp(2495 * 2.126 * 1.1)},
      {2, 3, 1, 0, 3, RoundHalfUp(2150 * 2.112 * 1.05)},
      {3, 3, 1, 0, 0, RoundHalfUp(1905 * 2.112 * 1.04)},
      {0, 4, 0, 0, 1, 0},  // construction beyond the houses' four
      {0, 0, 2, 0, 1, 0},  // roof variant beyond the two
      {0, 0, 0, 3, 1, 0},  // attic choice beyond the three
      {4, 3, 0, 0, 1, 0},  // key 16 is not in the table
  };
  for (const Case& c : cases)
    EXPECT_EQ(IndexedPriceByKind(c.row, c.construction, c.roof, c.attic, c.units), c.expected)
        << int(c.row) << " " << int(c.construction) << " " << int(c.roof) << " " << int(c.attic) << " " << c.units;
}

// Cottages, garages and outbuildings, each with its own index; an attic choice past the three
// factors has no price instead of a factor read from beyond the table.
TEST(BuildingUnitPricesTest, CottagesGaragesAndOutbuildings) {
  struct Case {
    const char* name;
    double price;
    double expected;
  };
  const Case cases[] = {
      {"cottage row 16", IndexedUnitPriceA(16, 0), 1897},
      {"garage row 4", IndexedUnitPriceB(4, 2), 2429},
      {"outbuilding row 13", IndexedUnitPriceC(13, 1), 1764},
      {"cottage row 0", IndexedUnitPriceA(0, 2), RoundHalfUp(1750 * 2.126 * 1.12)},
      {"garage row 0", IndexedUnitPriceB(0, 1), 3110},
      {"outbuilding row 6", IndexedUnitPriceC(6, 0), RoundHalfUp(1055 * 2.075 * 1.05)},
      {"cottage row 18", IndexedUnitPriceA(18, 0), 0},
      {"garage row 6", IndexedUnitPriceB(6, 0), 0},
      {"outbuilding row 14", IndexedUnitPriceC(14, 0), 0},
      {"cottage attic 3", IndexedUnitPriceA(0, 3), 0},
      {"garage attic 3", IndexedUnitPriceB(0, 3), 0},
      {"outbuilding attic 255", IndexedUnitPriceC(0, 255), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.price, c.expected) << c.name;
}

}  // namespace
