/*
 * Pins down two small text helpers of the editor menu: removing the accelerator mark from a
 * caption, and cutting a list of suggestions to what a fixed-size buffer can hold.
 */
#include "report/texts/StripAccelerator.h"
#include "report/texts/SuggestionBuffer.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(StripAcceleratorTest, RemovesOnlyTheFirstAmpersand) {
  struct Case {
    AnsiString caption;
    AnsiString plain;
  };
  const Case cases[] = {
      {"Vy&jmout do zásobníku ..."_cp, "Vyjmout do zásobníku ..."_cp},
      {"&kočka"_cp, "kočka"_cp},
      {"a&&b&c", "a&b&c"},
      {"kočka&"_cp, "kočka"_cp},
      {"bez zkratky", "bez zkratky"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripAccelerator(c.caption), c.plain) << c.caption;
}

TEST(SuggestionBufferTest, KeepsTheLeadingWordsThatFitTheSpellersBuffer) {
  const std::vector<AnsiString> words = {"abc", "de", "fghi"};
  struct Case {
    std::size_t size;
    std::size_t kept;
  };
  // "abc\0de\0fghi\0\0" takes 13 bytes.
  const Case cases[] = {{13, 3}, {12, 2}, {8, 2}, {7, 1}, {5, 1}, {4, 0}, {1, 0}};
  // Two words need 4 + 3 bytes plus the closing null, 8 in all, so sizes 8 to 12 keep two.
  for (const auto& c : cases) {
    const auto kept = FitSuggestionBuffer(words, c.size);
    EXPECT_EQ(kept, std::vector<AnsiString>(words.begin(), words.begin() + c.kept)) << c.size;
  }
  // An empty word would read as the end of the list, so nothing after it is kept.
  EXPECT_EQ(FitSuggestionBuffer({"a", "", "b"}), std::vector<AnsiString>{"a"});
  const std::vector<AnsiString> many(100, AnsiString(9, 'x'));
  // 25 words of 10 bytes and the closing null take 251 bytes.
  EXPECT_EQ(FitSuggestionBuffer(many).size(), 25u);
}

}  // namespace
