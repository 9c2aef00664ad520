#pragma once

#include "framework/document/KXColor.h"

#include <QRect>

#include <cstdint>

enum eButtonType : std::uint8_t { btStandard, btRound, btRoundFull, btRoundHalf };

// Where a button's image goes inside its item rectangle: the rectangle deflated by 4 pixels,
// a quarter of the room left by caption and image from its left edge when there is a caption,
// centred when there is none, at least 2 pixels from the left; centred vertically, at least
// 2 pixels from the top.
QRect ButtonImagePlace(const QRect& item, int captionWidth, QSize image);

// The state a standard button is drawn in.
struct TKXButtonState {
  bool pressed = false;
  bool focused = false;
  bool enabled = true;
  bool active = false;
  bool inactiveColorUse = false;
  TColor inactiveColor = 0;
};

// The face of a standard button: pressed, focused, its own inactive colour, the button face.
TColor StandardButtonFace(const TKXButtonState& state);
// The caption of a standard button, by the last rule that applies: active, inactive, pressed,
// disabled.
TColor StandardButtonText(const TKXButtonState& state);
// The caption of a round look: RoundColorP on the plain look, RoundColorN on the full one,
// black on the hatched one.
TColor RoundButtonText(eButtonType type, TColor roundColorP, TColor roundColorN);
