/*
 * Drives the calculator's keypad with strings of one-letter keys and compares its whole visible
 * state afterwards: the line, the flag that the line is a result, the error indicator and the
 * memory. The order of keys matters, because the flag left by one key decides whether the next one
 * replaces the line or continues it. Two further tests enter text directly into the line and map
 * keyboard codes to keypad keys.
 */
#include "program/calculator/CalcKeypad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One character per key: digits , ( ) + - * / ^ as themselves, v root, % percent, p π,
// = equals, B "Zpět", C "Smaž", c MC, r MR, s MS, a M+.
CalcKey KeyOf(char c) {
  if (c >= '0' && c <= '9') return CalcDigitKey(c - '0');
  switch (c) {
    case ',': return CalcKey::Comma;
    case '(': return CalcKey::OpenBracket;
    case ')': return CalcKey::CloseBracket;
    case '+': return CalcKey::Plus;
    case '-': return CalcKey::Minus;
    case '*': return CalcKey::Times;
    case '/': return CalcKey::Divide;
    case '^': return CalcKey::Power;
    case 'v': return CalcKey::Root;
    case '%': return CalcKey::Percent;
    case 'p': return CalcKey::Pi;
    case '=': return CalcKey::Equals;
    case 'B': return CalcKey::Back;
    case 'C': return CalcKey::Clear;
    case 'c': return CalcKey::MemoryClear;
    case 'r': return CalcKey::MemoryRecall;
    case 's': return CalcKey::MemoryStore;
    case 'a': return CalcKey::MemoryAdd;
    // A letter that stands for no key becomes the empty key, so a slip in a case does not press
    // some other real key.
    default: return CalcKey::None;
  }
}

void PressAll(TCalcKeypad& keypad, const std::string& keys) {
  for (char c : keys) keypad.Press(KeyOf(c));
}

// Equals replaces the line with its value and sets the flag: "2+3=" gives "5", after which 4 gives
// "4" but + gives "5+". A failed computation keeps the expression, so the user can correct it:
// "1/0=" stays "1/0" with the error shown. Results keep eight significant digits, so 9^10, which
// is 3486784401, is shown as 3486784400. Back on a fresh keypad leaves "0", but deleting the last
// typed digit leaves an empty line.
TEST(CalcKeypadTest, KeySequencesGiveTheLineTheResultFlagAndTheErrorIndicator) {
  const struct {
    const char* keys;
    const char* line;
    bool result;
    const char* error;
  } cases[] = {
      {"", "0", false, ""},
      {"2+3=", "5", true, ""},
      // After a result a digit starts anew, an operator goes on from it.
      {"2+3=4", "4", false, ""},
      {"2+3=+", "5+", false, ""},
      {"2+3=+1=", "6", true, ""},
      {",", "0,", false, ""},
      {"2+3=,5", "0,5", false, ""},
      {"1,5*2=", "3", true, ""},
      {"(2+3)*4=", "20", true, ""},
      {"2^10=", "1024", true, ""},
      {"2v9=", "3", true, ""},
      {"2^0,5=", "1,4142136", true, ""},
      {"1/3=", "0,33333333", true, ""},
      {"p", "PI", false, ""},
      {"2*p=", "6,283184", true, ""},
      // Percent is hundredths, written so that the line stays an expression.
      {"150*20%", "150*20/100", false, ""},
      {"150*20%=", "30", true, ""},
      // Beyond eight digits a result is rounded, never written in scientific notation.
      {"9^10=", "3486784400", true, ""},
      {"1/30000000=", "0,000000033333333", true, ""},
      {"0-9^10=", "-3486784400", true, ""},
      {"0-1/30000000=", "-0,000000033333333", true, ""},
      {"0-9^10=+100=", "-3486784300", true, ""},
      {"1/0=", "1/0", false, "Error"},
      {"2+=", "2+", false, "Error"},
      {"(0-1)^0,5=", "(0-1)^0,5", false, "Error"},
      // Too large for the evaluator to read back.
      {"9^20=", "9^20", false, "Error"},
      // The indicator stays until the expression is valid again.
      {"1/0=B", "1/", false, "Error"},
      {"1/0=BB", "1", false, ""},
      {"1/0=BB+", "1+", false, ""},
      {"=", "0", false, ""},
      {"B", "0", false, ""},
      {"12B", "1", false, ""},
      {"12BB", "", false, ""},
      {"2+3C", "0", false, ""},
      {"2+3C4", "4", false, ""},
  };
  for (const auto& c : cases) {
    // A new keypad for each case, since the flag, the error and the memory would carry over.
    TCalcKeypad keypad;
    PressAll(keypad, c.keys);
    EXPECT_EQ(keypad.LineText(), c.line) << c.keys;
    EXPECT_EQ(keypad.ResultFlag(), c.result) << c.keys;
    EXPECT_EQ(keypad.ErrorIndicator(), c.error) << c.keys;
  }
}

// Storing and adding first compute the line and leave it as a result, so in "2+3s4a" the 4 starts
// anew and the memory becomes 5 + 4 = 9. An expression that fails leaves the memory as it was.
// Recall does not set the result flag, which is why "5s2r1" gives "51" and not "1". Clear empties
// the line but keeps the memory, as "5sCa" shows.
TEST(CalcKeypadTest, MemoryKeysStoreAddRecallAndClear) {
  const struct {
    const char* keys;
    double memory;
    const char* indicator;
    const char* line;
    bool result;
    const char* error;
  } cases[] = {
      {"2+3s", 5, "M", "5", true, ""},
      {"2+3s4a", 9, "M", "4", true, ""},
      {"2+3s4a7s", 7, "M", "7", true, ""},
      {"5sc", 0, "", "5", true, ""},
      // Recall replaces the expression and lets the user go on typing after it.
      {"5s2r", 5, "M", "5", false, ""},
      {"5s2r1", 5, "M", "51", false, ""},
      {"1/3s=", 1.0 / 3, "M", "0,33333333", true, ""},
      {"r", 0, "", "0", false, ""},
      {"1/0s", 0, "", "1/0", false, "Error"},
      {"5s1/0a", 5, "M", "1/0", false, "Error"},
      // An empty expression has nothing to keep.
      {"s", 0, "", "0", false, ""},
      {"5sCa", 5, "M", "0", true, ""},
  };
  for (const auto& c : cases) {
    TCalcKeypad keypad;
    PressAll(keypad, c.keys);
    // The memory keeps the full value and not the rounded one on the line: after "1/3s" it must
    // equal 1.0 / 3, and 0.33333333 would fail.
    EXPECT_DOUBLE_EQ(keypad.Memory(), c.memory) << c.keys;
    EXPECT_EQ(keypad.MemoryIndicator(), c.indicator) << c.keys;
    EXPECT_EQ(keypad.LineText(), c.line) << c.keys;
    EXPECT_EQ(keypad.ResultFlag(), c.result) << c.keys;
    EXPECT_EQ(keypad.ErrorIndicator(), c.error) << c.keys;
  }
}

// Leaving the line works like pressing equals on what was typed. Blanks within the expression are
// accepted, text that cannot be computed stays as typed with the error shown, and an empty line is
// neither a result nor an error.
TEST(CalcKeypadTest, AnEditedLineIsComputedWhenLeft) {
  const struct {
    const char* text;
    const char* line;
    bool result;
    const char* error;
  } cases[] = {
      {"2*3", "6", true, ""},
      {"12,5 * 2", "25", true, ""},
      {"2*", "2*", false, "Error"},
      {"abc", "abc", false, "Error"},
      {"", "", false, ""},
  };
  for (const auto& c : cases) {
    TCalcKeypad keypad;
    keypad.LineEdited(c.text);
    // Compares the expression itself, because the displayed line can read "0" while the expression
    // is empty.
    EXPECT_EQ(keypad.Expression(), c.line) << c.text;
    EXPECT_EQ(keypad.ResultFlag(), c.result) << c.text;
    EXPECT_EQ(keypad.ErrorIndicator(), c.error) << c.text;
  }
}

// The character codes count only together with Shift: '6' gives the power key with it and nothing
// without it. The codes from 0x60 to 0x69 give their digit either way, as 0x65 shows with Shift
// held.
TEST(CalcKeypadTest, KeyboardKeysPressTheKeypadKeys) {
  const struct {
    int code;
    bool shift;
    CalcKey key;
  } cases[] = {
      {0x08, false, CalcKey::Back},       {0x0D, false, CalcKey::Equals},     {0x60, false, CalcKey::Digit0},
      {0x69, false, CalcKey::Digit9},     {0x65, true, CalcKey::Digit5},      {0x6A, false, CalcKey::Times},
      {0x6B, false, CalcKey::Plus},       {0x6D, false, CalcKey::Minus},      {0x6E, false, CalcKey::Comma},
      {0x6F, false, CalcKey::Divide},     {'0', true, CalcKey::CloseBracket}, {'6', true, CalcKey::Power},
      {'9', true, CalcKey::OpenBracket},  {0xDC, true, CalcKey::Root},        {'0', false, CalcKey::None},
      {'6', false, CalcKey::None},        {0xDC, false, CalcKey::None},       {'5', true, CalcKey::None},
      {'A', false, CalcKey::None},
  };
  for (const auto& c : cases) EXPECT_EQ(CalcKeyForKeyCode(c.code, c.shift), c.key) << c.code << " " << c.shift;

  // 38 is accepted although 37 and 40 are refused, so no single limit on the code can replace this
  // check.
  EXPECT_FALSE(CalcKeyFocusesKeypad(37));
  EXPECT_FALSE(CalcKeyFocusesKeypad(40));
  EXPECT_TRUE(CalcKeyFocusesKeypad(38));
  EXPECT_TRUE(CalcKeyFocusesKeypad(0x0D));
}

}  // namespace
