/*
 * Checks the conversion between a table's indents and its width and alignment, in both directions,
 * and the insertion of a table into a text at the caret.
 */
#include "editor/dialogs/TableFormat.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(TableFormatTest, ShowsWidthAndAlignmentOfTheIndents) {
  const struct {
    int left, right, available;
    double percent;
    TTableAlignment alignment;
  } cases[] = {
      {0, 0, 9637, 100, taLeft},    {300, 300, 9637, 93.8, taCenter}, {567, 0, 9637, 94.1, taRight},
      {567, 300, 9637, 91.0, taLeft}, {0, 4818, 9637, 50.0, taLeft},
  };
  for (const auto& c : cases) {
    // The width is what the indents leave, in percent to one decimal: (9637 - 600) / 9637 gives
    // 93.8. Equal non-zero indents mean centred, a left indent alone means right; two unequal
    // indents count as left.
    EXPECT_NEAR(TableWidthPercent(c.left, c.right, c.available), c.percent, 1e-9) << c.left << "/" << c.right;
    EXPECT_EQ(TableAlignmentOf(c.left, c.right), c.alignment) << c.left << "/" << c.right;
  }
}

TEST(TableFormatTest, GivesTheIndentsOfAWidthAndAlignment) {
  const struct {
    TTableAlignment alignment;
    double percent;
    int left, right;
  } cases[] = {
      {taCenter, 50, 2409, 2409}, {taLeft, 50, 0, 4818}, {taRight, 50, 4818, 0}, {taLeft, 100, 0, 0},
      {taRight, 94.1, 568, 0},
  };
  for (const auto& c : cases) {
    // Fractions are dropped: 5.9 % of 9637 is 568.58 and gives 568. An indent of 567 shows as 94.1
    // % and so comes back as 568.
    const TTableIndents indents = TableIndentsFor(c.alignment, c.percent, 9637);
    EXPECT_EQ(indents.Left, c.left) << c.alignment << " " << c.percent;
    EXPECT_EQ(indents.Right, c.right) << c.alignment << " " << c.percent;
  }
}

TEST(TableFormatTest, InsertsATableAtTheCaret) {
  TWPRichText text;
  dlgtest::Fill(text, {"before", "after"});
  // Position 6 is the end of "before".
  text.SetCPPosition(6);
  EXPECT_FALSE(InTable(text));
  AddTable(text, 5, 2);
  EXPECT_TRUE(InTable(text));
  EXPECT_EQ(GetTableColCount(text), 5);
  EXPECT_EQ(GetTableRowCount(text), 2);
  const TCellDef& cell = *text.ActiveParagraph()->Attr.Cell;
  EXPECT_EQ(cell.Column, 0);
  EXPECT_EQ(cell.Row, 0);
  EXPECT_NE(CaretTable(text), nullptr);
  // The paragraph the caret stood in ends before the table, the text after it follows.
  EXPECT_EQ(text.Document().Body.First()->Text(), "before");
  EXPECT_EQ(text.ActiveParagraph()->Prev(), text.Document().Body.First());
  int cells = 0;
  const TParagraph* p = text.ActiveParagraph();
  // Each cell is a paragraph of its own, so 5 × 2 cells make 10, followed by an empty paragraph.
  for (; p && p->IsTable(); p = p->Next()) ++cells;
  EXPECT_EQ(cells, 10);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Text(), "");
  EXPECT_EQ(p->Next()->Text(), "after");
}

}  // namespace
