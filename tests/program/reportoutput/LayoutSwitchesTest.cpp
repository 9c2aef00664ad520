/*
 * Checks how a click at a horizontal position on a named panel picks a page layout or flips the
 * field view, and which bitmaps the panel draws. ClickLayoutPanel passes the choice to the editor
 * and stores a layout choice in the "Format stranky" option, while drawing depends on that option
 * and the editor's field view. A recording editor stands in for the real one, and each test sets
 * the option before relying on it.
 */
#include "program/reportoutput/LayoutSwitches.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

#include <gtest/gtest.h>

namespace {

class RecordingEditor : public TLayoutSwitchEditor {
 public:
  void SetLayoutMode(TWPLayoutMode mode) override { layout = mode; }
  int FieldViewMode() const override { return fieldView; }
  void SetFieldViewMode(int mode) override { fieldView = mode; }
  int layout = -1;
  int fieldView = 0;
};

std::uint8_t& FormatStranky() { return OptionGroup(ogProgram)->GetByte("Format stranky"); }

TEST(LayoutSwitches, ClicksSetTheLayoutOrToggleTheFieldView) {
  struct Case {
    const char* panel;
    int x;
    int layout;     // -1 unchanged
    int format;     // the option afterwards
    int fieldView;  // after starting from 0
  };
  const Case cases[] = {
      {"PageLayout", 3, wplayNormal, 0, 0},     {"PageLayout", 18, wplayNormal, 0, 0},
      {"PageLayout", 19, -1, 1, 0},             {"PageLayout", 20, wplayPageGap, 1, 0},
      {"DisplayFieds", 35, wplayPageGap, 1, 0}, {"DisplayFieds", 36, -1, 1, 0},
      {"DisplayFieds", 37, wplayFullLayout, 2, 0}, {"PageLayout", 52, wplayFullLayout, 2, 0},
      {"PageLayout", 60, -1, 1, 0},             {"DisplayFieds", 58, -1, 1, 1},
      {"DisplayFieds", 73, -1, 1, 1},           {"DisplayFieds", 74, -1, 1, 0},
      {"Jiny", 10, -1, 1, 0},
  };
  for (const Case& c : cases) {
    RecordingEditor editor;
    // Starting from 1 keeps a click that does nothing apart from one that stores 0 or 2. A click
    // at 20 stores the same 1, so there only editor.layout shows that it took effect.
    FormatStranky() = 1;
    ClickLayoutPanel(c.panel, &editor, c.x);
    EXPECT_EQ(editor.layout, c.layout) << c.panel << " " << c.x;
    EXPECT_EQ(FormatStranky(), c.format) << c.panel << " " << c.x;
    EXPECT_EQ(editor.fieldView, c.fieldView) << c.panel << " " << c.x;
  }
  RecordingEditor merged;
  merged.fieldView = 1;
  EXPECT_TRUE(ClickLayoutPanel("DisplayFieds", &merged, 60));
  EXPECT_EQ(merged.fieldView, 0);
  // A click in the first layout's strip, such as 18 on PageLayout, stores 0, so a 2 left in place
  // shows that nothing was written.
  FormatStranky() = 2;
  EXPECT_FALSE(ClickLayoutPanel("DisplayFieds", nullptr, 5)) << "no rich-text editor: nothing";
  EXPECT_EQ(FormatStranky(), 2);
}

TEST(LayoutSwitches, PanelsShowTheChosenLayoutAndTheFieldView) {
  RecordingEditor editor;
  editor.fieldView = 1;
  // The bitmap's number is the option plus one: 2 draws PAGELAYOUT3 and 0 draws PAGELAYOUT1.
  FormatStranky() = 2;
  EXPECT_EQ(DrawLayoutPanel("PageLayout", true, &editor, 56), (std::vector<TPanelBitmap>{{"PAGELAYOUT3", 3, 3}}));
  EXPECT_EQ(DrawLayoutPanel("DisplayFieds", true, &editor, 76),
            (std::vector<TPanelBitmap>{{"PAGELAYOUT3", 3, 3}, {"FIELDSMERGED", 56, 3}}));
  FormatStranky() = 0;
  editor.fieldView = 0;
  EXPECT_EQ(DrawLayoutPanel("DisplayFieds", true, &editor, 76),
            (std::vector<TPanelBitmap>{{"PAGELAYOUT1", 3, 3}, {"FIELDSNAME", 56, 3}}));
  EXPECT_EQ(DrawLayoutPanel("DisplayFieds", true, nullptr, 76), (std::vector<TPanelBitmap>{{"PAGELAYOUT1", 3, 3}}))
      << "an editor that is no rich text shows no field view";
  EXPECT_TRUE(DrawLayoutPanel("DisplayFieds", false, &editor, 76).empty());
  EXPECT_TRUE(DrawLayoutPanel("Stav", true, &editor, 76).empty());
}

}  // namespace
