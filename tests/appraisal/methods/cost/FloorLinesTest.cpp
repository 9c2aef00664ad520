#include "appraisal/methods/cost/areas/FloorLines.h"

#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using arearecords::AddFloor;

class FloorLinesTest : public ::testing::Test {
 protected:
  TKXDataObject& Line(int row) {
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
  EXPECT_EQ(NextFloorKind(7), 0);
}

TEST_F(FloorLinesTest, ANameRunsDownItsOwnStoreyOnly) {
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
  NumberInsertedLine(Lines(), &Line(2), true);
  EXPECT_EQ(Line(2).GetByte("Idx"), 2);
  NumberInsertedLine(Lines(), &Line(2), false);
  EXPECT_EQ(Line(2).GetByte("Idx"), 4);
  AddFloor(building, 0, 9, "10");
  NumberInsertedLine(Lines(), &Line(3), true);
  EXPECT_EQ(Line(3).GetByte("Idx"), 5);
  NumberInsertedLine(Lines(), &Line(0), true);
  EXPECT_EQ(Line(0).GetByte("Idx"), 5);
  TKXDataClassObject stranger(&DC_PODLAZI_VECNA);
  NumberInsertedLine(Lines(), &stranger, false);
  EXPECT_EQ(stranger.GetByte("Idx"), 255) << "a line of no list is left alone";
}

// After a storey was deleted, the number of lines plus one can be the last storey's own: the
// new line would silently become a part of it.
TEST_F(FloorLinesTest, ALineAddedAfterADeletionStillOpensAStoreyOfItsOwn) {
  const struct {
    std::vector<int> before;
    int row;
    int expected;
  } cases[] = {
      {{2, 4}, 2, 5},    // 2, 3, 4 with the middle storey deleted: 3 + 1 would join the 4 above
      {{2, 4}, 1, 5},    // inserted between them it would join the 4 below
      {{254, 4}, 2, 1},  // past the highest number an empty "Idx" would follow; any free one will do
      {{1, 2}, 2, 4},    // the plain number when it is free
  };
  for (const auto& c : cases) {
    Lines()->Clear(true);
    for (const int idx : c.before) AddFloor(building, 0, std::uint8_t(idx), "10");
    auto* added = new TKXDataClassObject(&DC_PODLAZI_VECNA);
    Lines()->Insert(added, std::uint16_t(c.row));
    NumberInsertedLine(Lines(), added, false);
    EXPECT_EQ(added->GetByte("Idx"), c.expected) << c.before.front() << ", " << c.before.back() << " at " << c.row;
    EXPECT_FALSE(ContinuesStorey(Lines(), c.row));
    EXPECT_FALSE(ContinuesStorey(Lines(), c.row + 1));
  }
}

}  // namespace
