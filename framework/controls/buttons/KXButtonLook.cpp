/*
 * Works out where a button's image goes and which colours the button takes; the caller passes the
 * state in and does the drawing.
 */
#include "KXButtonLook.h"

#include "framework/document/KXConfig.h"

#include <algorithm>

QRect ButtonImagePlace(const QRect& item, int captionWidth, QSize image) {
  const QRect area = item.adjusted(4, 4, -4, -4);
  // On a 75 by 25 button with a caption 30 wide and an image of 16 by 16, left is 4 + 21 / 4 = 9,
  // and top is 4, raised to 6.
  int left = captionWidth > 0 ? area.left() + (area.width() - captionWidth - image.width()) / 4
                              : area.left() + (area.width() - image.width()) / 2;
  left = std::max(left, area.left() + 2);
  const int top = std::max(area.top() + (area.height() - image.height()) / 2, area.top() + 2);
  return QRect(QPoint(left, top), image);
}

TColor StandardButtonFace(const TKXButtonState& state) {
  if (state.pressed) return Globals->ButtonColor1;
  if (state.focused) return Globals->ActiveButton;
  // A disabled button that is neither pressed nor focused gets the plain button face, even when it
  // has an inactive colour.
  if (state.enabled && state.inactiveColorUse) return state.inactiveColor;
  return Globals->ButtonFace;
}

TColor StandardButtonText(const TKXButtonState& state) {
  TColor color = state.active ? Globals->ButtonColor3 : Globals->ButtonColor2;
  if (state.pressed) color = Globals->ButtonText;
  if (!state.enabled) color = Globals->ButtonColor4;
  return color;
}

TColor RoundButtonText(eButtonType type, TColor roundColorP, TColor roundColorN) {
  switch (type) {
    case btRound: return roundColorP;
    case btRoundFull: return roundColorN;
    case btRoundHalf:
    case btStandard: break;
  }
  return 0;
}
