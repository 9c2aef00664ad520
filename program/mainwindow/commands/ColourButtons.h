#pragma once

#include "EditorFormatting.h"

#include <optional>

// The four colour and border buttons of the editor tool bar, in the bar's order. Each carries
// its choice in its image index: font colours 0 to 14, paragraph colours 15 to 29, highlight
// colours 30 to 44, borders 45 to 50.
enum class ColourButton : std::uint8_t { Borders, Highlight, FontColour, ParagraphColour };

// The picker's mode for the button's drop-down: 0 font colour, 1 paragraph colour,
// 2 highlight, 3 borders.
int PickerModeOf(ColourButton button);
// The picker closes with the chosen swatch's number plus 7; a result of 6 or less is no choice.
std::optional<int> ImageIndexOfPick(ColourButton button, int pickerResult);
// The image that the picker's swatch stands for in the button (the swatch's number for the
// font colour and the borders).
int ImageIndexOfSwatch(ColourButton button, int swatch);
// The border arguments of a border image; none for any other image.
std::optional<CellBorderArguments> CellBordersOfImage(int image);
// The button's click: its choice applied to the editor.
void ApplyColourButton(ColourButton button, int image, TEditorFormatting& editor);
