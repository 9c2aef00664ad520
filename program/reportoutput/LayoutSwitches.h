#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/wp/text/WPLayoutMode.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The current editor as the status bar's switches see it, when it is a rich text.
class TLayoutSwitchEditor {
 public:
  virtual ~TLayoutSwitchEditor() = default;
  virtual void SetLayoutMode(TWPLayoutMode mode) = 0;
  // 0 shows the fields' names, 1 their merged values.
  virtual int FieldViewMode() const = 0;
  virtual void SetFieldViewMode(int mode) = 0;
};

// The status-bar panels that carry the switches, known by their texts.
inline constexpr const char* kPageLayoutPanel = "PageLayout";
inline constexpr const char* kDisplayFieldsPanel = "DisplayFieds";

// A bitmap of the program's resources and where it goes, in status-bar coordinates.
struct TPanelBitmap {
  const char* Resource;
  int X;
  int Y;
  // The same resource by name: equal literals need not share one address.
  bool operator==(const TPanelBitmap& other) const {
    return std::string_view(Resource) == other.Resource && X == other.X && Y == other.Y;
  }
};

// What a switch panel shows: the three page layouts with the option "Program"."Format
// stranky" pressed and, on the field panel of a rich-text editor, its field view. Nothing
// without a current editor (editorActive off) or on other panels.
std::vector<TPanelBitmap> DrawLayoutPanel(const AnsiString& panel, bool editorActive, const TLayoutSwitchEditor* richText,
                                          int panelWidth);

// A left click at x (status-bar coordinates) on a switch panel: sets the page layout of the
// rich-text editor and the option, or toggles its field view; clicks between the icons change
// nothing. Answers whether the status bar is to be repainted (on a switch panel of a
// rich-text editor).
bool ClickLayoutPanel(const AnsiString& panel, TLayoutSwitchEditor* richText, int x);
