/*
 * Edits and selects the rows, columns and cells of the table at the caret of the edited rich text.
 * The changing commands pass a lambda to ChangeTable, which finds the table, runs the lambda and
 * sees that the editor is marked as edited. The two selecting commands go through SelectCells and
 * leave that mark alone. Outside a table the commands do nothing.
 */
#include "MMainWindow.h"

#include "editor/KXRichText.h"
#include "editor/KXRichTextInternal.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <functional>

namespace {

// The table at the caret of the attached editor, with the caret's cursor; null outside one.
QTextTable* TableAtCaret(TKXRichText* richText, QTextCursor& cursor) {
  if (!richText) return nullptr;
  // textCursor() returns a copy: moving it does not move the visible caret until it is handed back
  // with setTextCursor.
  cursor = richText->Internal()->textCursor();
  return cursor.currentTable();
}

void ChangeTable(TKXRichText* richText, const std::function<void(QTextTable&, QTextCursor&)>& change) {
  QTextCursor cursor;
  QTextTable* table = TableAtCaret(richText, cursor);
  if (!table || !table->cellAt(cursor).isValid()) return;
  change(*table, cursor);
  if (richText->GetMStatus() != stEdited) richText->SetEdited();
}

// After a row or column went, the caret stays in the cell that took its place.
void KeepCaretInTable(TKXRichText& richText, QTextTable& table, int row, int column) {
  // Deleting row 2 of a three-row table leaves rows 0 and 1, so min(2, 1) puts the caret in row 1.
  // Deleting row 0 keeps index 0, which is now the former row 1.
  const QTextTableCell cell = table.cellAt(std::min(row, table.rows() - 1), std::min(column, table.columns() - 1));
  richText.Internal()->setTextCursor(cell.firstCursorPosition());
}

void SelectCells(TKXRichText* richText, bool row) {
  QTextCursor cursor;
  QTextTable* table = TableAtCaret(richText, cursor);
  if (!table) return;
  const QTextTableCell cell = table->cellAt(cursor);
  // In a table of 3 rows and 4 columns with the caret at row 1, column 2, a row selection runs
  // from (1, 0) to (1, 3) and a column selection from (0, 2) to (2, 2).
  const QTextTableCell first = row ? table->cellAt(cell.row(), 0) : table->cellAt(0, cell.column());
  const QTextTableCell last =
      row ? table->cellAt(cell.row(), table->columns() - 1) : table->cellAt(table->rows() - 1, cell.column());
  QTextCursor selection = first.firstCursorPosition();
  // KeepAnchor holds the anchor at the start of the first cell while the position moves to the end
  // of the last, which makes the span a selection.
  selection.setPosition(last.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  richText->Internal()->setTextCursor(selection);
}

}  // namespace

void TFMainWindow::TableSplitCellsClick() {
  ChangeTable(EditedRichText(), [](QTextTable& table, QTextCursor& cursor) {
    const QTextTableCell cell = table.cellAt(cursor);
    // Qt can split only a cell that spans several rows or columns. Asking for 1 by 1 shrinks the
    // span to a single grid position and so undoes the merge.
    if (cell.rowSpan() > 1 || cell.columnSpan() > 1) table.splitCell(cell.row(), cell.column(), 1, 1);
  });
}

void TFMainWindow::TableCombineCellsClick() {
  // Merges the cells covered by the cursor's selection; with no cells selected, mergeCells changes
  // nothing.
  ChangeTable(EditedRichText(), [](QTextTable& table, QTextCursor& cursor) { table.mergeCells(cursor); });
}

void TFMainWindow::TableInsertRowClick() {
  // insertRows puts the new row before the given index, so row + 1 means below the caret: from row
  // 2 the new row becomes row 3.
  ChangeTable(EditedRichText(),
              [](QTextTable& table, QTextCursor& cursor) { table.insertRows(table.cellAt(cursor).row() + 1, 1); });
}

void TFMainWindow::TableSelectRowClick() { SelectCells(EditedRichText(), true); }

void TFMainWindow::TableDeleteRowClick() {
  TKXRichText* richText = EditedRichText();
  ChangeTable(richText, [richText](QTextTable& table, QTextCursor& cursor) {
    // A cell is a handle into the table: its place is taken before the row goes.
    const int row = table.cellAt(cursor).row();
    const int column = table.cellAt(cursor).column();
    // Removing the only row removes the whole table, after which it must not be touched. The case
    // is therefore noted beforehand and the caret step skipped.
    const bool last = table.rows() == 1;
    table.removeRows(row, 1);
    if (!last) KeepCaretInTable(*richText, table, row, column);
  });
}

void TFMainWindow::TableInsertColumnClick() {
  ChangeTable(EditedRichText(), [](QTextTable& table, QTextCursor& cursor) {
    table.insertColumns(table.cellAt(cursor).column() + 1, 1);
  });
}

void TFMainWindow::TableSelectColumnClick() { SelectCells(EditedRichText(), false); }

void TFMainWindow::TableDeleteColumnClick() {
  TKXRichText* richText = EditedRichText();
  ChangeTable(richText, [richText](QTextTable& table, QTextCursor& cursor) {
    const int row = table.cellAt(cursor).row();
    const int column = table.cellAt(cursor).column();
    // Removing the only column likewise takes the table with it, so the count is read before the
    // removal.
    const bool last = table.columns() == 1;
    table.removeColumns(column, 1);
    if (!last) KeepCaretInTable(*richText, table, row, column);
  });
}
