/*
 * Translates between a picker result, the image index a tool bar button carries and the editor
 * call it stands for. ImageIndexOfPick turns the picker's answer into an image, and
 * ApplyColourButton later turns that image back into a colour number or border arguments, so both
 * directions must use the same offsets.
 */
#include "ColourButtons.h"

#include <iterator>

namespace {

constexpr int kParagraphImages = 15;
constexpr int kHighlightImages = 30;
constexpr int kFirstBorderImage = 45;

// The position in the table is the image number less 45, so rows must stay in image order.
constexpr CellBorderArguments kBorderArguments[] = {
    {0, 0, 0, 1, 0},  // 45 bottom
    {0, 1, 0, 0, 0},  // 46 top
    {1, 0, 0, 0, 0},  // 47 left
    {0, 0, 1, 0, 0},  // 48 right
    {1, 1, 1, 1, 1},  // 49 all lines
    {2, 2, 2, 2, 2},  // 50 none
};

}  // namespace

int PickerModeOf(ColourButton button) {
  switch (button) {
    case ColourButton::FontColour: return 0;
    case ColourButton::ParagraphColour: return 1;
    case ColourButton::Highlight: return 2;
    case ColourButton::Borders: return 3;
  }
  return 3;
}

int ImageIndexOfSwatch(ColourButton button, int swatch) {
  switch (button) {
    case ColourButton::ParagraphColour: return swatch + kParagraphImages;
    case ColourButton::Highlight: return swatch + kHighlightImages;
    case ColourButton::FontColour:
    case ColourButton::Borders: return swatch;
  }
  return swatch;
}

std::optional<int> ImageIndexOfPick(ColourButton button, int pickerResult) {
  if (pickerResult <= 6) return std::nullopt;
  // For the highlight button a result of 8 is swatch 1 and image 31. For the borders 52 gives
  // swatch 45, which is already the image.
  return ImageIndexOfSwatch(button, pickerResult - 7);
}

std::optional<CellBorderArguments> CellBordersOfImage(int image) {
  if (image < kFirstBorderImage || image >= kFirstBorderImage + int(std::size(kBorderArguments))) return std::nullopt;
  return kBorderArguments[image - kFirstBorderImage];
}

void ApplyColourButton(ColourButton button, int image, TEditorFormatting& editor) {
  switch (button) {
    case ColourButton::FontColour: editor.SetTextColour(image); return;
    // Takes the offset off again: image 31 is highlight colour 1.
    case ColourButton::Highlight: editor.SetHighlightColour(image - kHighlightImages); return;
    case ColourButton::ParagraphColour: editor.SetParagraphColour(image - kParagraphImages); return;
    case ColourButton::Borders:
      if (const std::optional<CellBorderArguments> arguments = CellBordersOfImage(image))
        editor.SetCellBorders(*arguments);
      return;
  }
}
