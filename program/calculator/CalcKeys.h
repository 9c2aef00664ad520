#pragma once

// The keys of the calculator's keypad, and which keyboard keys press them.
enum class CalcKey {
  None,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Comma, OpenBracket, CloseBracket,
  Plus, Minus, Times, Divide, Power, Root, Percent, Pi,
  Equals, Back, Clear,
  MemoryClear, MemoryRecall, MemoryStore, MemoryAdd,
};

inline CalcKey CalcDigitKey(int digit) { return CalcKey(int(CalcKey::Digit0) + digit); }

// The keypad key of a keyboard key (virtual-key code) on the keypad or its indicators:
// Backspace, Enter, the numeric pad, and with Shift "0", "6", "9" and the backslash key;
// None for any other.
CalcKey CalcKeyForKeyCode(int keyCode, bool shift);

// Every key but the Left and Down arrows first takes the focus to the keypad.
bool CalcKeyFocusesKeypad(int keyCode);
