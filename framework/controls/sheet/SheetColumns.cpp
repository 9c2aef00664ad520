#include "framework/controls/sheet/SheetColumns.h"

#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetCellValue.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

// What a cell and its editor take from the column's width besides the text. A cell is drawn
// one pixel in on either side, within a sunken box whose text keeps up to four pixels off its
// edges; a choice also gives its arrow the box's height. The editor is as wide as the cell; an
// edit has its border, text margins and the line edit's own margins (as the dialogs size their
// edits), a choice its sunken frame, text inset and arrow button.
struct TextRoom {
  int cell;
  int editor;
};

TextRoom RoomAround(TGridColumnType kind) {
  if (kind == gctSelection) return {25, 28};
  return {10, 14};
}

// The edits and choices draw in their parent's font at ten points.
QFont EditorFont(const QFont& sheetFont) {
  QFont font = sheetFont;
  font.setPointSize(10);
  return font;
}

}  // namespace

namespace sheetcolumns {

TGridColumn* AddColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type, int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

TGridColumn* AddButtonColumn(TKXSheet& sheet, int width) {
  TGridColumn* column = AddColumn(sheet, "", "", gctButton, width);
  column->StaticText = "...";
  return column;
}

TGridColumn* Decimals(TGridColumn* column, int decimals) {
  column->DblDecimalPlaces = decimals;
  column->DblDecimalPlacesFixed = true;
  column->AllowedNaN = true;
  column->SetContentAlignment(taRightJustify);
  return column;
}

TGridColumn* ReadOnly(TGridColumn* column) {
  column->Enabled = false;
  return column;
}

int WidthToShow(const TKXSheet& sheet, TGridColumnType kind, const QString& text) {
  const TextRoom room = RoomAround(kind);
  const int inCell = QFontMetrics(sheet.font()).horizontalAdvance(text) + room.cell;
  const int inEditor = QFontMetrics(EditorFont(sheet.font())).horizontalAdvance(text) + room.editor;
  return std::max(inCell, inEditor);
}

TGridColumn* FitTexts(const TKXSheet& sheet, TGridColumn* column, const QStringList& texts) {
  int width = column->GetWidth();
  for (const QString& text : texts) width = std::max(width, WidthToShow(sheet, column->GetColumnType(), text));
  if (width != column->GetWidth()) column->SetWidth(width);
  return column;
}

TGridColumn* FitChoices(const TKXSheet& sheet, TGridColumn* column, const SelItem* choices) {
  QStringList texts;
  for (const SelItem* item = choices; item->id != kSelItemEnd; ++item) texts << AnsiToQString(CellChoiceText(*item));
  return FitTexts(sheet, column, texts);
}

TGridColumn* FitNumber(const TKXSheet& sheet, TGridColumn* column, double widest) {
  const AnsiString text = SheetDoubleText(widest, column->DblDecimalPlaces, column->UseNrSeparator);
  return FitTexts(sheet, column, {AnsiToQString(text)});
}

}  // namespace sheetcolumns
