/*
 * Answers desktop colours through a replaceable source, falling back to a fixed table while none
 * is installed; each call asks afresh, so a new source counts at once.
 */
#include "KXColor.h"

namespace {

SystemColorSource systemColorSource = nullptr;

}  // namespace

TColor ClassicSystemColor(eSystemColor color) {
  switch (color) {
    // Blue comes first: 0xD77800 is blue 0xD7, green 0x78, red 0.
    case eSystemColor::Highlight: return 0xD77800;
    case eSystemColor::HighlightText: return 0xFFFFFF;
    case eSystemColor::Window: return 0xFFFFFF;
    case eSystemColor::WindowText: return 0x000000;
    case eSystemColor::ButtonFace: return 0xF0F0F0;
    case eSystemColor::ButtonShadow: return 0xA0A0A0;
    case eSystemColor::ButtonText: return 0x000000;
    case eSystemColor::InactiveCaption: return 0xDBCDBF;
    case eSystemColor::InactiveCaptionText: return 0x000000;
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

TColor GetSystemColor(eSystemColor color) {
  return systemColorSource ? systemColorSource(color) : ClassicSystemColor(color);
}

void SetSystemColorSource(SystemColorSource source) { systemColorSource = source; }
