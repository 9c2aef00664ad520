/*
 * Checks the operations that change a picture's pixels: shrinking to a print size, quarter turns
 * and the black border. Shrinking and the border work on the picture passed in, so each case
 * builds a new one with Filled, while RotatePicture returns a new picture and leaves its argument
 * alone. Expected sizes and positions are worked out by hand in the tables.
 */
#include "platform/image/PictureTransforms.h"

#include <gtest/gtest.h>

namespace {

// The default colour is neither black nor white, so a black border shows up against it.
TPicture Filled(int width, int height, QColor colour = QColor(200, 120, 40)) {
  TPicture picture{QImage(width, height, QImage::Format_RGB32), TPictureKind::pkJpeg};
  picture.Image.fill(colour);
  return picture;
}

// Target sides are in centimetres and become pixels as side / 2.54 * resolution: 10 cm at 300 dpi
// is 1181.
struct ShrinkCase {
  const char* what;
  int width, height;
  int targetWidth, targetHeight;
  long double resolution;
  bool reduced;
  int expectedWidth, expectedHeight;
};

TEST(ShrinkPictureToFitTest, ReducesToThePrintSizeKeepingTheAspectAndNeverEnlarges) {
  // A picture is reduced once either side reaches its target, even if the size then stays the
  // same. Fractions are dropped: 1181 x 1800 / 2400 = 885.75 gives 885. The 2150 limit applies to
  // the target first, so 4300 x 2150 shrinks although 100 cm would allow 11811 pixels.
  const ShrinkCase cases[] = {
      {"a photograph at 10 x 10 cm and 300 dpi", 2400, 1800, 10, 10, 300, true, 1181, 885},
      {"a portrait photograph", 1800, 2400, 10, 10, 300, true, 885, 1181},
      {"smaller in both directions stays", 500, 400, 10, 10, 300, false, 500, 400},
      {"as wide as the target is reduced (to itself)", 1181, 100, 10, 10, 300, true, 1181, 100},
      {"the stored side is limited to 2150 pixels", 4300, 2150, 100, 100, 300, true, 2150, 1075},
      {"2.54 gives the size in pixels", 800, 600, 400, 400, 2.54L, true, 400, 300},
      {"a thin strip keeps at least one pixel", 5000, 2, 100, 100, 2.54L, true, 100, 1},
      {"a target without area leaves the picture", 800, 600, 0, 300, 2.54L, false, 800, 600},
      {"a target without height leaves the picture", 800, 600, 300, 0, 2.54L, false, 800, 600},
  };
  for (const ShrinkCase& c : cases) {
    TPicture picture = Filled(c.width, c.height);
    EXPECT_EQ(ShrinkPictureToFit(picture, c.targetWidth, c.targetHeight, c.resolution), c.reduced) << c.what;
    EXPECT_EQ(picture.Width(), c.expectedWidth) << c.what;
    EXPECT_EQ(picture.Height(), c.expectedHeight) << c.what;
    EXPECT_EQ(picture.Image.format(), QImage::Format_RGB32) << c.what;
  }
}

TEST(ShrinkPictureToFitTest, AResolutionOf254TakesTheSizeExactlyInPixels) {
  // Dividing by 2.54 and multiplying again may land just under a whole number and lose a pixel, so
  // each size is tried. Pictures one pixel high keep the loop cheap.
  for (int pixels = 1; pixels <= 4000; ++pixels) {
    TPicture picture = Filled(pixels, 1);
    ShrinkPictureToFit(picture, pixels, pixels, 2.54L);
    ASSERT_EQ(picture.Width(), std::min(pixels, kMaxStoredPictureSide)) << pixels;
  }
}

TEST(PictureRotationTest, QuarterTurnsMoveCornersAndFourLeftTurnsGiveTheFirstPicture) {
  TPicture picture = Filled(40, 30, Qt::white);
  picture.Image.setPixel(0, 0, qRgb(255, 0, 0));
  picture.Image.setDotsPerMeterX(11811);
  picture.Image.setDotsPerMeterY(5906);

  const TPicture right = RotatePicture(picture, 90);
  EXPECT_EQ(right.Image.size(), QSize(30, 40));
  // A clockwise turn takes (x, y) to (height - 1 - y, x), so (0, 0) goes to (29, 0).
  EXPECT_EQ(right.Image.pixel(29, 0), qRgb(255, 0, 0)) << "the top left corner turns to the top right";
  EXPECT_EQ(right.Kind, TPictureKind::pkJpeg);
  EXPECT_EQ(right.Image.dotsPerMeterX(), 5906) << "the resolutions turn with the picture";

  const TPicture left = RotatePicture(picture, 270);
  EXPECT_EQ(left.Image.pixel(0, 39), qRgb(255, 0, 0)) << "the top left corner turns to the bottom left";

  TPicture turned = picture;
  for (int i = 0; i < 4; ++i) turned = RotatePicture(turned, 270);
  // QImage compares formats as well as pixels, so the turned image is first brought back to the
  // format of the original.
  EXPECT_EQ(turned.Image.convertToFormat(QImage::Format_RGB32), picture.Image);
}

struct BorderCase {
  int width, height;
  int thickness;
};

TEST(PictureBorderTest, DrawsABlackFrameOneHundredthOfTheLargerSideThick) {
  // A hundredth of the larger side is rounded to the nearest pixel, with at least one: 149 gives
  // 1, 150 gives 2, 2150 gives 22 and a single pixel still gives 1.
  const BorderCase cases[] = {{800, 600, 8}, {600, 800, 8}, {149, 10, 1}, {150, 10, 2}, {50, 20, 1}, {1, 1, 1}, {2150, 100, 22}};
  for (const BorderCase& c : cases) {
    EXPECT_EQ(PictureBorderWidth(c.width, c.height), c.thickness) << c.width << "x" << c.height;
    TPicture picture = Filled(c.width, c.height);
    const QRgb inside = picture.Image.pixel(0, 0);
    DrawPictureBorder(picture);
    const int t = c.thickness;
    const int midX = c.width / 2, midY = c.height / 2;
    // These four points are the innermost black pixels of each side, taken at the middle so that
    // the adjoining sides do not cover them.
    EXPECT_EQ(picture.Image.pixel(t - 1, midY), qRgb(0, 0, 0)) << c.width;
    EXPECT_EQ(picture.Image.pixel(c.width - t, midY), qRgb(0, 0, 0)) << c.width;
    EXPECT_EQ(picture.Image.pixel(midX, t - 1), qRgb(0, 0, 0)) << c.width;
    EXPECT_EQ(picture.Image.pixel(midX, c.height - t), qRgb(0, 0, 0)) << c.width;
    // The 1 x 1 picture is all border and has no inside to compare.
    if (c.width > 2 * t && c.height > 2 * t) {
      EXPECT_EQ(picture.Image.pixel(t, midY), inside) << "the frame is " << t << " pixels and no more";
      EXPECT_EQ(picture.Image.pixel(c.width - t - 1, midY), inside);
      EXPECT_EQ(picture.Image.pixel(midX, t), inside);
      EXPECT_EQ(picture.Image.pixel(midX, c.height - t - 1), inside);
    }
  }
}

}  // namespace
