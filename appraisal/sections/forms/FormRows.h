#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;
class TKXButton;
class TKXCheckBox;
class TKXGroupBox;
class TKXIntEdit;
class TKXLabel;
class TKXRichText;
class TKXSelection;
class TKXStringEdit;

// Builds a section frame as a column of groups, each a column of rows: a caption on the left
// and its controls to the right. Rows and groups are plain widgets, so a rule hides one by
// hiding its widget and StackRows closes the gap. Controls are named as the frame names them,
// so tests and pictures find them.
class TFormRows {
 public:
  TFormRows(int captionWidth, int width) : captionWidth_(captionWidth), width_(width) {}

  // A new group on the parent; the rows that follow go into it.
  QWidget* Group(QWidget* parent, const char* name);
  // A new row of the current group; with a caption, its label on the left.
  QWidget* Row(const char* name, AnsiText caption = nullptr);
  TKXLabel* Heading(const char* name, AnsiText caption);
  TKXStringEdit* Text(const char* name, const char* reference, AnsiText caption, int width = 0);
  TKXIntEdit* Int(const char* name, const char* reference, AnsiText caption, int width = 70);
  TKXSelection* Choice(const char* name, const char* reference, AnsiText caption, int width = 0);
  TKXCheckBox* Check(const char* name, const char* reference, AnsiText caption);
  // Check boxes on the bits of one integer item, two in a line.
  std::vector<TKXCheckBox*> Bits(const char* name, const char* reference, AnsiText caption,
                                 std::initializer_list<const char*> captions);
  // A radio group over the item with a button for each (value, caption).
  TKXGroupBox* Radio(const char* name, const char* reference, AnsiText caption,
                     std::initializer_list<std::pair<int, const char*>> buttons, int columns = 2);
  // Controls right of the last control of the current row, which keeps its width.
  TKXButton* ButtonBeside(const char* name, AnsiText caption, int width = 24);
  TKXCheckBox* CheckBeside(const char* name, const char* reference, AnsiText caption, int width = 60);
  // A row of the whole width: a bold caption ("<name>Caption"), an optional note below it, and
  // below them a rich text of the given height bound to the item.
  TKXRichText* RichText(const char* name, const char* reference, AnsiText caption, AnsiText note, int height);

  QWidget* CurrentRow() const { return row_; }
  QWidget* CurrentGroup() const { return group_; }
  int CaptionWidth() const { return captionWidth_; }
  int Width() const { return width_; }

 private:
  template <typename Control>
  Control* Place(Control* control, const char* name, int width, int height = 0);

  int captionWidth_;
  int width_;
  QWidget* group_ = nullptr;
  QWidget* row_ = nullptr;
  QWidget* last_ = nullptr;
  // The top of the controls in the current row: below a caption that took its own line.
  int top_ = 0;
};

// Whether a rule hid the widget (a widget whose window is not shown yet does not count).
bool IsHiddenByRule(const QWidget* widget);

// Moves the visible children of the container below one another in their order and fits the
// container's height to them; returns that height.
int StackRows(QWidget* container, int gap = 2);
