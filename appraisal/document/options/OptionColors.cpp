#include "appraisal/document/options/OptionColors.h"

#include "core/data/KXDataObject.h"

#include <initializer_list>
#include <utility>

namespace optioncolors {
namespace {

struct ColorRole {
  int systemColor;
  std::initializer_list<unsigned> fields;
};

// Element k of "ColorItem": its system colour and the settings fields it goes to.
const ColorRole kRoles[kColorItemCount] = {
    {COLOR_HIGHLIGHT, {0, 9, 23}},       // active item
    {COLOR_HIGHLIGHTTEXT, {4, 11, 26}},  // text of the active item
    {COLOR_WINDOW, {1, 8}},              // inactive item
    {COLOR_WINDOWTEXT, {5, 10, 25}},     // text of an inactive item
    {COLOR_WINDOW, {2}},                 // edited item
    {COLOR_WINDOWTEXT, {6}},             // text of the edited item
    {COLOR_BTNFACE, {3, 22, 24}},        // disabled item
    {COLOR_WINDOWTEXT, {7, 27}},         // text of a disabled item
    {COLOR_BTNFACE, {16}},               // pressed button
    {COLOR_BTNTEXT, {20}},               // text of a pressed button
    {COLOR_INACTIVECAPTION, {29}},       // selected tab
    {COLOR_INACTIVECAPTIONTEXT, {32}},   // text of the selected tab
};

// The platform's default colour scheme, for a run without a desktop.
std::uint32_t DefaultSystemColor(int index) {
  switch (index) {
    case COLOR_INACTIVECAPTION:
      return 0x00DBCDBF;
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
      return 0x00FFFFFF;
    case COLOR_HIGHLIGHT:
      return 0x00D77800;
    case COLOR_BTNFACE:
      return 0x00F0F0F0;
    default:
      return 0x00000000;
  }
}

SystemColorSource& Source() {
  static SystemColorSource source;
  return source;
}

ControlColorTarget& Target() {
  static ControlColorTarget target;
  return target;
}

}  // namespace

SystemColorSource SetSystemColorSource(SystemColorSource source) { return std::exchange(Source(), std::move(source)); }

std::uint32_t SystemColor(int index) { return Source() ? Source()(index) : DefaultSystemColor(index); }

ControlColorTarget SetControlColorTarget(ControlColorTarget target) {
  return std::exchange(Target(), std::move(target));
}

int ColorItemSystemColor(int element) {
  return element >= 0 && element < kColorItemCount ? kRoles[element].systemColor : -1;
}

ControlColors SystemControlColors() {
  ControlColors colors{};
  for (int k = 0; k < kColorItemCount; ++k) colors[k] = SystemColor(kRoles[k].systemColor);
  return colors;
}

ControlColors EffectiveControlColors(TKXDataObject& colorGroup) {
  if (colorGroup.GetBool("Take widows colors")) return SystemControlColors();
  ControlColors colors{};
  for (int k = 0; k < kColorItemCount; ++k) colors[k] = colorGroup.GetDword("ColorItem.%", std::uint16_t(k));
  return colors;
}

void ApplyControlColors(TKXDataObject& colorGroup) {
  const ControlColorTarget& target = Target();
  if (!target) return;
  const ControlColors colors = EffectiveControlColors(colorGroup);
  for (int k = 0; k < kColorItemCount; ++k)
    for (unsigned field : kRoles[k].fields) target(field, colors[k]);
}

}  // namespace optioncolors
