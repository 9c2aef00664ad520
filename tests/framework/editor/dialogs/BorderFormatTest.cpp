/*
 * Checks the calculations behind border editing without a dialog: mixing a colour with white,
 * finding the side under a click, reading one state from a range of paragraphs and writing it
 * back. Reading folds the bordered paragraphs into one state; writing takes a second set of flags
 * naming the touched values, so that what the paragraphs do not share survives. Widths are points
 * in the state and twips, 20 to a point, in the paragraphs.
 */
#include "framework/editor/dialogs/BorderFormat.h"
#include "platform/wp/model/WPTextHeader.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each channel keeps the given percentage of its distance from white, with the result rounded
// down: black at 10 percent gives 229, or E5. Percentages outside 0 to 100 act as the nearest
// limit.
TEST(BorderFormatTest, ShadesTheColourByIntensity) {
  const struct {
    TBorderColor color;
    int percent;
    TBorderColor shaded;
  } cases[] = {
      {0xFF0000, 50, 0xFF7F7F}, {0xFF0000, 0, 0xFFFFFF}, {0xFF0000, -5, 0xFFFFFF}, {0xFF0000, 100, 0xFF0000},
      {0x123456, 150, 0x123456}, {0xFFFFFF, 50, 0xFFFFFF}, {0x000000, 10, 0xE5E5E5},
  };
  for (const auto& c : cases) EXPECT_EQ(ShadedColor(c.color, c.percent), c.shaded) << std::hex << c.color << " " << std::dec << c.percent;
}

TEST(BorderFormatTest, FindsTheSideUnderAClick) {
  const struct {
    int x, y, side;
  } cases[] = {
      {60, 8, btTop},    {60, 20, btTop},   {8, 60, btLeft},    {20, 60, btLeft},  {116, 60, btRight},
      {104, 60, btRight}, {60, 104, btBottom}, {60, 120, btBottom}, {60, 60, -1},   {4, 4, -1},
      {17, 0, btTop},    {108, 16, btTop},  {0, 17, btLeft},    {124, 108, btRight}, {17, 124, btBottom},
  };
  for (const auto& c : cases) EXPECT_EQ(BorderSideAt(c.x, c.y), c.side) << c.x << "," << c.y;
  // The areas never overlap: no point of the preview belongs to two sides.
  for (int x = 0; x < 125; ++x)
    for (int y = 0; y < 125; ++y) {
      int hits = 0;
      for (int side = btTop; side <= btRight; ++side) hits += BorderSideAt(x, y) == side;
      EXPECT_LE(hits, 1);
    }
}

class BorderRangeTest : public ::testing::Test {
 protected:
  TParagraph* Add(std::uint8_t sides, std::uint8_t flags = bfEnabled) {
    paragraphs.push_back(std::make_unique<TParagraph>());
    TParagraph* p = paragraphs.back().get();
    p->Attr.Border.Sides = sides;
    p->Attr.Border.Flags = flags;
    range.push_back(p);
    return p;
  }

  TTextHeader header;
  // Each paragraph has its own allocation, so the pointers in range and those Add returns stay
  // valid while this vector grows.
  std::vector<std::unique_ptr<TParagraph>> paragraphs;
  std::vector<TParagraph*> range;
};

TEST_F(BorderRangeTest, ShowsWhatEveryBorderedParagraphHas) {
  TParagraph* first = Add(bsTop | bsLeft, bfEnabled | bfDouble);
  first->Attr.Border.Width = 60;
  first->Attr.Border.Color = std::uint8_t(header.ColorToNr(0x0000FF));
  first->Attr.Border.Spacing = 4;
  Add(bsLeft, bfEnabled | bfDouble);
  Add(bsTop | bsLeft, bfEnabled);
  Add(bsTop | bsBottom | bsRight, 0);  // no border: does not count
  // A side or flag counts as set when the bordered paragraphs all have it: the second lacks the
  // top and the third the double line. Width, colour and spacing are set on the first alone and
  // shown from there, 60 twips as 3 points.
  const TBorderState state = ReadBorderState(range, header);
  EXPECT_FALSE(state.Top);
  EXPECT_TRUE(state.Left);
  EXPECT_FALSE(state.Double);
  EXPECT_EQ(state.Width, 3);
  EXPECT_EQ(state.LineColor, 0x0000FFu);
  EXPECT_EQ(state.Spacing, 4);

  first->Attr.Border.Width = 0;
  EXPECT_EQ(ReadBorderState(range, header).Width, 1);
}

TEST_F(BorderRangeTest, UntouchedValuesStayAsTheParagraphsHaveThem) {
  Add(bsTop, bfEnabled);
  Add(bsBottom, bfEnabled);
  Add(0, 0);
  std::vector<TParAttr> before;
  for (TParagraph* p : range) before.push_back(p->Attr);
  TBorderState state = ReadBorderState(range, header);
  // The state read here has neither top nor bottom, as the paragraphs differ; with nothing marked
  // as touched, it erases neither line.
  ApplyBorderState(range, header, state, {});
  for (std::size_t i = 0; i < range.size(); ++i) EXPECT_EQ(range[i]->Attr, before[i]);
}

TEST_F(BorderRangeTest, WritesTheTouchedValuesToEveryParagraph) {
  Add(bsTop, bfEnabled);
  Add(0, 0);
  TBorderState state;
  state.Left = true;
  state.Width = 13;  // more than a byte of twips holds
  state.Thin = true;
  state.LineColor = 0x00FF00;
  state.ShadingColor = 0xFF0000;
  state.Shading = 50;
  TBorderTouched touched;
  touched.Left = touched.Width = touched.Thin = touched.LineColor = touched.ShadingColor = touched.Shading = true;
  ApplyBorderState(range, header, state, touched);
  for (TParagraph* p : range) {
    EXPECT_EQ(p->Attr.Border.Sides & bsLeft, bsLeft);
    EXPECT_EQ(p->Attr.Border.Width, 260);
    EXPECT_TRUE(p->Attr.Border.Flags & bfEnabled);
    EXPECT_TRUE(p->Attr.Border.Flags & bfThin);
    EXPECT_EQ(header.NrToColor(p->Attr.Border.Color), 0x00FF00u);
    EXPECT_EQ(header.NrToColor(p->Attr.Color), 0xFF0000u);
    EXPECT_EQ(p->Attr.Shading, 50);
  }
  // The state has no top line, but Top was not touched, so the first paragraph keeps its own.
  EXPECT_EQ(range[0]->Attr.Border.Sides, bsTop | bsLeft);
  EXPECT_EQ(ReadBorderState(range, header).Width, 13);

  // A paragraph left without any line keeps its other border values.
  TBorderTouched clear;
  clear.Left = clear.Top = clear.Width = true;
  state.Left = state.Top = false;
  state.Width = 1;
  // Both paragraphs lose their last line here, so the border is switched off, and the touched
  // width of 1 does not replace the 260 of the second.
  ApplyBorderState(range, header, state, clear);
  EXPECT_EQ(range[1]->Attr.Border.Sides, 0);
  EXPECT_EQ(range[1]->Attr.Border.Width, 260);
  for (TParagraph* p : range) EXPECT_FALSE(p->Attr.Border.Flags & bfEnabled) << "no line left, no border";
}

}  // namespace
