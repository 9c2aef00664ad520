/*
 * Builds the room sheet and the small controls around it, and keeps no state of its own: each
 * function works on the widgets it is given or returns a new one owned by its Qt parent.
 * MakeRoomSheet adds the columns in the order of the Column enum, and the other functions find
 * them by that enum. A column that is added or moved must therefore change in both places.
 */
#include "appraisal/methods/cost/forms/RoomSheet.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace roomsheet {
namespace {

void TwoDecimals(TGridColumn& column, bool fixed) {
  column.DblDecimalPlaces = 2;
  column.DblDecimalPlacesFixed = fixed;
  column.AllowedNaN = true;
  column.SetContentAlignment(taRightJustify);
}

}  // namespace

TKXSheet* MakeRoomSheet(QWidget* parent, int typeWidth, double countedMaximum) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName("JednotkySheet");
  sheet->Reference = "Jednotky";
  sheet->ExtraLineText = "Poklepáním přidáte další plochu ..."_cp;
  sheetcolumns::AddColumn(*sheet, "Typ_vymery_ex", "Typ plochy", gctSelection, typeWidth);
  sheetcolumns::AddColumn(*sheet, "Nazev", "Název"_cp, gctEdit, 150);
  // This column is bound to no field; it is colNameButton, the place where PopUpNameMenu opens the
  // menu.
  sheetcolumns::AddColumn(*sheet, "", "", gctButton, 25)->StaticText = "...";
  sheetcolumns::AddColumn(*sheet, "Plocha", "Plocha [m2]", gctExpression, 120);
  // Two neighbouring columns are bound to "Plocha": the one before takes the expression and this
  // one shows its result. The separate Name tells them apart.
  TGridColumn* value = sheetcolumns::AddColumn(*sheet, "Plocha", "=", gctExprResult, 70);
  value->Name = "PlochaValue";
  value->StaticText = "= %";
  TwoDecimals(*value, false);
  TwoDecimals(*sheetcolumns::AddColumn(*sheet, "Plocha Pod", "Pod 1,3 m", gctEdit, 70), false);
  TGridColumn* coefficient = sheetcolumns::AddColumn(*sheet, "Koeficient", "Koeficient", gctEdit, 70);
  TwoDecimals(*coefficient, false);
  coefficient->SetMaxValue(1);
  TGridColumn* counted = sheetcolumns::AddColumn(*sheet, "Prepoctena_plocha", "Započit. plocha  [m2]"_cp, gctStatic, 150);
  TwoDecimals(*counted, true);
  counted->SetMaxValue(countedMaximum);
  return sheet;
}

void ReloadTypeTexts(TKXSheet& sheet) {
  // Lines and cells are fetched only after the sheet is recreated, and either may be null.
  sheet.RecreateSheet();
  // A cell keeps its text while its value stays; the table behind the text has changed.
  for (int row = 0; row < sheet.GetLineCnt(); ++row) {
    TGridLine* line = sheet.GetLine(row);
    if (TGridCell* cell = line ? line->Cell(colType) : nullptr) cell->InvalidateCache();
    sheet.ClearAndRepaintCell(colType, row);
  }
}

// Clearing first keeps a refill from piling up entries. Each action holds its own copy of the
// callback but only the pointer to the name, so the strings must live as long as the menu entries;
// the span itself is needed just for this call.
void FillNameMenu(TKXPopupMenu& menu, std::span<const char* const> names, std::function<void(const char*)> chosen) {
  menu.clear();
  for (const char* name : names) {
    auto* item = new TKXMenuItem(AnsiToQString(name), &menu);
    QObject::connect(item, &QAction::triggered, &menu, [chosen, name] { chosen(name); });
    menu.addAction(item);
  }
}

// The left edge comes from the column and not from the cell, since the cell's rectangle can be
// empty. In that case the menu opens at the top of the lines.
void PopUpNameMenu(TKXPopupMenu& menu, TKXSheet& sheet, int row) {
  const QRect cell = sheet.CellRect(colNameButton, row);
  const QPoint local(sheet.Columns[colNameButton]->GetLeft(), cell.isEmpty() ? sheet.LinesTop() : cell.top());
  menu.popup(sheet.mapToGlobal(local));
}

TKXLabel* Caption(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top, width, kCaptionHeight);
  return label;
}

// The edit is disabled because it shows a total and is not meant for typing.
TKXDoubleEdit* TotalEdit(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setEnabled(false);
  edit->setGeometry(left, top, 90, kEditHeight);
  return edit;
}

}  // namespace roomsheet
