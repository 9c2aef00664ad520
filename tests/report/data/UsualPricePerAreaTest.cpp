/*
 * Checks that a price is divided by an area and stored as "JOC", and which price item each state
 * and building class selects. The area is rounded to hundredths before the division and the
 * quotient to a whole number after it. When the rounded area is zero or the area is empty, the
 * record keeps its old value.
 */
#include "report/data/UsualPricePerArea.h"

#include "core/data/KXDataClassObject.h"
#include "tests/report/data/ReportRecordStandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using reportdatatest::ReportRecord;
using reportdatatest::kNoValue;

TEST(UsualPricePerAreaTest, DividesTheChosenStatesPriceByTheRoundedArea) {
  // 80.004 becomes 80.00 first, so 4000000 gives 50000 and not about 49997.5. 1004 / 8 = 125.5
  // goes up to 126. An area of 0.004 rounds to 0 and counts as no area.
  const struct {
    const char* name;
    double area;
    double price;
    UsualPriceState state;
    double joc;  // the record's "JOC"; -1: left as it was
  } cases[] = {
      {"future state of class 2", 120.0, 3000000.0, UsualPriceState::byBuildingClass, 25000.0},
      {"area to hundredths first", 80.004, 4000000.0, UsualPriceState::present, 50000.0},
      {"to whole crowns", 3.0, 1000.0, UsualPriceState::future, 333.0},
      {"half up", 8.0, 1004.0, UsualPriceState::present, 126.0},
      {"no area", 0.0, 1000.0, UsualPriceState::present, -1},
      {"area below a half hundredth", 0.004, 1000.0, UsualPriceState::present, -1},
      {"empty area", kNoValue, 1000.0, UsualPriceState::future, -1},
      {"empty price by class", 50.0, kNoValue, UsualPriceState::byBuildingClass, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_JOC");
    // No division in the table yields -1, so finding it afterwards proves that the call left the
    // item alone.
    record.SetDouble("JOC", -1);
    FillUsualPricePerArea(c.area, c.price, c.state, record);
    EXPECT_DOUBLE_EQ(record.GetDouble("JOC"), c.joc);
  }
  // A state chosen outright divides even an empty price.
  TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_JOC");
  FillUsualPricePerArea(50.0, kNoValue, UsualPriceState::present, record);
  EXPECT_TRUE(std::isnan(record.GetDouble("JOC")));
}

TEST(UsualPricePerAreaTest, TheBuildingClassChoosesThePresentPriceOnlyForAFinishedBuilding) {
  for (std::uint8_t buildingClass : {1, 2, 3}) {
    SCOPED_TRACE(int(buildingClass));
    EXPECT_EQ(std::string(UsualPriceItem(UsualPriceState::present, buildingClass)), "Obvykla cena SS");
    EXPECT_EQ(std::string(UsualPriceItem(UsualPriceState::future, buildingClass)), "Obvykla cena BS");
    EXPECT_EQ(std::string(UsualPriceItem(UsualPriceState::byBuildingClass, buildingClass)),
              buildingClass == 1 ? "Obvykla cena SS" : "Obvykla cena BS");
  }
}

}  // namespace
