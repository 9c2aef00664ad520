/*
 * Draws the layout and field-view icons of the status bar and reacts to clicks on them. Both sides
 * meet in the option "Format stranky": a click stores the layout's number there, and the next
 * drawing uses it to pick the pressed icon. The field view is kept by the editor itself.
 */
#include "LayoutSwitches.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

namespace {

constexpr int kBitmapTop = 3;
constexpr int kFieldBitmapWidth = 20;

bool IsSwitchPanel(const AnsiString& panel) { return panel == kPageLayoutPanel || panel == kDisplayFieldsPanel; }

// Returns a reference into the option group, so assigning to it changes the option.
std::uint8_t& FormatStranky() { return OptionGroup(ogProgram)->GetByte("Format stranky"); }

}  // namespace

std::vector<TPanelBitmap> DrawLayoutPanel(const AnsiString& panel, bool editorActive, const TLayoutSwitchEditor* richText,
                                          int panelWidth) {
  std::vector<TPanelBitmap> bitmaps;
  if (!editorActive || !IsSwitchPanel(panel)) return bitmaps;
  static constexpr const char* kLayouts[] = {"PAGELAYOUT1", "PAGELAYOUT2", "PAGELAYOUT3"};
  const std::uint8_t format = FormatStranky();
  // A value no layout has shows no pressed icon rather than another layout's.
  if (format < 3) bitmaps.push_back({kLayouts[format], 3, kBitmapTop});
  if (panel == kDisplayFieldsPanel && richText)
    bitmaps.push_back({richText->FieldViewMode() == 0 ? "FIELDSNAME" : "FIELDSMERGED", panelWidth - kFieldBitmapWidth, kBitmapTop});
  return bitmaps;
}

bool ClickLayoutPanel(const AnsiString& panel, TLayoutSwitchEditor* richText, int x) {
  if (!richText || !IsSwitchPanel(panel)) return false;
  struct Icon {
    int from;
    int to;
    TWPLayoutMode mode;
  };
  // The right edge is excluded: x = 18 still hits the first icon, 19 falls into the gap.
  static constexpr Icon kIcons[] = {{3, 19, wplayNormal}, {20, 36, wplayPageGap}, {37, 53, wplayFullLayout}};
  for (const Icon& icon : kIcons)
    if (x >= icon.from && x < icon.to) {
      richText->SetLayoutMode(icon.mode);
      // The stored number is later an index into kLayouts, so the modes' numbers have to match
      // that order.
      FormatStranky() = std::uint8_t(icon.mode);
    }
  if (panel == kDisplayFieldsPanel && x >= 58 && x < 74) richText->SetFieldViewMode(richText->FieldViewMode() == 0 ? 1 : 0);
  return true;
}
