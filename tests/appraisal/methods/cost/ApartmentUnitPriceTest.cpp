/*
 * Checks how a unit's floor area, counted area and total price are recomputed from its room rows,
 * its unit price and two optional extras.
 */
#include "appraisal/methods/cost/areas/ApartmentUnitPrice.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

namespace {

using arearecords::AddRoom;

TEST(ApartmentUnitPriceTest, TotalFromTheCountedAreaAndTheExtras) {
  struct Case {
    const char* first;
    double firstCounted;
    const char* second;
    double secondCounted, unitPrice, garden, garage, floor, counted, total;
  };
  // The first row gives 40.5 + 12.25 = 52.75 counted, times 38000 = 2004500. Without a unit price
  // the total is 0 even when both extras are set. The last row shows that an empty or malformed
  // area adds nothing to the floor area, and a NaN counted area nothing to the counted sum.
  const Case cases[] = {
      {"40.5", 40.5, "24.5", 12.25, 38000, KX_NaN, KX_NaN, 65, 52.75, 2004500},
      {"30.25", 30.25, "20.5", 20.5, 40000, KX_NaN, KX_NaN, 50.75, 50.75, 2030000},
      {"30.25", 30.25, "20.5", 20.5, 40000, 50000, 250000, 50.75, 50.75, 2330000},
      {"30.25", 30.25, "20.5", 20.5, KX_NaN, 50000, 250000, 50.75, 50.75, 0},
      {"", KX_NaN, "x+", 20.5, 1000, KX_NaN, KX_NaN, 0, 20.5, 20500},
  };
  for (const Case& c : cases) {
    TKXDataClassObject unit(&DC_VECNA_THU);
    // Overwrites the area times coefficient that AddRoom has just stored, so the counted area can
    // differ from the area.
    AddRoom(unit, 0, c.first).SetDouble("Prepoctena_plocha", c.firstCounted);
    AddRoom(unit, 0, c.second).SetDouble("Prepoctena_plocha", c.secondCounted);
    unit.SetDouble("Jednotkova cena", c.unitPrice);
    unit.SetDouble("Predzahradka cena", c.garden);
    unit.SetDouble("Cena garaze", c.garage);
    RecomputeApartmentUnitPrice(unit);
    EXPECT_DOUBLE_EQ(unit.GetDouble("Podlahova plocha"), c.floor) << c.first;
    EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), c.counted) << c.first;
    EXPECT_DOUBLE_EQ(unit.GetDouble("Cena celkem"), c.total) << c.first;
  }
}

}  // namespace
