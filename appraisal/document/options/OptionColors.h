#pragma once

#include <array>
#include <cstdint>
#include <functional>

class TKXDataObject;

// The twelve colours with which the data-bound controls draw (colour values 0x00BBGGRR), as
// the "Color" option group holds them, and their way into the control library's settings.
namespace optioncolors {

// The system colours the options default to, by their platform indices.
enum SystemColorIndex : int {
  COLOR_INACTIVECAPTION = 3,
  COLOR_WINDOW = 5,
  COLOR_WINDOWTEXT = 8,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
};

inline constexpr int kColorItemCount = 12;
using ControlColors = std::array<std::uint32_t, kColorItemCount>;

// The user interface installs the source of the desktop's current colours; without one the
// platform's default colour scheme answers. Each setter returns the function it replaces.
using SystemColorSource = std::function<std::uint32_t(int index)>;
SystemColorSource SetSystemColorSource(SystemColorSource source);
std::uint32_t SystemColor(int index);

// The control library receives each colour in the numbered colour fields of its settings
// record (fields counted from 0 among the record's leading 32-bit fields).
using ControlColorTarget = std::function<void(unsigned field, std::uint32_t color)>;
ControlColorTarget SetControlColorTarget(ControlColorTarget target);

// The system colour that element k of "ColorItem" stands for.
int ColorItemSystemColor(int element);
// The current system colour of every element, in element order.
ControlColors SystemControlColors();
// The colours in force for a "Color" group: the system's when "Take widows colors" is set,
// else the stored elements.
ControlColors EffectiveControlColors(TKXDataObject& colorGroup);
// Writes the colours in force into every field each one serves; nothing without a target.
void ApplyControlColors(TKXDataObject& colorGroup);

}  // namespace optioncolors
