/*
 * Checks how room areas are counted and summed. Rooms are built under floors of a building record,
 * a function changes or inspects them in place, and the test reads the fields again. The balcony
 * limit works on the whole floor list, while recounting and choosing a type work on one room, so a
 * room's coefficient depends on which of them ran last.
 */
#include "appraisal/methods/cost/areas/RoomAreas.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using arearecords::AddFloor;
using arearecords::AddRoom;

class RoomAreasTest : public ::testing::Test {
 protected:
  TKXDataClassObject building{&DC_VECNA_THU};
  TKXList* floors() { return building.GetList("Podlazi"); }
};

TEST_F(RoomAreasTest, BalconyLimitSpansEveryFloorOfTheBuilding) {
  struct Case {
    const char* other;
    const char* balcony;
    std::uint32_t balconyType;
    double coefficient, counted;
  };
  // The figures fit a cap of one fifth of the other rooms' area. For 40 that is 8, and 8 / 30
  // rounds to 0.27. The counted area then comes from the rounded coefficient, 30 * 0.27 = 8.1. For
  // 60 the cap would be 12, above 20 * 0.5 = 10, so the coefficient stays.
  const Case cases[] = {
      {"50", "30", 20, 0.33, 9.9},
      {"40", "30", 8, 0.27, 8.1},
      {"60", "20", 8, 0.5, 10},
  };
  for (const Case& c : cases) {
    TKXDataClassObject record(&DC_VECNA_THU);
    // The other room and the balcony lie on different floors, so a limit worked out floor by floor
    // would not give these results.
    AddRoom(AddFloor(record, 0, 1, "100"), 0, c.other);
    TKXDataObject& balcony = AddRoom(AddFloor(record, 0, 2, "100"), c.balconyType, c.balcony, 0.5);
    ApplyBuildingBalconyLimit(record.GetList("Podlazi"));
    EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), c.coefficient);
    EXPECT_DOUBLE_EQ(balcony.GetDouble("Prepoctena_plocha"), c.counted);
  }
}

// A coefficient lowered while the limit applied would otherwise stay lowered once more rooms
// are added.
TEST_F(RoomAreasTest, ALoweredBalconyCoefficientStaysOnceTheLimitNoLongerApplies) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 0, "40");
  TKXDataObject& balcony = AddRoom(floor, 8, "30", 0.5);
  ApplyBuildingBalconyLimit(floors());
  ASSERT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), 0.27);
  ASSERT_DOUBLE_EQ(balcony.GetDouble("Prepoctena_plocha"), 8.1);
  // The other rooms now make 140, enough for the balcony at its full 0.5, but applying the limit
  // again only lowers a coefficient and does not raise it.
  AddRoom(floor, 0, "100");
  ApplyBuildingBalconyLimit(floors());
  EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), 0.27);
  EXPECT_DOUBLE_EQ(balcony.GetDouble("Prepoctena_plocha"), 8.1);
  balcony.SetDword("Typ_vymery_ex", 8);
  EXPECT_TRUE(ChooseRoomType(balcony, 4, nullptr)) << "choosing the type again gives the coefficient back";
  EXPECT_DOUBLE_EQ(balcony.GetDouble("Koeficient"), 0.5);
}

TEST_F(RoomAreasTest, CountedAreaOfASlopedCeilingLeavesOutThePartUnderOnePointThreeMetres) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  TKXDataObject& attic = AddRoom(floor, 2, "20");
  attic.SetDouble("Plocha Pod", 4.5);
  RecountRoom(attic);
  // 20 - 4.5 = 15.5, at a coefficient of 1. When the low part is empty, nothing is taken off and
  // the full 20 counts.
  EXPECT_DOUBLE_EQ(attic.GetDouble("Prepoctena_plocha"), 15.5);
  EXPECT_DOUBLE_EQ(attic.GetDouble("Plocha Nad"), 15.5);
  attic.SetDouble("Plocha Pod", KX_NaN);
  RecountRoom(attic);
  EXPECT_DOUBLE_EQ(attic.GetDouble("Prepoctena_plocha"), 20);
  TKXDataObject& gallery = AddRoom(floor, 3, "2,5*4", 0.5);
  RecountRoom(gallery);
  EXPECT_DOUBLE_EQ(gallery.GetDouble("Prepoctena_plocha"), 5);
  TKXDataObject& empty = AddRoom(floor, 0, "");
  RecountRoom(empty);
  // A room without an area has an empty counted area, which keeps it distinct from a room of 0.
  EXPECT_TRUE(std::isnan(empty.GetDouble("Prepoctena_plocha")));
}

TEST_F(RoomAreasTest, ChoosingATypeSetsTextKindAndCoefficientByMode) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  TKXDataObject& room = AddRoom(floor, 0, "20");
  room.SetDword("Typ_vymery_ex", 26);
  EXPECT_TRUE(ChooseRoomType(room, 4, nullptr));
  // The detailed type 26 stays in Typ_vymery_ex, while the byte field gets the broader kind 8 that
  // it shares with balconies.
  EXPECT_EQ(room.GetByte("Typ_vymery"), 8);
  EXPECT_EQ(room.GetDword("Typ_vymery_ex"), 26u);
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "balkon, lodžie"_cp);
  EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), 0.5);
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 10);

  room.SetDouble("Plocha Pod", 3);
  room.SetDword("Typ_vymery_ex", 14);
  ChooseRoomType(room, 2, nullptr);
  // Choosing a type here drops the part under the ceiling entered before, so the full 20 is
  // counted again.
  EXPECT_TRUE(std::isnan(room.GetDouble("Plocha Pod")));
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 20);

  room.SetDouble("Koeficient", 0.8);
  room.SetDword("Typ_vymery_ex", 1000);
  // In mode 1 the choice changes the text but leaves a coefficient set by hand alone, and the
  // result is false.
  EXPECT_FALSE(ChooseRoomType(room, 1, nullptr));
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "Kancelářské prostory"_cp);
  EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), 0.8);
  room.SetDword("Typ_vymery_ex", 4242);
  ChooseRoomType(room, 1, nullptr);
  // A type number that is not known leaves the previous text in place.
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "Kancelářské prostory"_cp);
}

TEST_F(RoomAreasTest, FloorSumsTakeTheValidAreasOnly) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 0, "40.4");
  AddRoom(floor, 8, "30.3", 0.5);
  AddRoom(floor, 0, "chyba");
  WriteFloorRoomSums(floor);
  // The plain sum is 40.4 + 30.3 = 70.7. The counted sum takes the balcony at half, 15.15, and the
  // room whose area is no number adds to neither.
  EXPECT_DOUBLE_EQ(floor.GetDouble("PPlocha"), 70.7);
  EXPECT_DOUBLE_EQ(floor.GetDouble("UPlocha"), 40.4 + 15.15);
}

TEST_F(RoomAreasTest, IncompleteLinesAreNamedByTheirNumber) {
  struct Case {
    std::uint8_t mode;
    std::uint8_t kind;
    const char* area;
    double low;
    const char* message;
  };
  // Kind 14 needs its low part in mode 4 but not in mode 1, and a missing type (255) is reported
  // in mode 1 but not in mode 4. An empty message means that the second line passes.
  const Case cases[] = {
      {4, 14, "20", KX_NaN, "Na řádku 2 musí být vyplněna položka Plocha pod 1,3 m."_cp},
      {4, 14, "20", 3, ""},
      {1, 14, "20", KX_NaN, ""},
      {2, 0, "", 0, "Na řádku 2 musí být vyplněna položka Plocha."_cp},
      {1, 255, "20", 0, "Na řádku 2 musí být vyplněna položka Typ plochy."_cp},
      {4, 255, "20", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    TKXDataClassObject floor(&DC_PODLAZI_VECNA);
    AddRoom(floor, 0, "10");
    TKXDataObject& second = AddRoom(floor, c.kind, c.area);
    second.SetByte("Typ_vymery", c.kind);
    second.SetDouble("Plocha Pod", c.low);
    AddRoom(floor, 0, "");
    const std::string message = RoomsIncompleteMessage(floor.GetList("Jednotky"), c.mode).c_str();
    EXPECT_EQ(message, *c.message ? c.message : "Na řádku 3 musí být vyplněna položka Plocha."_cp);
  }
}

}  // namespace
