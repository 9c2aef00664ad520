#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <initializer_list>

class TKXImage;
class QWidget;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// Places the controls of an option page one row under another: a caption on the left and
// its control in a column to the right, check boxes over the whole width, section headings
// in bold. Every control is named as the page names it, so tests and pictures find it.
class TPageLayout {
 public:
  TPageLayout(QWidget* parent, int captionWidth, int width);

  // Continues on another container (a panel of the page), from its top.
  void StartOn(QWidget* parent, int top = 6);

  TKXLabel* Section(AnsiText caption);
  TKXLabel* Caption(const char* name, AnsiText caption);
  TKXCheckBox* Check(const char* name, const char* reference, AnsiText caption);
  TKXStringEdit* Text(const char* name, const char* reference, AnsiText caption, int width = 0);
  // A picture panel under its caption's row, of the height, or higher where its whole column of
  // buttons needs it.
  TKXImage* Picture(const char* name, const char* reference, AnsiText caption, int width, int height);
  TKXIntEdit* Int(const char* name, const char* reference, AnsiText caption, int width = 70);
  TKXDoubleEdit* Double(const char* name, const char* reference, AnsiText caption, int decimals, int width = 90);
  TKXSelection* Choice(const char* name, const char* reference, AnsiText caption, const SelItem* items,
                       int width = 0);
  // A button right of the last row's control.
  TKXButton* ButtonBeside(const char* name, AnsiText caption, int width = 110);
  // A text right of the last row's control.
  TKXLabel* Suffix(const char* name, AnsiText text);
  // A panel of the page's width that the following rows go on.
  TKXPanel* Panel(QWidget* parent, const char* name, int top);

  // The panel the rows went on ends below its last row.
  void FitPanel(QWidget* panel);
  int Y() const { return y_; }
  void Skip(int pixels) { y_ += pixels; }
  // The caption of the last row (null for a check box or a section).
  TKXLabel* LastCaption() const { return lastCaption_; }
  QWidget* LastControl() const { return lastControl_; }

 private:
  template <typename Control>
  Control* Row(Control* control, const char* name, AnsiText caption, int width);

  QWidget* parent_;
  int captionWidth_;
  int width_;
  int y_ = 8;
  TKXLabel* lastCaption_ = nullptr;
  QWidget* lastControl_ = nullptr;
};

// Moves the visible widgets under one another from the top, in the order given; returns the
// bottom of the last one.
int StackVisible(std::initializer_list<QWidget*> widgets, int top, int gap = 4);
// Shows or hides the widgets together.
void ShowAll(std::initializer_list<QWidget*> widgets, bool visible);
