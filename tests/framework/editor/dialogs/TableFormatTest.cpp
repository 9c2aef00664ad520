/*
 * Checks the arithmetic and the model changes behind the table dialog. Width and alignment are not
 * stored with a table but derived from its left and right indents, so the first two tests cover
 * both directions of that conversion. The other two insert tables with AddTable and walk the
 * body's paragraphs to see where the cells landed and which formatting they took.
 */
#include "framework/editor/dialogs/TableFormat.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TableFormatTest, ShowsWidthAndAlignmentOfTheIndents) {
  // The width is what the indents leave, rounded to one decimal: 300 on both sides leaves 9037 of
  // 9637, or 93.8 percent. Equal indents above zero mean centred and a left indent alone means
  // right. Everything else here counts as left, including two zeros and two different indents.
  const struct {
    int left, right, available;
    double percent;
    TTableAlignment alignment;
  } cases[] = {
      {0, 0, 9637, 100, taLeft},    {300, 300, 9637, 93.8, taCenter}, {567, 0, 9637, 94.1, taRight},
      {567, 300, 9637, 91.0, taLeft}, {0, 4818, 9637, 50.0, taLeft},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TableWidthPercent(c.left, c.right, c.available), c.percent, 1e-9) << c.left << "/" << c.right;
    EXPECT_EQ(TableAlignmentOf(c.left, c.right), c.alignment) << c.left << "/" << c.right;
  }
}

TEST(TableFormatTest, GivesTheIndentsOfAWidthAndAlignment) {
  // The left-over width is cut to whole twips: at 50 percent it is 4818.5, so one side gets 4818.
  // A rounded percentage does not lead back exactly: an indent of 567 shows as 94.1 percent, which
  // gives 568.
  const struct {
    TTableAlignment alignment;
    double percent;
    int left, right;
  } cases[] = {
      {taCenter, 50, 2409, 2409}, {taLeft, 50, 0, 4818}, {taRight, 50, 4818, 0}, {taLeft, 100, 0, 0},
      {taRight, 94.1, 568, 0},
  };
  for (const auto& c : cases) {
    const TTableIndents indents = TableIndentsFor(c.alignment, c.percent, 9637);
    EXPECT_EQ(indents.Left, c.left) << c.alignment << " " << c.percent;
    EXPECT_EQ(indents.Right, c.right) << c.alignment << " " << c.percent;
  }
}

// The texts of the body's paragraphs, a table as "[table]".
std::vector<std::string> BodyTexts(const TWPRichText& text) {
  std::vector<std::string> texts;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next()) {
    if (!p->IsTable()) texts.push_back(p->Text());
    else if (texts.empty() || texts.back() != "[table]") texts.push_back("[table]");
  }
  return texts;
}

// Wherever the caret stands in a paragraph, the table goes between paragraphs: before it from
// its start, after it from anywhere else; at the end of the text an empty paragraph follows.
TEST(TableFormatTest, InsertsATableBetweenParagraphsNeverInsideOne) {
  struct Case {
    int caret;
    std::vector<std::string> body;
  };
  // "before" covers positions 0 to 6 and "after" 7 to 12. Position 7 is the start of "after", so
  // the table goes in front of it, the same place as from the end of "before".
  const Case cases[] = {
      {0, {"[table]", "before", "after"}},
      {3, {"before", "[table]", "after"}},
      {6, {"before", "[table]", "after"}},
      {7, {"before", "[table]", "after"}},
      {9, {"before", "after", "[table]", ""}},
      {12, {"before", "after", "[table]", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caret);
    TWPRichText text;
    dlgtest::Fill(text, {"before", "after"});
    text.SetCPPosition(c.caret);
    EXPECT_FALSE(InTable(text));
    AddTable(text, 5, 2);
    EXPECT_EQ(BodyTexts(text), c.body);
    // After the insertion the caret must be in the first cell, since the counts and the cell below
    // are read from where it stands.
    ASSERT_TRUE(InTable(text));
    EXPECT_EQ(GetTableColCount(text), 5);
    EXPECT_EQ(GetTableRowCount(text), 2);
    const TCellDef& cell = *text.ActiveParagraph()->Attr.Cell;
    EXPECT_EQ(cell.Column, 0);
    EXPECT_EQ(cell.Row, 0);
    EXPECT_NE(CaretTable(text), nullptr);
  }
}

// A table made in a bulleted, indented and bordered paragraph has plain cells, in the
// paragraph's characters; the paragraph keeps its bullet.
TEST(TableFormatTest, TheCellsTakeNoneOfTheParagraphsFormatting) {
  TWPRichText text;
  dlgtest::Fill(text, {"bod seznamu"});
  TParagraph& listed = *text.Document().Body.First();
  listed.Attr.NumberList = 1;
  listed.Attr.NumberLevel = 2;
  listed.Attr.IndentLeft = 720;
  listed.Attr.IndentFirst = -360;
  listed.Attr.Border.Sides = bsBottom;
  listed.Attr.DefaultAttr.Size = 13;
  // In the middle of the paragraph, so the table goes behind it and the cells start at the next
  // paragraph.
  text.SetCPPosition(4);
  AddTable(text, 2, 1);
  for (const TParagraph* p = listed.Next(); p && p->IsTable(); p = p->Next()) {
    EXPECT_EQ(p->Attr.NumberList, 0);
    EXPECT_EQ(p->Attr.IndentLeft, 0);
    EXPECT_EQ(p->Attr.IndentFirst, 0);
    EXPECT_EQ(p->Attr.Border.Sides, 0);
    // The character size is the one thing checked here that the cells do take over.
    EXPECT_EQ(p->Attr.DefaultAttr.Size, 13);
  }
  EXPECT_EQ(listed.Attr.NumberList, 1);
  EXPECT_EQ(listed.Text(), "bod seznamu");
}

}  // namespace
