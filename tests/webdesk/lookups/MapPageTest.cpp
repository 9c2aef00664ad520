/*
 * Checks the HTML lines that BuildMapPage returns for a view size, a point, a zoom level and a
 * choice of layer, first with the default site roots and then with both map roots pointed at a
 * local port. Lines are compared by index, so a line inserted in the builder shifts the
 * expectations after it.
 */
#include "webdesk/OutsideSites.h"
#include "webdesk/lookups/MapPage.h"

#include <gtest/gtest.h>

namespace {

TEST(MapPageTest, BuildsTheTwentyTwoLinesWithTheViewThePointAndTheLayer) {
  const QStringList base = BuildMapPage(640, 480, 1045000, 740000, 13, false);
  // The size is asserted first, because the fixed indices below are valid just for a full list.
  ASSERT_EQ(base.size(), 22);
  EXPECT_EQ(base[0], "<!doctype html>");
  EXPECT_EQ(base[2], "<base href=\"https://mapy.cz/\" />");
  EXPECT_EQ(base[4], "<script src=\"//api.mapy.cz/loader.js\"></script>");
  EXPECT_EQ(base[8],
            "<div id=\"mapa\" style=\"position: absolute; left:0px; top:0px; width:640px; height:480px;\"></div>");
  // x goes first into the conversion, though it comes after y among the arguments.
  EXPECT_EQ(base[10], "var stred = SMap.Coords.fromJTSK(740000, 1045000);");
  EXPECT_EQ(base[11], "var mapa = new SMap(JAK.gel(\"mapa\"), stred, 13);");
  EXPECT_EQ(base[12], "mapa.addDefaultLayer(SMap.DEF_BASE).enable();");
  EXPECT_EQ(base[17], "var marker = new SMap.Marker(stred, \"myMarker\", options);");
  EXPECT_EQ(base[21], "</html>");

  const QStringList aerial = BuildMapPage(800, 600, 1, 2, 18, true);
  EXPECT_EQ(aerial[12], "mapa.addDefaultLayer(SMap.DEF_OPHOTO).enable();");
  EXPECT_EQ(aerial[10], "var stred = SMap.Coords.fromJTSK(2, 1);");
}

TEST(MapPageTest, TheLoaderComesFromTheApiHostWithItsPortOverTheSecureBase) {
  SetOutsideSiteRoot(OutsideSite::MapApi, "https://127.0.0.1:4443");
  SetOutsideSiteRoot(OutsideSite::MapService, "https://127.0.0.1:4443");
  const QStringList page = BuildMapPage(10, 10, 0, 0, 1, false);
  // The page is already built as text, so the roots can be reset before the comparisons and no
  // later test inherits the local port.
  SetOutsideSiteRoot(OutsideSite::MapApi, "");
  SetOutsideSiteRoot(OutsideSite::MapService, "");
  EXPECT_EQ(page[2], "<base href=\"https://127.0.0.1:4443/\" />");
  EXPECT_EQ(page[4], "<script src=\"//127.0.0.1:4443/loader.js\"></script>");
}

}  // namespace
