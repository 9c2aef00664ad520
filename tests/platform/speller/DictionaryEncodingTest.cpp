/*
 * Checks how the speller finds the character set of a hunspell dictionary and converts words
 * between it and code page 1250. The set is read from the affix file, and the conversions then
 * take it as their first argument.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/DictionaryEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DictionaryEncodingTest, NamesTheSetOfTheAffixFile) {
  struct Case {
    const char* affix;
    TDictionaryEncoding expected;
  };
  // The name counts whatever its case, after spaces or a tab and before a carriage return. SETTING
  // is not SET, so the last case takes its second line.
  const Case cases[] = {
      {"SET UTF-8\nTRY abc\n", TDictionaryEncoding::Utf8},
      {"# Czech\r\nSET ISO8859-2\r\n", TDictionaryEncoding::Latin2},
      {"FLAG long\n  SET\tiso-8859-2  \n", TDictionaryEncoding::Latin2},
      {"SET microsoft-cp1250\n", TDictionaryEncoding::Cp1250},
      {"SET ISO8859-1\n", TDictionaryEncoding::Latin1},
      {"TRY abc\n", TDictionaryEncoding::Latin1},  // hunspell's default
      {"", TDictionaryEncoding::Latin1},
      {"SET KOI8-R\n", TDictionaryEncoding::Unknown},
      {"SETTING UTF-8\nSET ISO8859-2\n", TDictionaryEncoding::Latin2},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodingFromAffix(c.affix), c.expected) << c.affix;
}

TEST(DictionaryEncodingTest, AMissingAffixFileHasNoSetWeCanUse) {
  EXPECT_EQ(ReadDictionaryEncoding("/nonexistent/cs_CZ.aff"), TDictionaryEncoding::Unknown);
}

// The Czech letters whose bytes differ between code page 1250 and ISO 8859-2 carry the test.
TEST(DictionaryEncodingTest, CzechWordsCrossIntoEachSetAndBack) {
  const AnsiString word = "Šťastná žluťoučká Ťapka"_cp;
  struct Case {
    TDictionaryEncoding encoding;
    std::string bytes;
  };
  // The literals are split after some escapes because a hexadecimal escape would take in a
  // following "a" as another digit.
  const Case cases[] = {
      {TDictionaryEncoding::Utf8, "Šťastná žluťoučká Ťapka"},
      {TDictionaryEncoding::Latin2, "\xA9\xBB" "astn\xE1 \xBElu\xBBou\xE8k\xE1 \xAB" "apka"},
      {TDictionaryEncoding::Cp1250, word},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToDictionaryText(c.encoding, word), c.bytes) << int(c.encoding);
    EXPECT_EQ(FromDictionaryText(c.encoding, c.bytes), word) << int(c.encoding);
  }
}

// Each lost letter gives one question mark. The loss works both ways: byte F1 is ñ in Latin-1,
// which code page 1250 lacks.
TEST(DictionaryEncodingTest, ALetterTheSetLacksBecomesAQuestionMark) {
  EXPECT_EQ(ToDictionaryText(TDictionaryEncoding::Latin2, "€uro„"_cp), "?uro?");
  EXPECT_EQ(ToDictionaryText(TDictionaryEncoding::Latin1, "čaj"_cp), "?aj");
  EXPECT_EQ(ToDictionaryText(TDictionaryEncoding::Latin1, "Müller"_cp), "M\xFCller");
  EXPECT_EQ(FromDictionaryText(TDictionaryEncoding::Latin1, "M\xFCller \xF1"), "Müller ?"_cp);
}

}  // namespace
