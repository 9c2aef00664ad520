/*
 * Checks the calculations behind the paragraph dialog and the collecting of the paragraphs a
 * selection touches. Stored attributes are turned into what the boxes show and back again, with
 * line spacing and indents each having a function for either direction. A choice is then written
 * to the attributes under the control of a set of touched flags, which protects the values the
 * user left alone. The last test works on a real text, as selections need positions.
 */
#include "framework/editor/dialogs/ParagraphFormat.h"
#include "framework/editor/dialogs/SelectedParagraphs.h"
#include "framework/editor/dialogs/WPUnits.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ParagraphFormatTest, ShowsTheLineSpacingKind) {
  const struct {
    int spacing;
    bool multiple;
    TLineSpacingKind kind;
    double value;
  } cases[] = {
      {240, true, lsSingle, 0},    {360, true, lsOneAndHalf, 0}, {480, true, lsDouble, 0},
      {300, true, lsMultiple, 1.25}, {-567, false, lsExactly, 1.0}, {567, false, lsAtLeast, 1.0},
      {0, false, lsSingle, 0},
  };
  // With the multiple flag the spacing counts in 240ths of a line, so 300 is 1.25 lines. Without
  // it the value is a height in twips, exact when negative and a minimum when positive; 0 counts
  // as single.
  for (const auto& c : cases) {
    const TLineSpacingShown shown = ShowLineSpacing(c.spacing, c.multiple);
    EXPECT_EQ(shown.Kind, c.kind) << c.spacing;
    EXPECT_NEAR(shown.Value, c.value, 0.001) << c.spacing;
  }
}

TEST(ParagraphFormatTest, GivesTheLineSpacingOfAKind) {
  const struct {
    TLineSpacingKind kind;
    double value;
    int line;
    bool multiple;
  } cases[] = {
      {lsSingle, 7, 240, true},       {lsOneAndHalf, 7, 360, true}, {lsDouble, 7, 480, true},
      {lsMultiple, 1.25, 300, true},  {lsMultiple, 1.001, 240, true},  // truncated to whole twips
      {lsAtLeast, 1, 567, false},     {lsExactly, 1, -567, false},
  };
  // The 7 given to the three fixed kinds has to be ignored. A multiple of 1.001 makes 240.24,
  // which is cut to 240.
  for (const auto& c : cases) {
    const TLineSpacingValue value = LineSpacingFor(c.kind, c.value);
    EXPECT_EQ(value.Line, c.line) << int(c.kind);
    EXPECT_EQ(value.Multiple, c.multiple) << int(c.kind);
  }
}

TEST(ParagraphFormatTest, ShowsAndComputesTheSpecialIndent) {
  TParAttr hanging;
  hanging.IndentFirst = -567;
  hanging.IndentLeft = 1134;
  const TIndentsShown shown = ShowIndents(hanging);
  // A negative first-line indent means hanging. The left value shown is where the first line
  // starts, 1134 - 567 = 567 twips.
  EXPECT_EQ(shown.Special, siHanging);
  EXPECT_EQ(DialogNumberText(shown.Left, 2), "1,00");
  EXPECT_EQ(DialogNumberText(shown.Amount, 2), "1,00");

  TParAttr first;
  first.IndentFirst = 567;
  first.IndentLeft = 1134;
  EXPECT_EQ(ShowIndents(first).Special, siFirstLine);
  EXPECT_EQ(ShowIndents(TParAttr{}).Special, siNone);

  const struct {
    TSpecialIndent special;
    double left, first;
  } cases[] = {{siNone, 2, 0}, {siFirstLine, 2, 1}, {siHanging, 3, -1}};
  // The reverse: with left 2 and amount 1, a hanging indent stores left 3 and first line -1, so
  // the first line still starts at 2.
  for (const auto& c : cases) {
    const TIndents indents = IndentsFor(c.special, 2, 1);
    EXPECT_DOUBLE_EQ(indents.Left, c.left);
    EXPECT_DOUBLE_EQ(indents.First, c.first);
  }
}

TEST(ParagraphFormatTest, WritesOnlyTheTouchedValues) {
  TParAttr original;
  original.IndentLeft = 1134;
  original.IndentFirst = -567;
  original.IndentRight = 200;
  original.SpaceBefore = 120;
  original.SpaceAfter = 60;
  original.LineSpacing = 360;
  original.Include(paprMultSpacing);
  original.Include(paprKeep);

  TParagraphChoice choice;
  choice.Alignment = paCenter;
  choice.LeftIndent = "5";
  choice.RightIndent = "5";
  // The choice differs from the original in nearly every value, so anything written without its
  // touched flag shows up.
  choice.Special = siNone;
  choice.SpaceBefore = "abc";
  choice.LineSpacingKind = lsExactly;
  choice.LineSpacing = "";
  choice.VertAlign = 2;

  TParAttr attr = original;
  TParagraphTouched touched;
  touched.Alignment = true;
  ApplyParagraphChoice(attr, choice, touched);
  TParAttr expected = original;
  expected.Alignment = paCenter;
  // The cell alignment has no touched flag here: a choice of 2 is written even though only the
  // alignment was marked.
  expected.Include(paprVertBottom);
  EXPECT_EQ(attr, expected);

  // Touched boxes whose text is no number: space 0, line spacing 1.0.
  attr = original;
  // Each part starts again from the original attributes and cleared flags, so nothing carries over
  // from the part before.
  touched = {};
  touched.SpaceBefore = true;
  touched.LineSpacing = true;
  touched.Special = true;
  ApplyParagraphChoice(attr, choice, touched);
  EXPECT_EQ(attr.SpaceBefore, 0);
  EXPECT_EQ(attr.SpaceAfter, 60);
  // The empty box falls back to 1.0, which the exact kind stores as -567; the multiple flag has to
  // be dropped with it.
  EXPECT_EQ(attr.LineSpacing, -567);
  EXPECT_FALSE(attr.Has(paprMultSpacing));
  // Touching the special indent alone also writes the left one, since a hanging indent is stored
  // partly in it. The right indent keeps its 200 although the choice says 5.
  EXPECT_EQ(attr.IndentLeft, WPCentimeterToTwips(5));
  EXPECT_EQ(attr.IndentFirst, 0);
  EXPECT_EQ(attr.IndentRight, 200);

  // The flags follow their boxes only when touched; no vertical choice leaves the cell alignment.
  attr = original;
  attr.Include(paprVertCenter);
  touched = {};
  touched.Keep = true;
  touched.PageBreak = true;
  choice.Keep = false;
  choice.PageBreak = true;
  choice.KeepNext = true;
  // -1 stands for no vertical choice, so the centring set above survives.
  choice.VertAlign = -1;
  ApplyParagraphChoice(attr, choice, touched);
  EXPECT_FALSE(attr.Has(paprKeep));
  EXPECT_TRUE(attr.Has(paprNewPage));
  // The choice asks for this flag, but its box was not touched.
  EXPECT_FALSE(attr.Has(paprKeepN));
  EXPECT_EQ(VertAlign(attr), 1);
}

TEST(SelectedParagraphsTest, CollectsTheParagraphsTheSelectionTouches) {
  TWPRichText text;
  dlgtest::Fill(text, {"one", "two", "three", "four"});
  const auto all = dlgtest::Paragraphs(text);
  const struct {
    int start, length;
    std::vector<TParagraph*> expected;
  } cases[] = {
      {0, 0, {all[0]}},
      {1, 5, {all[0], all[1]}},          // "ne\r\ntw"
      {5, 7, {all[1], all[2]}},          // from inside "two" to the end of "three"
      {4, 3, {all[1]}},
      {2, 100, {all[0], all[1], all[2], all[3]}},
  };
  // A paragraph break takes one position, so the paragraphs start at 0, 4, 8 and 14. Start 4 with
  // length 3 covers just "two", and a length of 100 runs past the end at 18 and stops at the last
  // paragraph.
  for (const auto& c : cases) {
    text.SelStart = c.start;
    text.SelLength = c.length;
    EXPECT_EQ(GetSelectedPars(text), c.expected) << c.start << "+" << c.length;
  }
  text.SelLength = 0;
  // With no selection the caret decides: position 9 lies inside "three".
  text.SetCPPosition(9);
  EXPECT_EQ(GetSelectedPars(text), std::vector<TParagraph*>{all[2]});
}

}  // namespace
