#pragma once

#include <cstdint>

// A colour as the stored options hold it: 0x00BBGGRR.
using TColor = std::uint32_t;

// The desktop colours that the configuration's defaults follow.
enum class eSystemColor : std::uint8_t {
  Highlight,
  HighlightText,
  Window,
  WindowText,
  ButtonFace,
  ButtonShadow,
  ButtonText,
  InactiveCaption,
  InactiveCaptionText,
};

// Answers the desktop's colour; the user interface installs one that reads its palette.
using SystemColorSource = TColor (*)(eSystemColor color);

// The classic desktop colours, used until the user interface installs its own source.
TColor ClassicSystemColor(eSystemColor color);
TColor GetSystemColor(eSystemColor color);
// Installs the source (null restores the classic colours).
void SetSystemColorSource(SystemColorSource source);
