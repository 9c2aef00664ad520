/*
 * Checks the calculations behind the page dialog: converting between centimetres and twips,
 * reading numbers from boxes, limiting margins, fitting the preview and finding a paper by its
 * size. Each test runs a table of inputs and expected results with no form or text involved. The
 * margin tests share one rule, that at least 283 twips, half a centimetre, remain for text in both
 * directions.
 */
#include "framework/editor/dialogs/PageFormat.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/wp/model/WPTextHeader.h"

#include <gtest/gtest.h>

namespace {

// An upright page in twips; the vertical margins default to 1440, so cases about the width need to
// give only left and right.
TWPPageSetup A4(int left, int right, int top = 1440, int bottom = 1440) {
  TWPPageSetup page;
  page.PageWidth = 11906;
  page.PageHeight = 16838;
  page.LeftMargin = left;
  page.RightMargin = right;
  page.TopMargin = top;
  page.BottomMargin = bottom;
  return page;
}

TEST(WPUnitsTest, ConvertsCentimetresAndTwips) {
  const struct {
    double cm;
    int twips;
  } cases[] = {{19, 10772}, {2, 1134}, {0.5, 283}, {21, 11906}, {1.5, 850}, {0, 0}, {-1, -567}};
  // Conversion to twips rounds to the nearest whole, so 19 cm, 10771.65 twips, becomes 10772. The
  // way back is therefore compared with a tolerance.
  for (const auto& c : cases) {
    EXPECT_EQ(WPCentimeterToTwips(c.cm), c.twips) << c.cm;
    EXPECT_NEAR(WPTwipsToCentimeter(c.twips), c.cm, 0.001) << c.twips;
  }
  // Shown lengths are rounded half up to two decimals.
  EXPECT_DOUBLE_EQ(DisplayCentimeters(851), 1.50);
  EXPECT_DOUBLE_EQ(DisplayCentimeters(1134), 2.00);
  EXPECT_DOUBLE_EQ(DisplayCentimeters(11906), 21.00);
  EXPECT_DOUBLE_EQ(DisplayCentimeters(16838), 29.70);
}

TEST(WPUnitsTest, ReadsBoxTextsWithFallback) {
  // The decimal sign is a comma. Text that is no number, the empty one included, gives the
  // fallback passed as the second argument.
  EXPECT_DOUBLE_EQ(DialogNumber("2,5", 7), 2.5);
  EXPECT_DOUBLE_EQ(DialogNumber("abc", 7), 7);
  EXPECT_DOUBLE_EQ(DialogNumber("", 1.5), 1.5);
  EXPECT_EQ(DialogNumberText(1.5, 2), "1,50");
}

TEST(PageFormatTest, CheckMarginsKeepsHalfACentimetreOfText) {
  const struct {
    TWPPageSetup page;
    int left, right, top, bottom;
  } cases[] = {
      {A4(8504, 5669), 6974, 4649, 1440, 1440},         // scaled in proportion, right first
      {A4(1134, 1134), 1134, 1134, 1440, 1440},         // room enough: unchanged
      {A4(1134, 1134, 9000, 9000), 1134, 1134, 8277, 8278},  // the height likewise
      {A4(11623, 0), 11623, 0, 1440, 1440},             // exactly the smallest text width
  };
  // Margins may take 11906 - 283 = 11623 twips across. In the first case 8504 + 5669 = 14173 is
  // too much: the right one becomes 5669 * 11623 / 14173 = 4649 and the left gets the rest, 6974.
  // Giving one side the remainder makes the sum exact despite rounding.
  for (const auto& c : cases) {
    TWPPageSetup page = c.page;
    const TMarginLimits limits = CheckMargins(page);
    EXPECT_EQ(page.LeftMargin, c.left);
    EXPECT_EQ(page.RightMargin, c.right);
    EXPECT_EQ(page.TopMargin, c.top);
    EXPECT_EQ(page.BottomMargin, c.bottom);
    EXPECT_NEAR(limits.Horizontal, 11623 / 566.929, 1e-9);
    // The limits come back in centimetres, while the margins stay in twips; 16555 is 16838 - 283.
    EXPECT_NEAR(limits.Vertical, 16555 / 566.929, 1e-9);
  }
}

TEST(PageFormatTest, ChangedMarginPushesTheOppositeOne) {
  const struct {
    TMarginSide side;
    int twips;
    bool changed;
    int opposite;
  } cases[] = {
      {msLeft, 10772, true, 851},   // 19 cm left beside 2 cm right leaves 1.50 cm
      {msRight, 10772, true, 851},
      {msLeft, 2000, false, 1134},
      {msTop, 16000, true, 555},
      {msBottom, 1440, false, 1134},
  };
  for (const auto& c : cases) {
    TWPPageSetup page = A4(1134, 1134, 1134, 1134);
    // The result tells whether the opposite margin had to give way, not whether the margin itself
    // changed: 2000 on the left is new but returns false. A top of 16000 leaves 16838 - 283 -
    // 16000 = 555 for the bottom.
    EXPECT_EQ(ChangeMargin(page, c.side, c.twips), c.changed);
    EXPECT_EQ(Margin(page, c.side), c.twips);
    const TMarginSide opposite = c.side == msLeft ? msRight : c.side == msRight ? msLeft : c.side == msTop ? msBottom : msTop;
    EXPECT_EQ(Margin(page, opposite), c.opposite) << c.side;
  }
  EXPECT_DOUBLE_EQ(DisplayCentimeters(851), 1.50);
}

TEST(PageFormatTest, FitsThePreviewToThePage) {
  TWPPageSetup portrait = A4(1440, 1440);
  TWPPageSetup landscape = portrait;
  landscape.Landscape = true;
  const struct {
    const TWPPageSetup* page;
    int width, height;
    int zoom, x, y;
  } cases[] = {
      {&portrait, 300, 200, 15, 88, 1181},
      {&portrait, 10, 10, 10, -35, -7698},  // never below 10, even narrower than 20 pixels
      {&landscape, 300, 200, 22, 21, 592},
  };
  for (const auto& c : cases) {
    // Both pages store the same width and height, so the different zooms in a 300 by 200 window,
    // 15 and 22, come from the orientation flag alone. Offsets turn negative when the page is
    // larger than the window even at the smallest zoom.
    const TPreviewFit fit = FitPreviewToPage(*c.page, c.width, c.height);
    EXPECT_EQ(fit.Zoom, c.zoom);
    EXPECT_EQ(fit.XOffset, c.x);
    EXPECT_EQ(fit.YOffset, c.y);
  }
}

TEST(PageFormatTest, FindsThePaperOfASize) {
  // The result is an index into PaperDefs(), or -1 for no paper. The match is exact, so a single
  // twip more is already an unknown size.
  EXPECT_EQ(FindWH(11906, 16838), 0);
  EXPECT_EQ(PaperDefs()[std::size_t(FindWH(8391, 11906))].Name, "A5");
  EXPECT_EQ(FindWH(11906, 16839), -1);
  EXPECT_EQ(FindWH(16838, 11906), -1);  // the stored size, whatever the orientation
}

}  // namespace
