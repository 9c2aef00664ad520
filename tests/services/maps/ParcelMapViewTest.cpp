/*
 * Checks, on rectangles with known corners, how parcel boundaries in S-JTSK metres are fitted into
 * a pixel area and how a point is traced back to a parcel. S-JTSK y grows westwards and x
 * southwards, so the view mirrors y to put west on the left. The click test goes the way of a
 * mouse click, from pixels through ToJtsk to ParcelAt.
 */
#include <gtest/gtest.h>

#include "services/maps/ParcelMapView.h"

namespace {

TParcelBoundary Rectangle(std::int64_t id, double westY, double eastY, double northX, double southX) {
  TParcelBoundary boundary;
  boundary.id = id;
  boundary.rings.push_back({{westY, northX}, {eastY, northX}, {eastY, southX}, {westY, southX}});
  return boundary;
}

TEST(ParcelMapView, PutsNorthUpEastRightWithFivePercentMarginsAndOneScale) {
  const std::vector<TParcelBoundary> boundaries = {Rectangle(1, 743000, 742950, 1043000, 1043050),
                                                   Rectangle(2, 742950, 742900, 1043000, 1043050)};
  const TParcelMapView view(boundaries, 800, 600);
  const TViewPoint northWest = view.ToView({743000, 1043000});
  const TViewPoint southEast = view.ToView({742900, 1043050});
  // The 100 m of width allow 800 * 0.9 / 100 = 7.2 pixels a metre, the 50 m of height 10.8. The
  // smaller scale serves both axes, and the 360 pixels of height are centred, hence 120 and 480.
  EXPECT_DOUBLE_EQ(northWest.x, 40);
  EXPECT_DOUBLE_EQ(northWest.y, 120);
  EXPECT_DOUBLE_EQ(southEast.x, 760);
  EXPECT_DOUBLE_EQ(southEast.y, 480);
  EXPECT_DOUBLE_EQ(view.Scale(), 7.2);
  const TJtskPoint back = view.ToJtsk({400, 300});
  EXPECT_DOUBLE_EQ(back.y, 742950);
  EXPECT_DOUBLE_EQ(back.x, 1043025);
}

TEST(ParcelMapView, AClickFindsTheParcelButNotInItsHoleNorOutside) {
  TParcelBoundary courtyard = Rectangle(7, 743000, 742900, 1043000, 1043050);
  courtyard.rings.push_back({{742960, 1043020}, {742940, 1043020}, {742940, 1043030}, {742960, 1043030}});
  const std::vector<TParcelBoundary> boundaries = {courtyard};
  const TParcelMapView view(boundaries, 800, 600);
  const auto at = [&](double x, double y) { return ParcelAt(boundaries, view.ToJtsk({x, y})); };
  EXPECT_EQ(at(100, 200), 7) << "in the ring";
  EXPECT_EQ(at(400, 300), 0) << "in the hole";
  EXPECT_EQ(at(20, 300), 0) << "in the margin";
  EXPECT_EQ(at(400, 500), 0) << "below the parcel";
}

TEST(ParcelMapView, TheParcelDrawnLastWinsWhereTwoOverlap) {
  const std::vector<TParcelBoundary> boundaries = {Rectangle(1, 743000, 742900, 1043000, 1043050),
                                                   Rectangle(2, 742960, 742940, 1043020, 1043030)};
  // Both rectangles hold this point, and the later one in the vector answers; the next point lies
  // in the first alone.
  EXPECT_EQ(ParcelAt(boundaries, {742950, 1043025}), 2);
  EXPECT_EQ(ParcelAt(boundaries, {742990, 1043010}), 1);
}

}  // namespace
