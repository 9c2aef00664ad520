/*
 * Checks the photo transforms on tiny pictures whose pixels can be worked out by hand. The
 * resizing, turning, cropping and colour functions return a new picture, so one source can serve
 * several checks. The frame functions and ConvertPictureToJpeg change the object they are given,
 * so their checks start from a fresh picture each time. The JPEG test ends with a round trip
 * through WritePicture and ReadPicture, because the quality shows only in the written bytes.
 */
#include "report/photos/PhotoFrames.h"
#include "report/photos/PhotoJpeg.h"
#include "report/photos/PhotoTransforms.h"

#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage Plain(int width, int height, QRgb color) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

}  // namespace

// One source is shrunk unevenly, 100 to 33 and 10 to 3, and then enlarged to 250 by 40. The plain
// colour must come out exact both ways, at the corner and in the middle, so a filter that darkens
// edges or loses a unit to rounding fails here. The progress callback may be left out; when given,
// its last call must report 100.
TEST(PhotoTransformsTest, ResizeGivesTheAskedSizeAndKeepsAPlainColour) {
  const QImage source = Plain(100, 10, qRgb(40, 160, 220));
  int lastProgress = -1;
  const QImage small = ResizePhoto(source, 33, 3, [&](int percent) { lastProgress = percent; });
  EXPECT_EQ(small.size(), QSize(33, 3));
  EXPECT_EQ(lastProgress, 100);
  for (const QImage& resized : {small, ResizePhoto(source, 250, 40)})
    for (QPoint at : {QPoint(0, 0), QPoint(resized.width() / 2, resized.height() / 2)})
      EXPECT_EQ(resized.pixel(at), qRgb(40, 160, 220)) << resized.width() << " wide";
  EXPECT_EQ(ResizePhoto(source, 0, 5).size(), source.size()) << "a zero side changes nothing";
}

TEST(PhotoTransformsTest, RotationCropAndColourTransforms) {
  QImage source = Plain(4, 2, qRgb(255, 255, 255));
  source.setPixel(0, 0, qRgb(255, 0, 0));
  // A quarter turn to the right moves (x, y) to (height - 1 - y, x), so the red pixel at (0, 0) of
  // a picture 2 high lands on (1, 0). A turn by 270 moves it to (y, width - 1 - x), here (0, 3).
  const QImage right = RotatePhoto(source, 90);
  EXPECT_EQ(right.size(), QSize(2, 4));
  EXPECT_EQ(right.pixel(1, 0), qRgb(255, 0, 0)) << "clockwise: the top left corner goes to the top right";
  const QImage left = RotatePhoto(source, 270);
  EXPECT_EQ(left.pixel(0, 3), qRgb(255, 0, 0));
  // The diagonal of a 100 by 100 square is about 141.4, hence the limit of 140.
  EXPECT_GT(RotatePhoto(Plain(100, 100, 0), 45).width(), 140) << "any angle widens to the turned picture";

  // The four numbers are margins to cut off, not a rectangle. The first and third narrow the
  // width, 10 - 1 - 3 = 6, the second and fourth the height, 8 - 2 - 4 = 2. Margins of 5 and 5 use
  // up the whole width of 10, and then the picture keeps its size.
  EXPECT_EQ(CropPhoto(Plain(10, 8, 0), 1, 2, 3, 4).size(), QSize(6, 2));
  EXPECT_EQ(CropPhoto(Plain(10, 8, 0), 5, 0, 5, 0).size(), QSize(10, 8)) << "nothing would remain";

  EXPECT_EQ(NegativePhoto(Plain(1, 1, qRgb(10, 20, 30))).pixel(0, 0), qRgb(245, 235, 225));
  EXPECT_TRUE(GrayPhoto(Plain(1, 1, qRgb(200, 10, 10))).isGrayscale());
  EXPECT_FALSE(TrueColorPhoto(GrayPhoto(Plain(1, 1, 0))).format() == QImage::Format_Grayscale8);
  // An amount of 10 adds 26 to each channel, which is 10 per cent of 255 rounded up from 25.5. The
  // sum stops at 255, so 250 does not wrap round.
  EXPECT_EQ(BrightnessPhoto(Plain(1, 1, qRgb(100, 250, 0)), 10).pixel(0, 0), qRgb(126, 255, 26));
  // Contrast moves values away from the middle, 128, which stays put: 148 and 108 lie 20 from it
  // and end 40 from it. The next line makes the same step backwards and must land on the starting
  // values.
  EXPECT_EQ(ContrastPhoto(Plain(1, 1, qRgb(148, 108, 128)), true, 10).pixel(0, 0), qRgb(168, 88, 128));
  EXPECT_EQ(ContrastPhoto(Plain(1, 1, qRgb(168, 88, 128)), false, 10).pixel(0, 0), qRgb(148, 108, 128));
  EXPECT_EQ(GammaPhoto(Plain(1, 1, qRgb(0, 255, 64)), 1.0).pixel(0, 0), qRgb(0, 255, 64));
  EXPECT_GT(qGreen(GammaPhoto(Plain(1, 1, qRgb(64, 64, 64)), 2.0).pixel(0, 0)), 64) << "above 1 brightens";
}

TEST(PhotoTransformsTest, PictureFrameIsSixPixelsOfBlack) {
  QImage picture = Plain(20, 16, qRgb(255, 255, 255));
  DrawPictureFrame(picture);
  // Row 8 is clear of the top and bottom bands of a picture 16 high, so the side bands can be read
  // along it: columns 0 to 5 and 14 to 19. Columns 6 and 13 are the first ones that must stay
  // white.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(picture.pixel(i, 8), qRgb(0, 0, 0)) << i;
    EXPECT_EQ(picture.pixel(19 - i, 8), qRgb(0, 0, 0)) << i;
    EXPECT_EQ(picture.pixel(10, 15 - i), qRgb(0, 0, 0)) << i;
  }
  EXPECT_EQ(picture.pixel(6, 8), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(13, 8), qRgb(255, 255, 255));
}

TEST(PhotoTransformsTest, AreaFramesDrawTheColourBetweenBlackOutlines) {
  for (TFrameShape shape : {TFrameShape::fsRoundedRectangle, TFrameShape::fsEllipse}) {
    QImage picture = Plain(60, 40, qRgb(255, 255, 255));
    // A QRect built from two points includes both of them, so row 20 is the middle row. It crosses
    // the left and right sides of either shape, which lets one scan find both the fill colour and
    // the outline.
    DrawAreaFrame(picture, QRect(QPoint(10, 10), QPoint(50, 30)), shape, qRgb(0, 128, 0));
    bool green = false, black = false;
    for (int x = 0; x < 60; ++x) {
      green |= picture.pixel(x, 20) == qRgb(0, 128, 0);
      black |= picture.pixel(x, 20) == qRgb(0, 0, 0);
    }
    EXPECT_TRUE(green && black) << int(shape);
    EXPECT_EQ(picture.pixel(30, 20), qRgb(255, 255, 255)) << "the inside stays";
    EXPECT_EQ(picture.pixel(5, 20), qRgb(255, 255, 255)) << "the outside stays";
  }
}

TEST(PhotoTransformsTest, ConvertToJpegByDepthWithTheQualityAndTheName) {
  struct Case {
    const char* name;
    const char* converted;
  };
  // The name is changed in place. Only what follows the last dot is replaced, so "a.b.bmp" keeps
  // "a.b", and a name without a dot gets the extension appended.
  const Case names[] = {{"foto.png", "foto.jpg"}, {"scan.TIFF", "scan.jpg"}, {"bez", "bez.jpg"}, {"a.b.bmp", "a.b.jpg"}};
  for (const Case& c : names) {
    TPicture picture{Plain(2, 2, 0), TPictureKind::pkPng};
    AnsiString name = c.name;
    ConvertPictureToJpeg(picture, name, 50);
    EXPECT_EQ(name, c.converted);
    EXPECT_EQ(picture.Kind, TPictureKind::pkJpeg);
    EXPECT_EQ(picture.JpegQuality, 50);
  }

  // Both indexed pictures have the same depth and differ only in their colour tables. The target
  // format therefore has to follow from the colours in the table: one with red and blue needs
  // RGB32, one of grays fits Grayscale8.
  QImage colours(8, 8, QImage::Format_Indexed8);
  colours.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  colours.fill(1);
  QImage grays(8, 8, QImage::Format_Indexed8);
  grays.setColorTable({qRgb(0, 0, 0), qRgb(128, 128, 128)});
  grays.fill(1);
  QImage mono(8, 8, QImage::Format_Mono);
  mono.fill(0);
  struct DepthCase {
    QImage image;
    QImage::Format format;
  };
  const DepthCase depths[] = {{colours, QImage::Format_RGB32}, {grays, QImage::Format_Grayscale8}, {mono, QImage::Format_Grayscale8}};
  for (const DepthCase& c : depths) {
    TPicture picture{c.image, TPictureKind::pkBitmap};
    AnsiString name = "x.bmp";
    ConvertPictureToJpeg(picture, name, 50);
    EXPECT_EQ(picture.Image.format(), c.format);
  }

  // The quality reaches the written bytes.
  const QImage noise = [] {
    // Detail that changes from pixel to pixel is costly to store, so the two qualities give
    // clearly different sizes; a plain picture might not. Pixel (1, 2), for example, is (59, 2,
    // 12).
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    return image;
  }();
  TPicture low{noise, TPictureKind::pkPng}, high{noise, TPictureKind::pkPng};
  AnsiString name = "n.png";
  ConvertPictureToJpeg(low, name, 10);
  ConvertPictureToJpeg(high, name, 95);
  const AnsiString lowBytes = WritePicture(low), highBytes = WritePicture(high);
  EXPECT_LT(lowBytes.size(), highBytes.size());
  TPicture back;
  EXPECT_TRUE(ReadPicture(lowBytes, TPictureKind::pkJpeg, back));
}
