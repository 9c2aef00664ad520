#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class QTreeWidgetItem;
class QWidget;
class TKXDataObject;
class TKXDoubleEdit;
class TKXLabel;
class TKXStatusBar;
class TKXStringGrid;

// The pieces that both cost-indicator windows are made of.

// The catalogue object a tree node stands for: a choice's id, or the choice field a group
// carries; -1 for a group that stands for no object.
std::int32_t ThuNodeObject(const QTreeWidgetItem* node);

TKXLabel* ThuLabel(QWidget* parent, const char* name, const AnsiString& text, int x, int y, int width);
TKXDoubleEdit* ThuDoubleEdit(QWidget* parent, const char* name, const char* reference, int x, int y, int width);

// The grid of the 59 construction elements: name, share, "%", price, "Kč".
TKXStringGrid* MakeThuGrid(QWidget* parent);
void FillThuGrid(TKXStringGrid* grid, TKXDataObject* item, bool wholePrices);

// A status bar of three panels.
TKXStatusBar* MakeThuStatusBar(QWidget* parent);
void SetThuStatus(TKXStatusBar* bar, int panel, const AnsiString& text);
