#pragma once

#include "framework/controls/sheet/SheetTypes.h"

class TGridColumn;
class TKXSheet;

// Sheet columns made in code, the way a frame's table of columns lists them.
namespace sheetcolumns {

// A column bound to the item, with its caption and width.
TGridColumn* AddColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type, int width);
// A button column showing "...".
TGridColumn* AddButtonColumn(TKXSheet& sheet, int width = 22);
// Right-aligned numbers with the given decimals; empty values allowed.
TGridColumn* Decimals(TGridColumn* column, int decimals);
// A column the user may not edit.
TGridColumn* ReadOnly(TGridColumn* column);

}  // namespace sheetcolumns
