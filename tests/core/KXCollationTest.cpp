/*
 * Pins down the Czech collation over CP1250 text: str_cmp, the number-aware str_cmp_num and the
 * TKXString operators. Tables of pairs carry the exact result each comparison must return, and a
 * sort and the operators show the same order at work. The _cp suffix turns literals into CP1250
 * bytes, the form the comparisons read, so an accented literal without it would test other bytes.
 */
#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Case {
  const char* a;
  const char* b;
  // Compared for equality, so it is exactly -1, 0 or 1 and not just a value of the right sign.
  int expected;
};

std::string Show(const Case& c) { return cp1250::ToUtf8(c.a) + " / " + cp1250::ToUtf8(c.b); }

}  // namespace

TEST(KXCollation, CzechOrder) {
  const Case cases[] = {
      {"abc", "ABC", 0},
      {"a", "á"_cp, -1},
      {"chata", "hrad", 1},
      {"chata", "ikona", -1},
      {"ab", "abc", -1},
      {"#", "a", 1},
      {"", "", 0},
      {"", "a", -1},
      {"CHata", "chata", 0},
      {"cHa", "ha", 1},
      {"ch", "c", 1},
      {"chb", "cha", 1},   // both pairs pass as one letter, then b against a
      {"ach", "aci", 1},
      {"čaj"_cp, "cukr", 1},
      {"čaj"_cp, "dům"_cp, -1},
      {"Čech"_cp, "cech", 1},
      {"řeka"_cp, "ruka", 1},
      {"řeka"_cp, "seno", -1},
      {"šum"_cp, "sum", 1},
      {"žába"_cp, "zebra", 1},
      {"ťuk"_cp, "tuk", 1},   // same weight: the upper-case bytes decide
      {"a b", "ab", -1},       // space weighs least
      {"a1", "az", 1},         // digits after the letters
      {"-", ".", -1},
      {".", "#", -1},
      {"#", "$", -1},          // outside the alphabet: equal weights, then the bytes
      {"e", "é"_cp, -1},
      {"é"_cp, "ě"_cp, -1},
      {"ä"_cp, "á"_cp, 1},
      {"á"_cp, "Á"_cp, 0},
      {"ďábel"_cp, "ĎÁBEL"_cp, 0},
      {"ą"_cp, "Ą"_cp, 0},
      {"byt 9", "byt 10", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(str_cmp(c.a, c.b), c.expected) << Show(c);
    // Swapping the sides must negate the result, or std::sort would not get a consistent order
    // from it.
    EXPECT_EQ(str_cmp(c.b, c.a), -c.expected) << Show(c) << " reversed";
  }
}

TEST(KXCollation, SortsAListOfNames) {
  // With case ignored, ch sorts as one letter after h, so Chata follows hrad and precedes ikona.
  // 10 comes last because digits weigh more than letters.
  std::vector<std::string> names = {"ikona", "Chata", "hrad", "cukr", "čaj"_cp, "Řeka"_cp, "rak", "ž"_cp, "z", "10", "a"};
  std::sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) { return str_cmp(x.c_str(), y.c_str()) < 0; });
  const std::vector<std::string> expected = {"a", "cukr", "čaj"_cp, "hrad", "Chata", "ikona", "rak", "Řeka"_cp, "z", "ž"_cp, "10"};
  EXPECT_EQ(names, expected);
}

// A run of digits counts as one number even with a space inside it: 1 000 is read as 1000 and
// beats 999, where the plain order would stop at 1 against 9.
TEST(KXCollation, NumericRunsCompareByValue) {
  const Case cases[] = {
      {"byt 9", "byt 10", -1},
      {"1 000", "999", 1},
      {"a2", "a10", -1},
      {"x10y", "x10z", -1},
      {"10 a", "10 b", -1},
      {"5", "5", 0},
      {"007", "7", 1},          // equal values: the longer text is the greater
      {"1 000", "1000", 1},
      {"1000", "1 000", -1},
      {"1", "1x", -1},
      {"1", "a", 1},            // a digit against a letter: the weights
      {"Ch 2", "ch 10", -1},
      {"č 3"_cp, "č 12"_cp, -1},
      {"4294967296", "1", -1},  // 32-bit accumulation wraps to 0
      {"4294967297", "1", 1},   // wraps to 1: equal, then the length
  };
  for (const Case& c : cases) EXPECT_EQ(str_cmp_num(c.a, c.b), c.expected) << Show(c);
}

TEST(KXCollation, StringOperatorsUseTheCollation) {
  const TKXString chata("chata");
  EXPECT_TRUE(chata > "hrad");
  EXPECT_TRUE(chata < "ikona");
  EXPECT_FALSE(chata < TKXString("CHATA"));
  EXPECT_FALSE(chata > TKXString("CHATA"));
  // A null operand makes both operators false, so two false answers alone don't prove the texts
  // equal.
  EXPECT_FALSE(chata < static_cast<const char*>(nullptr));
  EXPECT_FALSE(chata > static_cast<const char*>(nullptr));
}
