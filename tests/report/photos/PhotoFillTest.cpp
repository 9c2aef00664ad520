/*
 * Tests the colour comparison, the flood fill and the highlighter on pictures of a few pixels. The
 * fill spreads from a start pixel over neighbours that match a target colour, and both the
 * spreading and the check of the start rest on ColorMatches. The highlighter instead goes through
 * a rectangle and recolours the light pixels. Most results are checked by counting pixels of one
 * colour, which also catches paint where none belongs.
 */
#include "report/photos/PhotoColors.h"
#include "report/photos/PhotoFill.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The alpha byte is FF because QImage reports RGB32 pixels as opaque; without it no comparison
// with a read pixel would hold.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

QImage Filled(int width, int height, QRgb color) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

int CountOf(const QImage& picture, QRgb color) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == color;
  return count;
}

}  // namespace

// The black column splits the picture. The two columns on its left turn red, 2 * 4 = 8 pixels,
// while the white column behind it matches the target but can't be reached.
TEST(PhotoFillTest, FillStopsAtAColumnOfAnotherColour) {
  QImage picture = Filled(4, 4, kWhite);
  for (int y = 0; y < 4; ++y) picture.setPixel(2, y, kBlack);
  FloodFillTolerant(picture, 0, 0, kWhite, kRed, 0);
  EXPECT_EQ(CountOf(picture, kRed), 8);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(picture.pixel(0, y), kRed);
    EXPECT_EQ(picture.pixel(1, y), kRed);
    EXPECT_EQ(picture.pixel(2, y), kBlack);
    EXPECT_EQ(picture.pixel(3, y), kWhite) << "row " << y;
  }
}

TEST(PhotoFillTest, FillEndsWhenTheFillColourMatchesTheTargetToo) {
  // The fill colour lies near the target's mean, so a painted pixel matches the target again;
  // the start pixel does not match the fill colour, so the fill starts.
  const QRgb target = qRgb(200, 100, 100);
  const QRgb fill = qRgb(133, 133, 133);
  // Matching is not symmetric. The target's mean is (200 + 100 + 100) / 3 = 133, so the fill
  // matches the target, but the target's red is 67 away from 133, more than 45. A fill that relied
  // on painted pixels no longer matching would never end here.
  ASSERT_TRUE(ColorMatches(fill, target, 45));
  ASSERT_FALSE(ColorMatches(target, fill, 45));
  QImage picture = Filled(64, 48, target);
  FloodFillTolerant(picture, 10, 10, target, fill, 45);
  EXPECT_EQ(CountOf(picture, fill), 64 * 48);
}

TEST(PhotoFillTest, FillDoesNothingOnTheFillColourAndFollowsAThinLine) {
  QImage picture = Filled(5, 9, kWhite);
  // White is only 5 away from 250 in each channel, within the tolerance of 10, so the start counts
  // as already filled and nothing is painted.
  FloodFillTolerant(picture, 2, 2, kWhite, qRgb(250, 250, 250), 10);
  EXPECT_EQ(CountOf(picture, kWhite), 5 * 9) << "start pixel already within tolerance of the fill colour";

  picture = Filled(5, 9, kBlack);
  for (int y = 0; y < 9; ++y) picture.setPixel(2, y, kWhite);
  // The start lies in the middle of a line one pixel wide, so the fill must run both up and down
  // to reach all 9 pixels.
  FloodFillTolerant(picture, 2, 4, kWhite, kRed, 0);
  EXPECT_EQ(CountOf(picture, kRed), 9);
  EXPECT_EQ(CountOf(picture, kBlack), 5 * 9 - 9);

  picture = Filled(3, 3, kWhite);
  FloodFillTolerant(picture, 7, 1, kWhite, kRed, 0);
  EXPECT_EQ(CountOf(picture, kRed), 0) << "a start outside the picture";
}

TEST(PhotoFillTest, ColourMatchingByMeanOrByChannels) {
  struct Case {
    QRgb pixel, reference;
    int tolerance;
    bool matches;
  };
  // A pixel matches if each channel is within the tolerance of the reference's channel, limit
  // included, or if all channels lie strictly nearer than the tolerance to the reference's mean.
  // For (0, 255, 150) the mean is 135, so 133 passes with 10 and 125, exactly 10 away, does not.
  // With tolerance 0 only the first way can succeed.
  const Case cases[] = {
      {qRgb(10, 20, 30), qRgb(10, 20, 30), 0, true},
      {qRgb(10, 20, 31), qRgb(10, 20, 30), 0, false},
      {qRgb(20, 30, 40), qRgb(10, 20, 30), 10, true},   // each channel at most the tolerance away
      {qRgb(21, 30, 40), qRgb(10, 20, 30), 10, false},
      {qRgb(250, 245, 255), qRgb(255, 255, 255), 15, true},
      {qRgb(200, 205, 210), qRgb(0, 255, 150), 10, false},
      {qRgb(133, 135, 137), qRgb(0, 255, 150), 10, true},  // near the reference's mean 135
      {qRgb(125, 135, 137), qRgb(0, 255, 150), 10, false}, // the mean's tolerance is strict
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorMatches(c.pixel, c.reference, c.tolerance), c.matches)
        << std::hex << c.pixel << " against " << c.reference << " within " << std::dec << c.tolerance;
  const QImage picture = Filled(2, 2, kWhite);
  EXPECT_TRUE(ColorMatches(picture, 1, 1, kWhite, 0));
  // One step beyond each of the four edges. The wide tolerance shows that the position alone
  // causes the refusal.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) EXPECT_FALSE(ColorMatches(picture, x, y, kWhite, 50));
}

TEST(PhotoFillTest, HighlighterColoursThePaperAndKeepsTheInk) {
  const QRgb gray = RgbOfWindowsColor(0x7F7F7F);
  // The value fits the length of the colour vector cut to an integer: the root of 3 * 127 * 127 is
  // 219.97. By that measure the paper of 130s has 225 and lies above the marker, while the red ink
  // with 200 and black with 0 lie below and are kept.
  EXPECT_EQ(ColorNorm(gray), 219);
  QImage picture = Filled(6, 4, qRgb(130, 130, 130));
  picture.setPixel(1, 1, qRgb(200, 0, 0));
  picture.setPixel(2, 1, kBlack);
  // A QRect made from two points includes both corners, so the area covers columns 0 to 3 and rows
  // 0 to 2.
  HighlightArea(picture, QRect(QPoint(0, 0), QPoint(3, 2)), gray);
  EXPECT_EQ(picture.pixel(0, 0), gray);
  EXPECT_EQ(picture.pixel(3, 2), gray) << "the area's right and bottom edges are inside";
  EXPECT_EQ(picture.pixel(1, 1), qRgb(200, 0, 0));
  EXPECT_EQ(picture.pixel(2, 1), kBlack);
  EXPECT_EQ(picture.pixel(4, 0), qRgb(130, 130, 130)) << "outside the area";
  EXPECT_EQ(picture.pixel(0, 3), qRgb(130, 130, 130));
  HighlightArea(picture, QRect(QPoint(-20, -20), QPoint(100, 100)), gray);
  EXPECT_EQ(picture.pixel(5, 3), gray) << "an area beyond the picture is cut to it";
}

TEST(PhotoFillTest, WindowsColoursOfTheMarkerTable) {
  struct Case {
    std::uint32_t windows;
    QRgb rgb;
  };
  // A Windows colour keeps red in the lowest byte and blue in the highest, the reverse of QRgb:
  // 0xFFD8A7 becomes red A7, green D8, blue FF. The first row reads the same both ways, so the
  // other rows are what prove the swap.
  const Case cases[] = {{0x7FFF7F, qRgb(0x7F, 0xFF, 0x7F)}, {0x7F7FFF, qRgb(0xFF, 0x7F, 0x7F)},
                        {0xFFD8A7, qRgb(0xA7, 0xD8, 0xFF)}, {0x0000FF, qRgb(0xFF, 0, 0)},
                        {0x008000, qRgb(0, 0x80, 0)}};
  for (const Case& c : cases) EXPECT_EQ(RgbOfWindowsColor(c.windows), c.rgb) << std::hex << c.windows;
}
