#include "framework/controls/sheet/SheetColumns.h"

#include "framework/controls/sheet/KXSheet.h"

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

}  // namespace sheetcolumns
