#pragma once

#include "platform/rtl/text/AnsiText.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;
class TKXButton;
class TKXCheckBox;
class TKXGroupBox;
class TKXLabel;
class TKXRichText;

// Builds a block of the risks frame as a column of rows: a risk's check box or question with
// its law button and help image at the right edge, details indented below it. Every control
// sits in a row widget of its own, so a rule hides a row and StackRows closes the gap.
class TRisksRows {
 public:
  // The width of the rows; law buttons and help images stand at its right end.
  static constexpr int kWidth = 930;
  static constexpr int kIndent = 24;

  explicit TRisksRows(QWidget* block) : block_(block) {}

  QWidget* Row(const char* name, int height = 0);
  TKXLabel* Heading(const char* name, AnsiText caption, bool bold = true);
  // A label at the left of the current row, the width given.
  TKXLabel* Label(const char* name, AnsiText caption, int left, int width);
  TKXCheckBox* Check(const char* name, const char* reference, AnsiText caption, int bit = 1, int left = 0);
  // The detail boxes of a risk, indented, three in a line; each (bit, caption).
  std::vector<TKXCheckBox*> Details(const char* name, const char* reference,
                                    std::initializer_list<std::pair<int, const char*>> boxes);
  // A radio group over the item with a button for each (value, caption), in columns, right of
  // a caption as wide as captionWidth (none when null).
  TKXGroupBox* Radio(const char* name, const char* reference, std::initializer_list<std::pair<int, const char*>> buttons,
                     int columns = 1, AnsiText caption = nullptr, int captionWidth = 0);
  TKXButton* Law(const char* name);
  TKXButton* Help(const char* name);
  TKXRichText* Comment(const char* name, const char* reference, AnsiText caption, std::uint16_t context);

  QWidget* CurrentRow() const { return row_; }

 private:
  QWidget* block_;
  QWidget* row_ = nullptr;
};
