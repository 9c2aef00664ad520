#pragma once

#include "platform/rtl/text/AnsiText.h"

class QWidget;
class TKXButton;
class TKXCheckBox;
class TKXLabel;
class TKXSelection;
class TKXStringEdit;

// The controls of the title deeds' item dialogs, each made at its place with the name the
// dialog gives it and, where it edits an item, bound to that item.
TKXLabel* DialogLabelAt(QWidget* parent, const char* name, AnsiText text, int left, int top, int width);
TKXStringEdit* DialogEditAt(QWidget* parent, const char* name, const char* reference, int left, int top, int width);
// A choice over a DWord item.
TKXSelection* DialogSelectionAt(QWidget* parent, const char* name, const char* reference, int left, int top,
                                int width);
// A check box with its text on the right.
TKXCheckBox* DialogCheckAt(QWidget* parent, const char* name, const char* reference, AnsiText text, int left,
                           int top, int width);
TKXButton* DialogButtonAt(QWidget* parent, const char* name, AnsiText caption, int left, int top, int width);
