/*
 * Checks the grid's rules for paths, texts, moves and drawing positions as plain calculations,
 * without creating a widget. The move tests share one small map of blocked cells, which the
 * functions query through a callback. The other tests mostly run tables of inputs and expected
 * results, whose rows include the limits where a rule changes.
 */
#include "framework/controls/grid/GridCellPath.h"
#include "framework/controls/grid/GridCellText.h"
#include "framework/controls/grid/GridCells.h"
#include "framework/controls/grid/GridMoves.h"
#include "framework/controls/grid/GridTypes.h"
#include "framework/controls/grid/KXControlsDrawing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// A vector grid puts the row last, and its prefix brings its own dot: "Ukazatele." and "Cena" at
// row 3 give "Ukazatele.Cena.#3". A sequence grid puts the row between the two and adds the dots
// itself, giving "Radky.#3.Nazev". An empty column gives an empty path in both.
TEST(GridCellPathTest, VectorAndSequenceGridsComposeTheirPathsInTheirOrder) {
  struct Case {
    const char* grid;
    const char* column;
    eGridType type;
    int row;
    const char* path;
  };
  const Case cases[] = {
      {"Ukazatele.", "Cena", rtVector, 3, "Ukazatele.Cena.#3"},
      {"", "Nazvy", rtVector, 0, "Nazvy.#0"},
      {"Radky", "Nazev", rtSeq, 3, "Radky.#3.Nazev"},
      {"Radky", "Adresa.Obec", rtSeqEditor, 12, "Radky.#12.Adresa.Obec"},
      {"Radky", "", rtSeq, 3, ""},
      {"Ukazatele.", "", rtVector, 3, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComposeCellPath(c.grid, c.column, c.type, c.row), c.path) << c.grid << " " << c.column;
  }
}

TEST(GridPatternKindTest, TheTagsOfTheLibraryControlsNameTheirKinds) {
  const std::pair<std::int32_t, eGridPatternKind> cases[] = {
      {0x3010101, eGridPatternKind::StringEdit}, {0x3010102, eGridPatternKind::IntEdit},
      {0x3010103, eGridPatternKind::DoubleEdit}, {0x3010104, eGridPatternKind::ExpEdit},
      {0x3010200, eGridPatternKind::Button},     {0x3010300, eGridPatternKind::CheckBox},
      {0x3010402, eGridPatternKind::RadioButton}, {0x3010600, eGridPatternKind::Selection},
      {0x3010700, eGridPatternKind::ComboBox},   {0x20100, eGridPatternKind::ImageList},
      {0x3010500, eGridPatternKind::OtherControl}};
  for (const auto& [tag, kind] : cases) EXPECT_EQ(PatternKindOfTag(tag, true), kind) << std::hex << tag;
  // The same tag gave OtherControl above with true as the second argument, so the tag alone does
  // not settle the kind.
  EXPECT_EQ(PatternKindOfTag(0x3010500, false), eGridPatternKind::None);
  EXPECT_FALSE(HasEditor(eGridPatternKind::ImageList));
  EXPECT_FALSE(HasEditor(eGridPatternKind::OtherControl));
  EXPECT_TRUE(HasEditor(eGridPatternKind::Button));
}

// Column 1 starts as 0, 1, 2, 3. Moving row 3 to row 1 makes it 0, 3, 1, 2, and deleting row 0
// leaves 3, 1, 2. Writes to a column past the end or to row -1 are ignored, reads outside give an
// empty text, and adding a column keeps the existing texts.
TEST(GridCellsTest, RowsMoveAndGoWithTheirTextsAndOutsideCellsStayEmpty) {
  TGridCells cells;
  cells.SetColCount(2);
  cells.SetRowCount(4);
  for (int row = 0; row < 4; ++row) cells.Set(1, row, std::to_string(row));
  cells.MoveRow(3, 1);
  EXPECT_EQ(cells.Get(1, 0), "0");
  EXPECT_EQ(cells.Get(1, 1), "3");
  EXPECT_EQ(cells.Get(1, 2), "1");
  EXPECT_EQ(cells.Get(1, 3), "2");
  cells.DeleteRow(0);
  EXPECT_EQ(cells.RowCount(), 3);
  EXPECT_EQ(cells.Get(1, 0), "3");
  cells.Set(5, 0, "x");
  cells.Set(0, -1, "x");
  EXPECT_EQ(cells.Get(5, 0), "");
  EXPECT_EQ(cells.Get(0, 3), "");
  cells.SetColCount(3);
  EXPECT_EQ(cells.Get(1, 2), "2");
  EXPECT_EQ(cells.Get(2, 2), "");
}

// Four columns, four rows; the cells marked here cannot be entered.
class GridMovesTest : public testing::Test {
 protected:
  // The callback reads blocked through the fixture at each call, so the space sees later changes
  // to the set and must not outlive the fixture.
  TGridMoveSpace Space() {
    return TGridMoveSpace{4, 4, [this](int col, int row) { return !blocked.count({col, row}); }};
  }
  // Pairs are column, then row. This leaves columns 0 and 2 free in row 0, none in row 1, and
  // columns 0, 1 and 3 in rows 2 and 3.
  std::set<std::pair<int, int>> blocked{{1, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}};
};

// From column 0 in row 0 the move right passes blocked column 1 and lands on 2; from there only
// blocked column 3 remains, so there is no target. Up and down work alike within one column.
TEST_F(GridMovesTest, ArrowsSkipCellsThatCannotBeEnteredAndStopAtTheEdges) {
  const TGridMoveSpace space = Space();
  EXPECT_EQ(ColumnRight(space, 0, 0), 2);
  EXPECT_EQ(ColumnRight(space, 2, 0), std::nullopt);
  EXPECT_EQ(ColumnLeft(space, 3, 2), 1);
  EXPECT_EQ(ColumnLeft(space, 0, 2), std::nullopt);
  EXPECT_EQ(RowBelow(space, 0, 0), 2);
  EXPECT_EQ(RowBelow(space, 2, 0), std::nullopt);
  EXPECT_EQ(RowAbove(space, 0, 3), 2);
  EXPECT_EQ(RowAbove(space, 1, 2), std::nullopt);
}

// Tab from the last free cell of a row takes the first free cell of a later row, and Shift+Tab
// takes the last free cell of an earlier one: (0, 2) goes back to (2, 0). The grid's first and
// last free cells have no target beyond them.
TEST_F(GridMovesTest, TabGoesOnInTheFollowingRowsWithoutWrappingAndShiftTabBack) {
  const TGridMoveSpace space = Space();
  EXPECT_EQ(TabTarget(space, 2, 0), QPoint(0, 2)) << "row 1 has no cell to enter";
  EXPECT_EQ(TabTarget(space, 1, 2), QPoint(3, 2));
  EXPECT_EQ(TabTarget(space, 3, 3), std::nullopt);
  EXPECT_EQ(ShiftTabTarget(space, 0, 2), QPoint(2, 0));
  EXPECT_EQ(ShiftTabTarget(space, 3, 3), QPoint(1, 3));
  EXPECT_EQ(ShiftTabTarget(space, 0, 0), std::nullopt);
}

// Each row is tried from the given column to the right only. Starting at column 3, row 0 fails
// although its columns 0 and 2 are free, and the first hit is (3, 2). The bottom search goes
// through the rows upwards but still scans to the right, so column 2 gives (3, 3).
TEST_F(GridMovesTest, TheTopAndBottomActiveCellsScanFromTheGivenColumn) {
  const TGridMoveSpace space = Space();
  EXPECT_EQ(TopActiveCell(space, 0), QPoint(0, 0));
  EXPECT_EQ(TopActiveCell(space, 3), QPoint(3, 2));
  EXPECT_EQ(BottomActiveCell(space, 2), QPoint(3, 3));
  EXPECT_EQ(FirstAvailableColumn(space, 1), std::nullopt);
  blocked.clear();
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) blocked.insert({col, row});
  }
  EXPECT_EQ(TopActiveCell(Space(), 0), std::nullopt);
  EXPECT_EQ(BottomActiveCell(Space(), 0), std::nullopt);
}

// Only the first % of the label is replaced, so "2*6;% m2 a %" shows "2*6 m2 a %". An empty
// expression leaves the % standing, and a cell without a semicolon has an empty label.
TEST(GridCellTextTest, AnExpressionCellSplitsAtItsFirstSemicolonAndItsLabelTakesTheExpression) {
  struct Case {
    const char* cell;
    const char* expression;
    const char* label;
    const char* shownLabel;
  };
  const Case cases[] = {
      {"12;% m", "12", "% m", "12 m"},
      {"2*6;% m2 a %", "2*6", "% m2 a %", "2*6 m2 a %"},
      {";% m", "", "% m", "% m"},
      {"12", "12", "", ""},
      {"1;2;3", "1", "2;3", "2;3"},
  };
  for (const Case& c : cases) {
    const TExpressionCell cell = SplitExpressionCell(c.cell);
    EXPECT_EQ(cell.expression, c.expression) << c.cell;
    EXPECT_EQ(cell.label, c.label) << c.cell;
    EXPECT_EQ(ExpressionCellLabel(cell), c.shownLabel) << c.cell;
  }
  EXPECT_EQ(JoinExpressionCell("12", "12 m"), "12;12 m");
  EXPECT_EQ(ButtonCellImageIndex("7"), 7);
  // A text that is no number falls back to image 0.
  EXPECT_EQ(ButtonCellImageIndex("x"), 0);
}

// Right-aligned text starts at the box width less the text width less 4, but never below 3: 100 -
// 40 - 4 gives 56, 100 - 93 - 4 gives just 3, and a text of 94 or 120 is held at 3. Centred text
// gets the same margin of 3 as left-aligned text.
TEST(ControlsDrawingTest, AnEditsTextStartsByItsAlignmentAndTheRoomLeft) {
  struct Case {
    int box;
    int text;
    eAlignment alignment;
    int margin;
  };
  const Case cases[] = {
      {100, 40, almLeft, 3},  {100, 40, almRight, 56}, {100, 93, almRight, 3},
      {100, 94, almRight, 3}, {100, 92, almRight, 4}, {100, 40, almCenter, 3}, {100, 120, almRight, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditCellTextMargin(c.box, c.text, c.alignment), c.margin) << c.box << " " << c.text;
  }
}

// Across, the room left by caption and icon is halved: (80 - 30 - 16) / 2 gives 17. A caption of
// 100 would make that negative, so the offset stays at 2. The last case has room both ways, and
// neither offset is held at 2.
TEST(ControlsDrawingTest, AButtonsIconIsCentredOverCaptionAndIconButKeepsTwoPixelsIn) {
  const QRect rect(10, 20, 80, 24);
  EXPECT_EQ(ButtonCellIconPlace(rect, 30, 14, QSize(16, 16)), QPoint(10 + 17, 20 + 2));
  EXPECT_EQ(ButtonCellIconPlace(rect, 100, 14, QSize(16, 16)), QPoint(10 + 2, 20 + 2));
  EXPECT_EQ(ButtonCellIconPlace(QRect(0, 0, 40, 60), 10, 10, QSize(8, 8)), QPoint(11, 17));
}

}  // namespace
