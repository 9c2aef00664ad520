#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class QTreeWidgetItem;
class QWidget;
class TKXDataObject;
class TKXButton;
class TKXDoubleEdit;
class TKXLabel;
class TKXSelection;
class TKXStatusBar;
class TKXGrid;
class TKXTreeView;

// The pieces that both cost-indicator windows are made of.

// The catalogue object a tree node stands for: a choice's id, or the choice field a group
// carries; -1 for a group that stands for no object.
std::int32_t ThuNodeObject(const QTreeWidgetItem* node);

// The data object handed to the next form, passing the owner through, so that a form takes
// its data when its base is made.
QWidget* ThuWithFormData(TKXDataObject* data, QWidget* owner);

// The top of both windows: the object tree at the left, and right of it at x the catalogue
// choice ("ROCNIK"), the name ("NAZEV") and the JKSO ("JKSO") under the captions given; the
// controls take the names given, in that order.
struct ThuHead {
  TKXTreeView* tree;
  TKXSelection* catalogueChoice;
};
struct ThuHeadNames {
  const char* tree;
  const char* nameEdit;
  const char* jksoEdit;
  AnsiString nameCaption;
  AnsiString jksoCaption;
};
ThuHead MakeThuHead(QWidget* form, int x, const ThuHeadNames& names);

TKXLabel* ThuLabel(QWidget* parent, const char* name, const AnsiString& text, int x, int y, int width);
TKXDoubleEdit* ThuDoubleEdit(QWidget* parent, const char* name, const char* reference, int x, int y, int width);

// The grid of the 59 construction elements: name, share, "%", price, "Kč", over the vectors
// "OP" and "PC" of the form's record. The share and price cells are edited in place and change
// nothing else; the prices show whole or with two decimals. GetData refills it.
TKXGrid* MakeThuGrid(QWidget* parent, bool wholePrices);

// The foot of both windows at x, y: "Přidat nemovitost do seznamu porovnatelných nemovitostí",
// "Uzavřít databázi" and below them the status bar.
struct ThuFoot {
  TKXButton* comparison;
  TKXButton* close;
  TKXStatusBar* status;
};
ThuFoot MakeThuFoot(QWidget* form, int x, int y);

// A status bar of three panels.
TKXStatusBar* MakeThuStatusBar(QWidget* parent);
void SetThuStatus(TKXStatusBar* bar, int panel, const AnsiString& text);
