#include "EditingCommands.h"

#include "IEditingCommandHost.h"

#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTextCursor>
#include <QTextTable>

#include <QList>
#include <QTextLength>
#include <QTextTableFormat>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// The table at the caret of the attached editor, with the caret's cursor; null outside one.
QTextTable* TableAtCaret(TKXRichText* richText, QTextCursor& cursor) {
  if (!richText) return nullptr;
  cursor = richText->Internal()->textCursor();
  return cursor.currentTable();
}

void ChangeTable(TKXRichText* richText, const std::function<void(QTextTable&, QTextCursor&)>& change) {
  QTextCursor cursor;
  QTextTable* table = TableAtCaret(richText, cursor);
  if (!table || !table->cellAt(cursor).isValid()) return;
  // Whatever the command changes in the table is one step that "Zpět" takes back whole.
  QTextCursor step(cursor);
  step.beginEditBlock();
  change(*table, cursor);
  step.endEditBlock();
  if (richText->GetMStatus() != stEdited) richText->SetEdited();
}

// After a row or column went, the caret stays in the cell that took its place.
void KeepCaretInTable(TKXRichText& richText, QTextTable& table, int row, int column) {
  const QTextTableCell cell = table.cellAt(std::min(row, table.rows() - 1), std::min(column, table.columns() - 1));
  richText.Internal()->setTextCursor(cell.firstCursorPosition());
}

void SelectCells(TKXRichText* richText, bool row) {
  QTextCursor cursor;
  QTextTable* table = TableAtCaret(richText, cursor);
  if (!table) return;
  const QTextTableCell cell = table->cellAt(cursor);
  const QTextTableCell first = row ? table->cellAt(cell.row(), 0) : table->cellAt(0, cell.column());
  const QTextTableCell last =
      row ? table->cellAt(cell.row(), table->columns() - 1) : table->cellAt(table->rows() - 1, cell.column());
  QTextCursor selection = first.firstCursorPosition();
  selection.setPosition(last.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  richText->Internal()->setTextCursor(selection);
}

// A table whose columns have widths of one kind keeps the width they add up to when a column
// comes in: the columns share it equally, as a table made by the table dialog does, and the
// table stays within the text. Columns the layout sizes by itself need nothing.
void ShareTableWidthAmongColumns(QTextTable& table, const QList<QTextLength>& before) {
  if (before.isEmpty()) return;
  const QTextLength::Type type = before.front().type();
  if (type == QTextLength::VariableLength) return;
  for (const QTextLength& width : before)
    if (width.type() != type) return;
  const double total = std::accumulate(before.begin(), before.end(), 0.0,
                                       [](double sum, const QTextLength& width) { return sum + width.rawValue(); });
  const int columns = table.columns();
  QTextTableFormat format = table.format();
  format.setColumnWidthConstraints(QList<QTextLength>(columns, QTextLength(type, total / columns)));
  table.setFormat(format);
}

}  // namespace

void TEditingCommands::TableSplitCellsClick() {
  bool merged = true;
  ChangeTable(host_.EditedRichText(), [&merged](QTextTable& table, QTextCursor& cursor) {
    const QTextTableCell cell = table.cellAt(cursor);
    merged = cell.rowSpan() > 1 || cell.columnSpan() > 1;
    if (merged) table.splitCell(cell.row(), cell.column(), 1, 1);
  });
  if (!merged)
    host_.TxrApplication()->MessageBoxA("Buňku nelze rozdělit, protože nevznikla spojením více buněk. Rozdělit lze jen buňky "
                            "spojené příkazem Spojit buňky."_cp,
                            "Informace", MB_ICONINFORMATION);
}

void TEditingCommands::TableCombineCellsClick() {
  ChangeTable(host_.EditedRichText(), [](QTextTable& table, QTextCursor& cursor) { table.mergeCells(cursor); });
}

void TEditingCommands::TableInsertRowClick() {
  ChangeTable(host_.EditedRichText(),
              [](QTextTable& table, QTextCursor& cursor) { table.insertRows(table.cellAt(cursor).row() + 1, 1); });
}

void TEditingCommands::TableSelectRowClick() { SelectCells(host_.EditedRichText(), true); }

void TEditingCommands::TableDeleteRowClick() {
  TKXRichText* richText = host_.EditedRichText();
  ChangeTable(richText, [richText](QTextTable& table, QTextCursor& cursor) {
    // A cell is a handle into the table: its place is taken before the row goes.
    const int row = table.cellAt(cursor).row();
    const int column = table.cellAt(cursor).column();
    const bool last = table.rows() == 1;
    table.removeRows(row, 1);
    if (!last) KeepCaretInTable(*richText, table, row, column);
  });
}

void TEditingCommands::TableInsertColumnClick() {
  ChangeTable(host_.EditedRichText(), [](QTextTable& table, QTextCursor& cursor) {
    const QList<QTextLength> before = table.format().columnWidthConstraints();
    table.insertColumns(table.cellAt(cursor).column() + 1, 1);
    ShareTableWidthAmongColumns(table, before);
  });
}

void TEditingCommands::TableSelectColumnClick() { SelectCells(host_.EditedRichText(), false); }

void TEditingCommands::TableDeleteColumnClick() {
  TKXRichText* richText = host_.EditedRichText();
  ChangeTable(richText, [richText](QTextTable& table, QTextCursor& cursor) {
    const int row = table.cellAt(cursor).row();
    const int column = table.cellAt(cursor).column();
    const bool last = table.columns() == 1;
    table.removeColumns(column, 1);
    if (!last) KeepCaretInTable(*richText, table, row, column);
  });
}
