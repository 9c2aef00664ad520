/*
 * Checks the conversion of Krovak plane coordinates to WGS84 latitude and longitude, and the map
 * tile arithmetic that takes such positions further. Positions become world pixels at a zoom
 * level, these become tile numbers with a pixel inside the tile, and the tile numbers fill an
 * address template. Expected values are fixed numbers, so a change in any constant of the
 * conversion shows up here.
 */
#include <gtest/gtest.h>

#include "core/numbers/KrovakTransform.h"
#include "services/maps/MapTiles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// About 11 centimetres on the ground in latitude.
constexpr double kMicroDegree = 0.000001;

// For example, 50° 12' 32.442" gives 50 + 0.2 + 0.009012 = 50.209012. Meant for positive angles,
// since minutes and seconds are added.
double Dms(int degrees, int minutes, double seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

struct KrovakCase {
  double y, x;
  double latitude, longitude;
};

TEST(KrovakTransform, GivesWgs84PositionsOfTheGuidanceExampleAndOfPragueWhateverTheSign) {
  const KrovakCase cases[] = {
      {-568991.00, -1050538.63, 50.208297, 16.848327},
      {568991.00, 1050538.63, 50.208297, 16.848327},
      {-743000, -1043000, 50.087347, 14.418595},
      {743000, 1043000, 50.087347, 14.418595},
  };
  for (const KrovakCase& c : cases) {
    double latitude = 0, longitude = 0;
    KrovakTransform(c.y, c.x, latitude, longitude);
    EXPECT_NEAR(latitude, c.latitude, kMicroDegree) << c.y << ", " << c.x;
    EXPECT_NEAR(longitude, c.longitude, kMicroDegree) << c.y << ", " << c.x;
  }
}

TEST(KrovakTransform, ItsBesselStepMatchesTheGuidanceToAThousandthOfASecond) {
  double latitude = 0, longitude = 0;
  KrovakToBessel(-568991.00, -1050538.63, latitude, longitude);
  // The expected seconds are rounded to three decimals, which alone can be off by 0.0005, so the
  // tolerance is just above that. The result differs from the WGS84 latitude 50.208297 of the same
  // point because it still refers to the Bessel ellipsoid.
  EXPECT_NEAR(latitude, Dms(50, 12, 32.442), 0.0006 / 3600);
  EXPECT_NEAR(longitude, Dms(16, 50, 59.179), 0.0006 / 3600);
}

TEST(KrovakTransform, GivesNaNOutsideTheSystem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, double> outside[] = {{0, 0},       {-10, -10},     {-743000, -500000}, {-2000000, -1043000},
                                               {nan, -1043000}, {-743000, inf}};
  for (const auto& [y, x] : outside) {
    // Starting from 1 shows that NaN is really written and the outputs are not just left alone.
    double latitude = 1, longitude = 1;
    KrovakTransform(y, x, latitude, longitude);
    EXPECT_TRUE(std::isnan(latitude) && std::isnan(longitude)) << y << ", " << x;
    EXPECT_FALSE(InsideJtsk(y, x));
  }
}

TEST(MapTiles, PutPragueInTheTilesAndPixelsOfZoom16And13) {
  double latitude = 0, longitude = 0;
  KrovakTransform(-743000, -1043000, latitude, longitude);
  const TTileSpot near = TileSpotOf(latitude, longitude, 16);
  EXPECT_EQ(near.tileX, 35392);
  EXPECT_EQ(near.tileY, 22201);
  EXPECT_EQ(near.pixelX, 211);
  EXPECT_EQ(near.pixelY, 110);
  // Three zoom levels less divide world pixels by 8: 35392 * 256 + 211 = 9060563 becomes 1132570,
  // which is tile 4424, pixel 26.
  const TTileSpot wide = TileSpotOf(latitude, longitude, 13);
  EXPECT_EQ(wide.tileX, 4424);
  EXPECT_EQ(wide.tileY, 2775);
  EXPECT_EQ(wide.pixelX, 26);
  EXPECT_EQ(wide.pixelY, 45);
}

TEST(MapTiles, CoverAWholeMapAroundItsCentreAndWrapAtTheDateLine) {
  const TWorldPixel centre = WorldPixelOf(50.087347, 14.418595, 16);
  const std::vector<TTilePlacement> tiles = TilesCovering(centre, 16, 1200, 900);
  EXPECT_LE(tiles.size(), 64u);
  // Every pixel of the map is covered exactly once.
  std::vector<int> covered(1200 * 900, 0);
  for (const TTilePlacement& tile : tiles)
    for (int y = std::max(0, tile.top); y < std::min(900, tile.top + kMapTileSize); ++y)
      for (int x = std::max(0, tile.left); x < std::min(1200, tile.left + kMapTileSize); ++x) ++covered[y * 1200 + x];
  // A 0 would be a gap and a 2 an overlap. The loops above clip tiles that reach over the map's
  // edge.
  EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));
  // The centre's tile sits where the centre falls.
  const TTileSpot spot = TileSpotOf(50.087347, 14.418595, 16);
  const auto holder = std::find_if(tiles.begin(), tiles.end(), [&](const TTilePlacement& tile) {
    return tile.tileX == spot.tileX && tile.tileY == spot.tileY;
  });
  ASSERT_NE(holder, tiles.end());
  // The map's centre is at 600, 450, half of 1200 by 900.
  EXPECT_EQ(holder->left + spot.pixelX, 600);
  EXPECT_EQ(holder->top + spot.pixelY, 450);

  // At zoom 2 the world is 4 tiles or 1024 pixels wide. A 512 pixel map centred on x = 1 starts at
  // -255, in column -1, which has to wrap to 3.
  const std::vector<TTilePlacement> dateLine = TilesCovering({1, 512}, 2, 512, 256);
  for (const TTilePlacement& tile : dateLine) {
    EXPECT_GE(tile.tileX, 0);
    EXPECT_LT(tile.tileX, 4);
  }
  EXPECT_TRUE(std::any_of(dateLine.begin(), dateLine.end(), [](const TTilePlacement& t) { return t.tileX == 3; }));
}

TEST(MapTiles, AddressesTakeOnlyTheThreeNumbersOfAnHttpsTemplate) {
  EXPECT_EQ(TileAddress("https://tiles.example/{z}/{x}/{y}.png", 16, 35392, 22201),
            "https://tiles.example/16/35392/22201.png");
  EXPECT_EQ(TileAddress("https://tiles.example/tile/{z}/{y}/{x}", 13, 4424, 2775),
            "https://tiles.example/tile/13/2775/4424");
  // A template that is not https or lacks one of the three placeholders gives an empty address.
  EXPECT_EQ(TileAddress("http://tiles.example/{z}/{x}/{y}.png", 1, 0, 0), "");
  EXPECT_EQ(TileAddress("https://tiles.example/{z}/{x}.png", 1, 0, 0), "");
  EXPECT_EQ(TileAddress("file:///etc/{z}/{x}/{y}", 1, 0, 0), "");
}

}  // namespace
