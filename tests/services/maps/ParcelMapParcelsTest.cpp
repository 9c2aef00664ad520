/*
 * Checks how parcel ids are gathered from an appraisal's records for the parcel map and how the
 * user's moves are written back. Collecting sorts the ids into unit, deed and access groups;
 * writing turns group membership into the "IsUsed" flag of the parcels that were moved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "appraisal/identification/location/ParcelMapParcels.h"
#include "tests/services/maps/MapsTestRecords.h"

namespace {

using testing::ElementsAre;
using mapstest::MapsRoot;

TEST(ParcelMapParcels, ReadsAnIdAsA64BitNumberOrZero) {
  EXPECT_EQ(ParcelMapId("2155713101"), 2155713101);
  EXPECT_EQ(ParcelMapId("9223372036854775807"), 9223372036854775807);
  // Anything but plain digits gives 0, and so does a number too large for 64 bits.
  for (const char* text : {"", "12a", " 12", "99999999999999999999", "1.5"}) EXPECT_EQ(ParcelMapId(text), 0) << text;
  EXPECT_EQ(ParcelMapId(nullptr), 0);
}

TEST(ParcelMapParcels, CollectsUsedOtherUnitAndValidatedAccessParcels) {
  MapsRoot records;
  TKXDataObject& first = lvtest::AddLv(records.Identification(), "100", 727181);
  MapsRoot::AddParcel(first, "1", true);
  MapsRoot::AddParcel(first, "2", false);
  MapsRoot::AddParcel(first, "x", true);
  TKXDataObject& unit = lvtest::Add(first, "Jednotky", {{"IsUsed", true}});
  // Parcel 1 is also a used parcel of the deed, yet it may appear only once in the unit group.
  lvtest::Add(unit, "Pozemky", {{"Id", "1"}});
  lvtest::Add(unit, "Pozemky", {{"Id", "3"}});
  TKXDataObject& unused = lvtest::Add(first, "Jednotky", {{"IsUsed", false}});
  lvtest::Add(unused, "Pozemky", {{"Id", "4"}});
  TKXDataObject& second = lvtest::AddLv(records.Identification(), "200", 727181);
  MapsRoot::AddParcel(second, "5", false);
  records.AddAccess("6", true);
  records.AddAccess("7", false);
  records.AddAccess("", true);

  const TParcelMapParcels parcels = CollectParcelMapParcels(records.root);
  EXPECT_THAT(parcels.unit, ElementsAre(1, 3));
  EXPECT_THAT(parcels.deeds, ElementsAre(2, 5));
  EXPECT_THAT(parcels.access, ElementsAre(6));
  // Takes the deeds' own parcels, used or not, so the unit's parcel 3 is missing.
  EXPECT_THAT(DeedParcelIds(records.root), ElementsAre(1, 2, 5));
}

TEST(ParcelMapParcels, WritesOnlyTheMovedParcelsOfEveryDeed) {
  MapsRoot records;
  TKXDataObject& first = lvtest::AddLv(records.Identification(), "100", 727181);
  TKXDataObject& one = MapsRoot::AddParcel(first, "1", true);
  TKXDataObject& two = MapsRoot::AddParcel(first, "2", false);
  TKXDataObject& three = MapsRoot::AddParcel(first, "3", false);
  TKXDataObject& second = lvtest::AddLv(records.Identification(), "200", 727181);
  TKXDataObject& twoAgain = MapsRoot::AddParcel(second, "2", false);

  TParcelMapParcels parcels;
  parcels.unit = {2, 3};
  parcels.deeds = {1};
  // The groups describe the state after the moves, and the last argument names the moved ids.
  // Parcel 2 is now in the unit and is set in both deeds; 3 is in the unit too but was not moved,
  // so its flag stays false.
  WriteParcelMoves(records.root, parcels, {1, 2});
  EXPECT_FALSE(one.GetBool("IsUsed"));
  EXPECT_TRUE(two.GetBool("IsUsed"));
  EXPECT_TRUE(twoAgain.GetBool("IsUsed"));
  EXPECT_FALSE(three.GetBool("IsUsed")) << "not moved, so not written";
}

}  // namespace
