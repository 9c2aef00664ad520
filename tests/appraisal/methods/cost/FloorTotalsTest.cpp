/*
 * Checks the totals that a building record derives from its floors and rooms, and the volume lines
 * built from the floors. Floors and rooms are added through the shared helpers, RecalcFloorTotals
 * writes its results into the same record, and the tests read them back by field name.
 * BuildVolumeLines fills the "OP" list, from which a later recalculation takes the enclosed
 * volume, so it has to run first.
 */
#include "appraisal/methods/cost/areas/FloorTotals.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/FormatSettings.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using arearecords::AddFloor;
using arearecords::AddRoom;

class FloorTotalsTest : public ::testing::Test {
 protected:
  TKXDataClassObject building{&DC_VECNA_THU};
};

TEST_F(FloorTotalsTest, BuiltUpAreaIsTheFirstAboveGroundStoreyWithItsParts) {
  struct FloorRow {
    std::uint8_t kind, idx;
    const char* area;
  };
  struct Case {
    std::vector<FloorRow> floors;
    double builtUp, allFloors;
    std::uint16_t underground, aboveGround;
    bool attic;
  };
  // Kind 0 is above ground, 1 the attic and 2 underground; lines with the same number form one
  // storey. In the first case storey 2 gives 100 + 20 = 120 built-up and counts once, while all
  // the lines together give 260. An attic alone leaves the built-up area at 0. Areas are
  // expressions, so "8*10" is 80; the unreadable "x" adds nothing, but its storey still counts.
  const Case cases[] = {
      {{{2, 1, "80"}, {0, 2, "100"}, {0, 2, "20"}, {1, 3, "60"}}, 120, 260, 1, 1, true},
      {{{0, 1, "100"}, {0, 1, "20"}, {0, 2, "100"}}, 120, 220, 0, 2, false},
      {{{1, 1, "50"}}, 0, 50, 0, 0, true},
      {{{0, 1, "8*10"}, {2, 2, "x"}}, 80, 80, 1, 1, false},
  };
  for (const Case& c : cases) {
    TKXDataClassObject record(&DC_VECNA_THU);
    for (const FloorRow& row : c.floors) AddFloor(record, row.kind, row.idx, row.area);
    RecalcFloorTotals(record, 1, false);
    EXPECT_DOUBLE_EQ(record.GetDouble("Zastavena plocha"), c.builtUp);
    EXPECT_DOUBLE_EQ(record.GetDouble("Zastavena plocha podlazi"), c.allFloors);
    EXPECT_EQ(record.GetWord("Pocet PP"), c.underground);
    EXPECT_EQ(record.GetWord("Pocet NP"), c.aboveGround);
    EXPECT_EQ(record.GetBool("IsPodkrovi"), c.attic);
    EXPECT_EQ(std::string(record.GetString("JePodkroviAnoNe").c_str()), c.attic ? "ANO" : "NE");
  }
}

TEST_F(FloorTotalsTest, RoomsSplitIntoResidentialNonResidentialAndHeatedByTheirChosenType) {
  TKXDataObject& ground = AddFloor(building, 0, 1, "100");
  AddRoom(ground, 0, "20");
  AddRoom(ground, 8, "5", 0.5);
  AddRoom(ground, 12, "10");
  TKXDataObject& upper = AddFloor(building, 0, 2, "100");
  AddRoom(upper, 1305, "7");
  AddRoom(upper, 1310, "3");
  AddRoom(upper, 100, "4");
  AddRoom(upper, 101, "6");
  TKXDataObject& cellar = AddFloor(building, 2, 3, "50");
  // The cellar has no rooms, so its own floor area stays and goes wholly to the non-residential
  // part.
  cellar.SetDouble("UPlocha", 80);
  RecalcFloorTotals(building, 7, false);
  // Residential and non-residential sums take the full room area, here 5, while the countable area
  // applies the coefficient, 5 * 0.5 = 2.5. The shares come from the full sums: 36 and 99 of 135.
  EXPECT_DOUBLE_EQ(building.GetDouble("PP obytna"), 20 + 5 + 7 + 4);
  EXPECT_DOUBLE_EQ(building.GetDouble("PP nebytova"), 10 + 3 + 6 + 80);
  EXPECT_DOUBLE_EQ(building.GetDouble("Vytapena plocha"), 30);
  EXPECT_DOUBLE_EQ(building.GetDouble("Zapocitatelna plocha"), 20 + 2.5 + 10 + 7 + 3 + 4 + 6);
  EXPECT_DOUBLE_EQ(ground.GetDouble("UPlocha"), 32.5);
  EXPECT_DOUBLE_EQ(cellar.GetDouble("UPlocha"), 80);
  EXPECT_DOUBLE_EQ(building.GetDouble("Podil bytovych jednotek"), 36.0 / 135 * 100);
  EXPECT_DOUBLE_EQ(building.GetDouble("Podil nebytovych jednotek"), 99.0 / 135 * 100);

  // With 2 instead of 7 as second argument nothing counts as non-residential, not even the cellar,
  // so the residential share is 100.
  RecalcFloorTotals(building, 2, false);
  EXPECT_EQ(building.GetDouble("PP nebytova"), 0);
  EXPECT_DOUBLE_EQ(building.GetDouble("Podil bytovych jednotek"), 100);
}

TEST_F(FloorTotalsTest, EmptyFloorAreasLeaveTheSharesEmptyAndAUnitKeepsItsBuildingTotals) {
  AddFloor(building, 0, 1, "100");
  building.SetDouble("Zastavena plocha", 55);
  // The last argument marks a unit: its built-up area stays at 55 although the floor measures 100.
  // With no floor area to divide by, the shares are empty and not zero.
  RecalcFloorTotals(building, 1, true);
  EXPECT_TRUE(std::isnan(building.GetDouble("Podil bytovych jednotek")));
  EXPECT_TRUE(std::isnan(building.GetDouble("Podil nebytovych jednotek")));
  EXPECT_EQ(building.GetDouble("Zastavena plocha"), 55);

  TKXDataClassObject empty(&DC_VECNA_THU);
  empty.SetBool("IsPodkrovi", true);
  empty.SetString("JePodkroviAnoNe", "ANO");
  // Without any floor the attic entries are left as they were instead of being reset.
  EXPECT_FALSE(RecalcFloorTotals(empty, 1, false).anyFloor);
  EXPECT_TRUE(empty.GetBool("IsPodkrovi"));
}

TEST_F(FloorTotalsTest, VolumeLinesMultiplyEachFloorByItsHeightInTheUsersNotation) {
  AddFloor(building, 0, 1, "(8+4)*10", 2.5).SetString("Nazev", "1.NP");
  AddFloor(building, 2, 2, "10*12", 3);
  AddFloor(building, 0, 1, "12,5+3", 2.8).SetByte("Pristavba", 1);
  BuildVolumeLines(building, TFormatSettings::Czech());
  TKXList* lines = building.GetList("OP");
  ASSERT_EQ(lines->GetCount(), 3);
  // Looks the line up at each call, so it can be used again after the lines are rebuilt; the list
  // itself must stay the same object.
  const auto line = [lines](std::uint16_t i) -> TKXDataObject& {
    return *static_cast<TKXDataObject*>(lines->GetItem(i)->GetInternalData());
  };
  EXPECT_EQ(std::string(line(0).GetExpression("OP").c_str()), "((8+4)*10)*(2,50)");
  EXPECT_DOUBLE_EQ(double(line(0).GetExpression("OP").Evaluate()), 300);
  EXPECT_EQ(std::string(line(0).GetString("Nazev").c_str()), "1.NP");
  EXPECT_EQ(std::string(line(1).GetExpression("OP").c_str()), "(10*12)*(3,00)");
  EXPECT_EQ(line(1).GetByte("Typ"), 2);
  // The brackets keep the sum together: 15,5 * 2,80 is 43,4, while without them only the 3 would
  // be multiplied.
  EXPECT_EQ(std::string(line(2).GetExpression("OP").c_str()), "(12,5+3)*(2,80)");
  EXPECT_EQ(line(2).GetByte("Pristavba"), 1);
  RecalcFloorTotals(building, 2, false);
  EXPECT_DOUBLE_EQ(building.GetDouble("Obestaveny prostor"), 300 + 360 + 15.5 * 2.8);

  // Building again replaces the lines instead of appending to them, and the height now takes the
  // decimal point of the other settings.
  BuildVolumeLines(building, TFormatSettings::Invariant());
  EXPECT_EQ(std::string(line(0).GetExpression("OP").c_str()), "((8+4)*10)*(2.50)");
  EXPECT_EQ(lines->GetCount(), 3);
}

}  // namespace
