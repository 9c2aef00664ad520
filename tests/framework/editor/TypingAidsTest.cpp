/*
 * Feeds keystrokes to the typing aids, which turn straight quotation marks into two alternating
 * ones and report when the digit of m2 or m3 becomes superscript. The state lives in the aids
 * object and carries over between calls.
 */
#include "framework/editor/keys/TypingAids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What typing the characters in turn inserts, with "^" before each character that made the
// digit before it superscript.
std::string Typed(TTypingAids& aids, const std::string& keys) {
  std::string result;
  for (char key : keys) {
    const TTypedChar typed = aids.Type(key);
    if (typed.SuperscriptDigit) result += '^';
    result += typed.Char;
  }
  return result;
}

}  // namespace

TEST(TypingAidsTest, QuotationMarksAlternateAndAreNeverReset) {
  TTypingAids aids;
  EXPECT_EQ(Typed(aids, "\"\"\"\""), "\x84\x94\x84\x94");
  // The literal is split because b is a hex digit and would be read as part of the escape.
  EXPECT_EQ(Typed(aids, "a\"b"), "a\x84" "b");
  EXPECT_EQ(Typed(aids, "\""), "\x94");
}

TEST(TypingAidsTest, SquareAndCubicMetresBecomeSuperscriptWhenTheWordEnds) {
  struct Case {
    std::string keys;
    std::string typed;
  };
  // The digit must directly follow an m and be the last character of the word, so m23 and m2x stay
  // plain.
  const std::vector<Case> cases = {
      {"m2 ", "m2^ "},     {"m3.", "m3^."},     {"m2,", "m2^,"},   {"m2\r", "m2^\r"},
      {"m3\t", "m3^\t"},   {"m23 ", "m23 "},    {"mm3,", "mm3^,"}, {"m 2 ", "m 2 "},
      {"m4 ", "m4 "},      {"m2x ", "m2x "},    {"2 ", "2 "},      {"km2 a", "km2^ a"},
  };
  for (const Case& c : cases) {
    TTypingAids aids;
    EXPECT_EQ(Typed(aids, c.keys), c.typed) << c.keys;
  }
}

TEST(TypingAidsTest, EveryEditorSharesOneState) {
  TTypingAids& shared = SharedTypingAids();
  EXPECT_EQ(&shared, &SharedTypingAids());
  Typed(shared, "x");  // whatever came before, the sequence starts afresh
  // Earlier typing decides which mark comes first, so the test compares two in a row.
  const char first = shared.Type('"').Char;
  EXPECT_NE(SharedTypingAids().Type('"').Char, first);
}
