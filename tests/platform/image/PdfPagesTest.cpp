/*
 * Loads PDF bytes or files into TPdfPages and checks the page count, page sizes and rendered
 * pixels against a two-page fixture. Input that cannot be read leaves an object with no pages,
 * whose renders are empty pictures, not errors. The resolution limit is tested by itself through
 * PdfRenderResolution.
 */
#include "platform/image/PdfPages.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const char* const kTwoPages = TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf";

QByteArray FixtureBytes() {
  QFile file(kTwoPages);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PdfPagesTest, ATwoPageDocumentGivesTwoPictures) {
  TPdfPages pages;
  ASSERT_TRUE(pages.LoadFile(kTwoPages));
  ASSERT_EQ(pages.PageCount(), 2);
  // Page sizes are in points, 72 to the inch, so a render at 72 dpi has one pixel per point.
  EXPECT_EQ(pages.PageSize(1), QSizeF(595, 842));
  const TPicture first = pages.RenderPage(0, 72);
  const TPicture second = pages.RenderPage(1, 72);
  ASSERT_FALSE(first.Empty());
  ASSERT_FALSE(second.Empty());
  EXPECT_EQ(first.Image.size(), QSize(595, 842));
  EXPECT_EQ(first.Kind, TPictureKind::pkJpeg);
  // 72 dpi divided by 0.0254 m per inch is 2834.6 dots per metre, rounded to 2835.
  EXPECT_EQ(first.Image.dotsPerMeterX(), 2835);
  // The first page has its blue block at the top left, the second its red one at the bottom right.
  EXPECT_EQ(first.Image.pixelColor(100, 150), QColor(Qt::blue));
  EXPECT_EQ(second.Image.pixelColor(400, 700), QColor(Qt::red));
  EXPECT_EQ(first.Image.pixelColor(400, 700), QColor(Qt::white));
  // Page indexes start at 0, so 2 is the first one past the end.
  EXPECT_TRUE(pages.RenderPage(2, 72).Empty());
  EXPECT_TRUE(pages.RenderPage(-1, 72).Empty());
}

TEST(PdfPagesTest, WhatIsNoReadablePdfGivesNoPages) {
  const QByteArray whole = FixtureBytes();
  const QByteArray cases[] = {QByteArray(), QByteArray("%PDF-1.4\n"), QByteArray("GIF89a"), whole.left(200),
                              QByteArray(64, '\0')};
  for (const QByteArray& bytes : cases) {
    TPdfPages pages;
    EXPECT_FALSE(pages.Load(bytes)) << bytes.size();
    EXPECT_EQ(pages.PageCount(), 0);
    EXPECT_TRUE(pages.RenderPage(0, 72).Empty());
  }
  TPdfPages missing;
  EXPECT_FALSE(missing.LoadFile("/nonexistent/two-pages.pdf"));
}

TEST(PdfPagesTest, TheResolutionIsBoundedSoThatAPageStaysWithinItsPixels) {
  struct Case {
    QSizeF size;
    int dpi;
    double resolution;
  };
  // A resolution of 0 means the page cannot be rendered. The pixel limit rounds down to whole dpi:
  // 31 dpi over 200 inches gives 6200 x 6200, 38.4 million pixels, while 32 would give 41 million.
  const Case cases[] = {
      {{595, 842}, 200, 200},
      {{595, 842}, 5000, kMaxPdfResolution},
      {{595, 842}, 0, 0},
      {{0, 842}, 200, 0},
      {{-5, 842}, 200, 0},
      {{kMaxPdfPageSidePoints + 1, 100}, 72, 0},
      // 200 inches square holds 40 million pixels at about 31.6 dpi.
      {{kMaxPdfPageSidePoints, kMaxPdfPageSidePoints}, 200, 31},
  };
  for (const Case& c : cases) EXPECT_EQ(PdfRenderResolution(c.size, c.dpi), c.resolution) << c.size.width();
  const double resolution = PdfRenderResolution({3000, 3000}, kMaxPdfResolution);
  // A started pixel counts as a whole one, so the sides are rounded up before they are multiplied.
  const double side = 3000 / 72.0 * resolution;
  EXPECT_LE(std::ceil(side) * std::ceil(side), double(kMaxPdfPagePixels));
}

TEST(PdfPagesTest, TheFirstPageOfAFileRendersAtTheResolution) {
  TPicture picture;
  ASSERT_TRUE(RenderPdfFirstPage(kTwoPages, 144, picture));
  // 144 dpi is two pixels per point: 2 x 595 by 2 x 842.
  EXPECT_EQ(picture.Image.size(), QSize(1190, 1684));
  EXPECT_FALSE(RenderPdfFirstPage("/nonexistent.pdf", 144, picture));
}

}  // namespace
