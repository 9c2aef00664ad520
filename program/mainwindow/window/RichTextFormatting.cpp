/*
 * Applies zoom, colours and cell borders to a rich-text control. Apart from zoom, which the
 * control handles itself, the changes are merged into the inner QTextEdit's document through text
 * cursors, so formatting that is not mentioned stays as it was. EditorFormattingOf is the way in:
 * it finds or makes the adapter for an attached editor.
 */
#include "RichTextFormatting.h"

#include "MainWindowEditor.h"

#include "program/mainwindow/dialogs/ColourPicker.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>

namespace {

// Merges the character format into the selection, or without one into the text typed next.
void MergeCharFormat(QTextEdit& editor, const QTextCharFormat& format) {
  // textCursor() returns a copy. Merging through it changes selected text in the document, but
  // without a selection it would not affect what is typed next, so that case goes through the
  // editor.
  QTextCursor cursor = editor.textCursor();
  if (cursor.hasSelection())
    cursor.mergeCharFormat(format);
  else
    editor.mergeCurrentCharFormat(format);
}

QTextFrameFormat::BorderStyle BorderStyleOf(std::uint8_t argument) {
  return argument == 1 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None;
}

// The cell's left, top, right and bottom lines by the arguments; the fifth argument stands for
// the lines between the chosen cells.
void SetCellLines(QTextTableCell& cell, const std::array<std::uint8_t, 4>& sides) {
  // Starts from the cell's present format, because a side with argument 0 is skipped and must keep
  // its line. With sides {1, 0, 2, 0} the left line becomes solid and 1 wide, the right one is
  // removed, and top and bottom stay.
  QTextTableCellFormat format = cell.format().toTableCellFormat();
  using Setter = void (QTextTableCellFormat::*)(QTextFrameFormat::BorderStyle);
  using Width = void (QTextTableCellFormat::*)(qreal);
  // Both tables must keep the order left, top, right, bottom, since the same index picks the
  // argument, the style and the width.
  static constexpr Setter kStyles[] = {&QTextTableCellFormat::setLeftBorderStyle, &QTextTableCellFormat::setTopBorderStyle,
                                       &QTextTableCellFormat::setRightBorderStyle,
                                       &QTextTableCellFormat::setBottomBorderStyle};
  static constexpr Width kWidths[] = {&QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setTopBorder,
                                      &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setBottomBorder};
  for (std::size_t side = 0; side < 4; ++side) {
    if (sides[side] == 0) continue;
    (format.*kStyles[side])(BorderStyleOf(sides[side]));
    (format.*kWidths[side])(sides[side] == 1 ? 1 : 0);
  }
  cell.setFormat(format);
}

}  // namespace

TRichTextFormatting::TRichTextFormatting(TKXRichText* richText) : QObject(richText), richText_(richText) {
  setObjectName("TRichTextFormatting");
}

void TRichTextFormatting::SetZoom(int percent) { richText_->SetZooming(percent); }

void TRichTextFormatting::SetTextColour(int number) {
  QTextCharFormat format;
  format.setForeground(TToolWin::SwatchColour(number));
  MergeCharFormat(*richText_->Internal(), format);
}

void TRichTextFormatting::SetHighlightColour(int number) {
  QTextCharFormat format;
  format.setBackground(TToolWin::SwatchColour(number));
  MergeCharFormat(*richText_->Internal(), format);
}

void TRichTextFormatting::SetParagraphColour(int number) {
  QTextBlockFormat format;
  format.setBackground(TToolWin::SwatchColour(number));
  // Acts on the paragraph with the caret, or on every paragraph that the selection touches.
  richText_->Internal()->textCursor().mergeBlockFormat(format);
}

void TRichTextFormatting::SetCellBorders(const CellBorderArguments& arguments) {
  const QTextCursor cursor = richText_->Internal()->textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) return;
  int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
  cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
  // Without a selection of cells Qt reports no positive counts, so the cell with the caret is
  // treated as a block of one by one.
  if (rows <= 0 || columns <= 0) {
    const QTextTableCell current = table->cellAt(cursor);
    firstRow = current.row();
    firstColumn = current.column();
    rows = columns = 1;
  }
  const std::uint8_t between = arguments[4];
  for (int row = firstRow; row < firstRow + rows; ++row)
    for (int column = firstColumn; column < firstColumn + columns; ++column) {
      QTextTableCell cell = table->cellAt(row, column);
      const bool firstInRow = column == firstColumn, lastInRow = column == firstColumn + columns - 1;
      const bool firstInColumn = row == firstRow, lastInColumn = row == firstRow + rows - 1;
      // A side on the edge of the block takes its own argument, an inner side takes the fifth. For
      // rows 3 to 4, columns 1 to 2 and arguments {1, 1, 1, 1, 2}, cell (3, 1) gets left 1, top 1,
      // right 2, bottom 2. In a single cell all sides are edges and the fifth goes unused.
      SetCellLines(cell, {firstInRow ? arguments[0] : between, firstInColumn ? arguments[1] : between,
                          lastInRow ? arguments[2] : between, lastInColumn ? arguments[3] : between});
    }
}

TEditorFormatting* EditorFormattingOf(TMainWindowEditor* editor) {
  if (!editor) return nullptr;
  // A cross-cast between two separate interfaces: it succeeds only when the editor object
  // implements both.
  if (auto* own = dynamic_cast<TEditorFormatting*>(editor)) return own;
  auto* richText = qobject_cast<TKXRichText*>(editor->EditorWidget());
  if (!richText) return nullptr;
  // The adapter's constructor makes it a direct child of the control, which is how later calls
  // find the same one here.
  if (auto* made = richText->findChild<TRichTextFormatting*>(QString(), Qt::FindDirectChildrenOnly)) return made;
  return new TRichTextFormatting(richText);
}
