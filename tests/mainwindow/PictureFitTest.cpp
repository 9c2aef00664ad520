/*
 * Checks that a picture wider than the page's text is scaled down to that width and that a
 * narrower one is left alone, with all sizes in twips.
 */
#include "app/mainwindow/commands/PictureFit.h"

#include "platform/wp/model/WPTextHeader.h"

#include <gtest/gtest.h>

namespace {

// A4 with margins of 2.5 cm: a text width of 11906 - 2 * 1417 = 9072 twips, or 14004 on its side.
TWPPageSetup A4(bool landscape) {
  // Only margins and orientation are set; the paper size is the page setup's default.
  TWPPageSetup page;
  page.LeftMargin = page.RightMargin = 1417;
  page.Landscape = landscape;
  return page;
}

TEST(PictureFitTest, APictureWiderThanTheTextIsShrunkToItWithItsRatio) {
  struct Case {
    const char* name;
    int width, height;
    bool landscape;
    TPictureExtent expected;
  };
  // At 96 dpi a pixel is 15 twips, so 4000 px make 60000; the height becomes 45000 * 9072 / 60000
  // = 6804.
  const Case cases[] = {
      {"a photo of 4000 x 3000 px at 96 dpi", 60000, 45000, false, {9072, 6804}},
      {"the same photo on a landscape page", 60000, 45000, true, {14004, 10503}},
      {"a tall scan", 18144, 36288, false, {9072, 18144}},
      {"a picture that fits keeps its size", 4000, 3000, false, {4000, 3000}},
      {"exactly the text width", 9072, 100, false, {9072, 100}},
      {"a picture without a size", 0, 0, false, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPictureToTextWidth(c.width, c.height, A4(c.landscape)), c.expected) << c.name;
}

TEST(PictureFitTest, AThinStripKeepsAtLeastOneTwipOfHeight) {
  // In proportion the height would be 0.09 twips, which would otherwise round to nothing.
  EXPECT_EQ(FitPictureToTextWidth(1000000, 10, A4(false)), (TPictureExtent{9072, 1}));
}

}  // namespace
