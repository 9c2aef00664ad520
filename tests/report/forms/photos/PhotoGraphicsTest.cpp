/*
 * Looks up the photo forms' pictures and cursors by name and checks that they load with the
 * expected sizes and hot spots, that an unknown picture comes back null and that an unknown cursor
 * raises.
 */
#include "report/forms/photos/PhotoGraphics.h"

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(PhotoGraphicsTest, EveryMarkGlyphAndCursorIsShipped) {
  const char* marks[] = {"Sipka01LB", "Sipka01LT", "Sipka01RT", "Sipka01RB", "Sipka02LB", "Sipka02LT", "Sipka02RT",
                         "Sipka02RB", "Sipka11LB", "Sipka11LT", "Sipka11RT", "Sipka11RB", "Sipka12LB", "Sipka12LT",
                         "Sipka12RT", "Sipka12RB", "Sipka03",   "Sipka13",   "Sipka23",   "Sipka33"};
  for (const char* mark : marks) {
    // Each mark is looked up twice: Sipka01LB.bmp only has to load, while Sipka01LBs.bmp must also
    // measure 20 by 20 pixels.
    EXPECT_FALSE(PhotoGraphicsImage(QString::fromLatin1(mark) + ".bmp").isNull()) << mark;
    EXPECT_EQ(PhotoGraphicsImage(QString::fromLatin1(mark) + "s.bmp").size(), QSize(20, 20)) << mark;
  }
  for (const char* shape : {"Ramecek", "Elipsa"})
    for (const char* colour : {"R", "G", "B", "Y", "W"})
      EXPECT_FALSE(PhotoGraphicsImage(QString::fromLatin1(shape) + colour + "s.bmp").isNull()) << shape << colour;
  EXPECT_EQ(PhotoCursor("CursorKYBLIK", 1, 30).hotSpot(), QPoint(1, 30));
  EXPECT_EQ(PhotoCursor("CursorKRIZEK", 15, 15).pixmap().size(), QSize(32, 32));
  EXPECT_TRUE(PhotoGraphicsImage("Nic.bmp").isNull());
  try {
    PhotoCursor("CursorNIC", 0, 0);
    // Reached only when nothing was raised; without it a silently returned cursor would pass the
    // test.
    ADD_FAILURE() << "a missing cursor raises";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Nepodařilo se načíst kurzor CursorNIC"_cp);
  }
}

}  // namespace
