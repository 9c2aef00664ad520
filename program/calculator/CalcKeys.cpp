/*
 * Translates Windows virtual-key codes into calculator keys without keeping any state. Shift is
 * consulted only for codes that the number pad and the fixed keys leave over.
 */
#include "program/calculator/CalcKeys.h"

namespace {

constexpr int kBackspace = 0x08;
constexpr int kEnter = 0x0D;
constexpr int kLeft = 0x25;
constexpr int kDown = 0x28;
constexpr int kNumPad0 = 0x60;
constexpr int kNumPad9 = 0x69;
constexpr int kMultiply = 0x6A;
constexpr int kAdd = 0x6B;
constexpr int kSubtract = 0x6D;
constexpr int kDecimal = 0x6E;
constexpr int kDivide = 0x6F;
constexpr int kBackslash = 0xDC;

// Digit-row keys have the codes of their ASCII digits, hence the character cases.
CalcKey ShiftedKey(int keyCode) {
  switch (keyCode) {
    case '0':
      return CalcKey::CloseBracket;
    case '6':
      return CalcKey::Power;
    case '9':
      return CalcKey::OpenBracket;
    case kBackslash:
      return CalcKey::Root;
    default:
      return CalcKey::None;
  }
}

}  // namespace

CalcKey CalcKeyForKeyCode(int keyCode, bool shift) {
  // Code 0x65 less 0x60 gives digit 5, whatever the shift state.
  if (keyCode >= kNumPad0 && keyCode <= kNumPad9) return CalcDigitKey(keyCode - kNumPad0);
  switch (keyCode) {
    case kBackspace:
      return CalcKey::Back;
    case kEnter:
      return CalcKey::Equals;
    case kMultiply:
      return CalcKey::Times;
    case kAdd:
      return CalcKey::Plus;
    case kSubtract:
      return CalcKey::Minus;
    case kDecimal:
      return CalcKey::Comma;
    case kDivide:
      return CalcKey::Divide;
    default:
      // Digit-row keys without shift end here as None.
      return shift ? ShiftedKey(keyCode) : CalcKey::None;
  }
}

// Left and Down alone answer false.
bool CalcKeyFocusesKeypad(int keyCode) { return keyCode != kLeft && keyCode != kDown; }
