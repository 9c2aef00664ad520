#pragma once

#include "framework/controls/sheet/SheetTypes.h"

#include <QStringList>

class TGridColumn;
class TKXSheet;
struct SelItem;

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

// The width a column of that kind needs to show the text whole: in the sheet's font in its
// cells, and in the edits' font in the editor of the line being typed.
int WidthToShow(const TKXSheet& sheet, TGridColumnType kind, const QString& text);
// Widens the column until each of the texts shows whole; a column wide enough stays as it is.
// A width given in pixels of another platform's fonts may cut its own texts with this one's.
TGridColumn* FitTexts(const TKXSheet& sheet, TGridColumn* column, const QStringList& texts);
// Widens a choice column until each entry of the table, as its cells write it, shows whole.
TGridColumn* FitChoices(const TKXSheet& sheet, TGridColumn* column, const SelItem* choices);
// Widens a number column until its widest value, written as its cells write it, shows whole.
TGridColumn* FitNumber(const TKXSheet& sheet, TGridColumn* column, double widest);

}  // namespace sheetcolumns
