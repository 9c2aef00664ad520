#pragma once

#include "platform/rtl/text/AnsiText.h"

#include <initializer_list>

class QWidget;
class TKXCustomFrame;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// Panels of captioned rows for the cost method's energy and cost-assessment tabs: a caption
// column, then the control, then its unit; each new row goes below the last one.
class TVecnaTabRows {
 public:
  static constexpr int kRowHeight = 26;
  static constexpr int kMargin = 8;

  // A panel of the given name and width on the parent, with the caption column's width.
  TVecnaTabRows(QWidget* parent, const char* name, int width, int captionWidth);

  TKXPanel* Panel() const { return panel_; }
  int EditLeft() const { return kMargin + captionWidth_; }
  int Width() const { return width_; }

  // A new empty row of the given height; the following controls go into it.
  QWidget* Row(const char* name, int height = kRowHeight);
  QWidget* CurrentRow() const { return row_; }

  // A label in the current row.
  TKXLabel* Label(AnsiText text, int left, int width, bool bold = false);
  // The width a label needs for its text.
  static int TextWidth(const TKXLabel* label);

  // Rows of one captioned control; the unit, when given, follows the control.
  TKXSelection* Choice(const char* name, const char* reference, AnsiText caption, int width);
  TKXDoubleEdit* Number(const char* name, const char* reference, AnsiText caption, int decimals,
                        const char* unit, int width = 90);
  TKXIntEdit* Year(const char* name, const char* reference, AnsiText caption);
  TKXStringEdit* Text(const char* name, const char* reference, AnsiText caption, int width);
  // A check box with its text right of the box, at the given left edge of the current row.
  TKXCheckBox* Box(const char* name, const char* reference, AnsiText text, int left, int width);
  // A row whose caption stands where the controls' captions stand, and whose box follows it.
  TKXCheckBox* CaptionedBox(const char* name, const char* reference, AnsiText caption);

  // Fits the panel's height to its visible rows, stacked from the top.
  void Finish();

 private:
  QWidget* NewCaptionedRow(const char* name, AnsiText caption);

  TKXPanel* panel_;
  QWidget* row_ = nullptr;
  int width_;
  int captionWidth_;
};

// A tab made with its owner frame before that frame had its data takes the owner's data now
// and loads its controls as a frame loads them; false when it had its data.
bool TakeOwnerFrameData(TKXCustomFrame& frame);

// Stacks the visible panels of a frame from the top, without gaps, and returns their height.
int StackVecnaTabPanels(std::initializer_list<QWidget*> panels, int top = 0);
// Re-stacks the visible rows of a panel and fits its height.
void FitVecnaTabPanel(QWidget* panel);
