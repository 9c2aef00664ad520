/*
 * Checks the helpers that edit a building's list of floor lines: stepping a line's kind, copying a
 * name through a storey and numbering an inserted line. The list tests fill "Podlazi" through
 * AddFloor and read the rows back by index. Neighbouring rows with the same "Idx" byte form one
 * storey.
 */
#include "methods/cost/areas/FloorLines.h"

#include "tests/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using arearecords::AddFloor;

class FloorLinesTest : public ::testing::Test {
 protected:
  TKXDataObject& Line(int row) {
    // The cast is unchecked, so the row must exist and hold a data object.
    return *static_cast<TKXDataObject*>(Lines()->GetItem(std::uint16_t(row))->GetInternalData());
  }
  TKXList* Lines() { return building.GetList("Podlazi"); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Lines()->GetCount(); ++i) names.emplace_back(Line(i).GetString("Nazev").c_str());
    return names;
  }
  TKXDataClassObject building{&DC_VECNA_THU};
};

TEST_F(FloorLinesTest, KindsStepRoundAndStrayValuesStartAgain) {
  EXPECT_EQ(NextFloorKind(0), 1);
  EXPECT_EQ(NextFloorKind(1), 2);
  EXPECT_EQ(NextFloorKind(2), 0);
  // A plain (kind + 1) % 3 would turn 7 into 2. Values outside 0 to 2 have to go to 0.
  EXPECT_EQ(NextFloorKind(7), 0);
}

TEST_F(FloorLinesTest, ANameRunsDownItsOwnStoreyOnly) {
  // Rows 0 to 2 share Idx 1 and the 2 in row 3 ends the run. Row 4 keeps "x" although its Idx is 1
  // again.
  for (std::uint8_t idx : {1, 1, 1, 2, 1}) AddFloor(building, 0, idx, "10").SetString("Nazev", "x");
  Line(0).SetString("Nazev", "1.NP");
  EXPECT_EQ(CopyNameAlongStorey(Lines(), 0), 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"1.NP", "1.NP", "1.NP", "x", "x"}));
  EXPECT_FALSE(ContinuesStorey(Lines(), 0));
  EXPECT_TRUE(ContinuesStorey(Lines(), 2));
  EXPECT_FALSE(ContinuesStorey(Lines(), 4));
}

TEST_F(FloorLinesTest, InsertedLinesOpenAStoreyUnlessTheyCopyThePartAbove) {
  AddFloor(building, 0, 1, "10");
  AddFloor(building, 0, 2, "10");
  AddFloor(building, 0, 2, "10");
  NumberInsertedLine(Lines(), 2, true);
  EXPECT_EQ(Line(2).GetByte("Idx"), 2);
  // The new number is the line count plus one, not the highest Idx plus one: three lines give 4
  // here, where the highest Idx is 2.
  NumberInsertedLine(Lines(), 2, false);
  EXPECT_EQ(Line(2).GetByte("Idx"), 4);
  AddFloor(building, 0, 9, "10");
  // Row 3 holds 9 and the row above holds 4, so there is no shared storey to keep even with true.
  // Four lines give 5.
  NumberInsertedLine(Lines(), 3, true);
  EXPECT_EQ(Line(3).GetByte("Idx"), 5);
  NumberInsertedLine(Lines(), 0, true);
  EXPECT_EQ(Line(0).GetByte("Idx"), 5);
}

}  // namespace
