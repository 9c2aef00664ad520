/*
 * Pins down how TKXString turns numbers into Czech words, spreadsheet-like letter sequences and
 * Roman numerals. Tables of values run through a string that usually holds some text beforehand,
 * because the methods treat it differently: InWord replaces the old content, while the letter and
 * Roman methods append to it. The expected texts therefore carry the starting prefix wherever the
 * method appends.
 */
#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The unit word follows its count: 2000 gives "dvatisíce" but 5000 "pěttisíc". The fraction is
// cut, so 1234.99 is spelled as 1234. Only an exact 0 gives "nula"; 0.5 gives empty text.
TEST(KXNumbering, InWordSpellsAmountsInCzech) {
  struct Case {
    double amount;
    const char* words;
  } cases[] = {
      {0, "nula"},
      {0.5, ""},
      {1, "jedna"},
      {2, "dvě"_cp},
      {3, "tři"_cp},
      {4, "čtyři"_cp},
      {11, "jedenáct"_cp},
      {19, "devatenáct"_cp},
      {20, "dvacet"},
      {21, "dvacetjedna"},
      {22, "dvacetdva"},
      {99, "devadesátdevět"_cp},
      {100, "jednosto"},
      {101, "jednostojedna"},
      {200, "dvěstě"_cp},
      {300, "třista"_cp},
      {400, "čtyřista"_cp},
      {500, "pětset"_cp},
      {999, "devětsetdevadesátdevět"_cp},
      {1000, "jedentisíc"_cp},
      {1001, "jedentisícjedna"_cp},
      {2000, "dvatisíce"_cp},
      {4000, "čtyřitisíce"_cp},
      {5000, "pěttisíc"_cp},
      {21000, "dvacetjednatisíc"_cp},
      {22000, "dvacetdvatisíc"_cp},
      {101000, "jednostojedentisíc"_cp},
      {1234.99, "jedentisícdvěstětřicetčtyři"_cp},
      {1000000, "jedenmilion"},
      {1000001, "jedenmilionjedna"},
      {2000000, "dvamiliony"},
      {5000000, "pětmilionů"_cp},
      {1000000000, "jednamiliarda"},
      {2000000000, "dvěmiliardy"_cp},
      {5000000000, "pětmiliard"_cp},
      {1002003004, "jednamiliardadvamilionytřitisícečtyři"_cp},
      {12013014015, "dvanáctmiliardtřináctmilionůčtrnácttisícpatnáct"_cp},
      {999999999999, "devětsetdevadesátdevětmiliarddevětsetdevadesátdevětmilionůdevětsetdevadesátdevěttisícdevětsetdevadesátdevět"_cp},
      {1e12, ""},              // digits above the billions are dropped
      {1000000000005, "pět"_cp},
  };
  for (const auto& c : cases) {
    TKXString s("old");
    s.InWord(c.amount);
    // The comparison runs on the Cp1250 bytes; the UTF-8 conversion only makes the failure message
    // readable.
    EXPECT_EQ(s, c.words) << std::fixed << c.amount << " gave " << cp1250::ToUtf8(s.c_str());
  }
}

// NaN and both infinities must be caught before any conversion to an integer, which would be
// undefined behaviour in C++.
TEST(KXNumbering, InWordLeavesNegativeAndUndefinedAmountsEmpty) {
  for (double amount : {-1.0, -1234.5, std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), std::nan("")}) {
    TKXString s("old");
    s.InWord(amount);
    EXPECT_EQ(s, "") << amount;
  }
  TKXString huge;
  huge.InWord(1e300);  // far beyond any integer: only the lowest twelve digits count
  EXPECT_FALSE(huge.IsEmpty());
}

// There is no zero digit, so 26 is "z" and 27 rolls over to "aa"; 53 = 2*26 + 1 gives "ba".
// Fractions are cut, and anything below 1 but not negative appends a space. Negative or too large
// values append nothing.
TEST(KXNumbering, LetterNumberingIsBijectiveBase26) {
  struct Case {
    double value;
    const char* lower;
    const char* upper;
  } cases[] = {
      {0, " ", " "},   {0.7, " ", " "},   {1, "a", "A"},         {2.9, "b", "B"},     {20, "t", "T"},
      {26, "z", "Z"},  {27, "aa", "AA"},  {28, "ab", "AB"},      {52, "az", "AZ"},    {53, "ba", "BA"},
      {702, "zz", "ZZ"}, {703, "aaa", "AAA"}, {2147483647, "fxshrxw", "FXSHRXW"},
      {-1, "", ""},    {1e30, "", ""},
  };
  for (const auto& c : cases) {
    TKXString lower("x"), upper("x");
    lower.InCharacter(c.value);
    upper.InCharacterC(c.value);
    EXPECT_EQ(lower, std::string("x") + c.lower) << c.value;
    EXPECT_EQ(upper, std::string("x") + c.upper) << c.value;
  }
}

// Subtractive pairs are used, so 1994 is M + CM + XC + IV. Values outside the range leave only the
// "(" prefix.
TEST(KXNumbering, RomanNumeralsFrom1To3999) {
  struct Case {
    int value;
    const char* roman;
  } cases[] = {
      {1, "I"},       {3, "III"},    {4, "IV"},       {9, "IX"},       {14, "XIV"},         {40, "XL"},
      {90, "XC"},     {400, "CD"},   {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"},
      {0, ""},        {-5, ""},      {4000, ""},
  };
  for (const auto& c : cases) {
    TKXString upper("(");
    upper.InRomanC(c.value);
    EXPECT_EQ(upper, std::string("(") + c.roman) << c.value;
    std::string lowerRoman = c.roman;
    for (char& ch : lowerRoman) ch = char(ch - 'A' + 'a');
    TKXString lower("(");
    lower.InRoman(c.value);
    EXPECT_EQ(lower, "(" + lowerRoman) << c.value;
  }
}
