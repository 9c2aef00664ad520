#pragma once

#include "framework/controls/choices/KXSelection.h"
#include "platform/rtl/text/AnsiText.h"
#include "framework/controls/edits/KXNumberText.h"

#include <cstdint>

class QWidget;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;

// The rows of the cost-method frame's classification tabs: panels one row high or more, a
// caption column and the bound controls right of it.
namespace vecnarows {

inline constexpr int kRow = 28;
inline constexpr int kLeft = 8;
inline constexpr int kCaption = 210;
inline constexpr int kField = kLeft + kCaption;
inline constexpr int kPanelWidth = 690;
inline constexpr int kChoiceWidth = 400;

TKXPanel* MakePanel(QWidget* parent, const char* name, int rows);
// The caption of row `row` of a panel.
TKXLabel* Caption(QWidget* parent, AnsiText text, int row, int left = kLeft, int width = kCaption - 4);
TKXSelection* Choice(QWidget* parent, const char* name, const char* reference, TKXSelection::eSelectionIntType type,
                     int row, int left = kField, int width = kChoiceWidth);
TKXDoubleEdit* DoubleEdit(QWidget* parent, const char* name, const char* reference, int row, int decimals,
                          int left = kField, int width = 110);
TKXIntEdit* IntEdit(QWidget* parent, const char* name, const char* reference, eIntType type, int row,
                    int left = kField, int width = 70);
TKXCheckBox* Check(QWidget* parent, const char* name, const char* reference, AnsiText text, int row, int left,
                   int width);
TKXButton* Button(QWidget* parent, const char* name, AnsiText caption, int row, int left, int width);
// A unit after an edit of the row.
TKXLabel* UnitText(QWidget* parent, AnsiText text, int row, int left, int width = 200);

// Marks a control made outside these helpers as standing in the row, at its present place.
void InRow(QWidget* control, int row);
// Closes the gaps of the panel's rows whose controls are all hidden, and fits its height.
void CompactRows(QWidget* panel);

}  // namespace vecnarows
