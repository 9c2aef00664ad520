#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

namespace sheettest {

// The room a cell of the line in view has for its text, as the sheet draws it: the cell is one
// pixel in on either side; an edit's box keeps its text up to four pixels off its edges, a
// choice's box three pixels on the left and its arrow on the right.
inline int CellTextRoom(const TGridColumn& column) {
  const int cell = column.GetWidth() - 2;
  if (column.GetColumnType() == gctSelection) return cell - 3 - 20;
  return cell - 8;
}

// The room the editor of the line being typed has for its text: a line edit within its
// border and text margins keeps two pixels off either side and one for the cursor; a choice
// draws its text three pixels into its frame, left of its arrow button.
inline int EditorTextRoom(const TKXWinControl& editor) {
  if (const auto* line = editor.findChild<QLineEdit*>()) {
    const QMargins margins = line->textMargins();
    return line->width() - margins.left() - margins.right() - 2 * 2 - 1;
  }
  const QRect client = editor.contentsRect();
  return client.width() - 3 - (client.height() + 1);
}

// The text of the cell is whole in its cell's font, and, with the cell's line being typed, in
// its editor's.
inline void ExpectShownWhole(TKXSheet& sheet, int col, int row, const QString& text) {
  SCOPED_TRACE(text.toStdString());
  TGridColumn& column = *sheet.Columns[col];
  EXPECT_LE(QFontMetrics(sheet.font()).horizontalAdvance(text), CellTextRoom(column)) << "in the cell";
  ASSERT_TRUE(sheet.SelectCell(col, row));
  ASSERT_NE(column.EditControl, nullptr);
  const TKXWinControl& editor = *column.EditControl;
  EXPECT_EQ(editor.width(), column.GetWidth() - 2);
  EXPECT_LE(QFontMetrics(editor.font()).horizontalAdvance(text), EditorTextRoom(editor)) << "in its editor";
}

}  // namespace sheettest
