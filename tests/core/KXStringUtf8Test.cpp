#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TKXString FromUtf8(const std::string& bytes) {
  TKXString s(bytes);
  s.FromUTF8();
  return s;
}

}  // namespace

TEST(KXStringUtf8, EveryByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    TKXString s(AnsiString(1, char(b)));
    s.ToUTF8();
    const char16_t unit = cp1250::ToUnicode(static_cast<unsigned char>(b));
    EXPECT_EQ(s.Length(), unit < 0x80 ? 1u : unit < 0x800 ? 2u : 3u) << "byte " << b;
    s.FromUTF8();
    EXPECT_EQ(s.Length(), 1u) << "byte " << b;
    EXPECT_EQ(s[0], char(b)) << "byte " << b;
  }
}

TEST(KXStringUtf8, ToUtf8EncodesEachUnit) {
  TKXString s("Kč € žena"_cp);
  s.ToUTF8();
  EXPECT_EQ(AnsiString(s), "Kč € žena");
  TKXString unassigned("\x81");
  unassigned.ToUTF8();
  EXPECT_EQ(AnsiString(unassigned), "\xC2\x81");
  TKXString empty;
  empty.ToUTF8();
  EXPECT_EQ(empty, "");
}

TEST(KXStringUtf8, LenientDecoding) {
  struct Case {
    std::string utf8;
    const char* ansi;
  } cases[] = {
      {"\xC5\xA1", "š"_cp},
      {"Příliš žluťoučký kůň", "Příliš žluťoučký kůň"_cp},
      {"\xE2\x82\xAC", "€"_cp},
      {"a\xC5", "a?"},                      // lead byte at the end: 0xFFC5
      {"\xA1x", "?x"},                      // stray continuation byte
      {"\xE2\x82", "??"},                   // three-byte lead with one byte after it
      {"\xC5!", "š"_cp},                    // continuation bytes are not checked
      {"\xC1\xA1", "a"},                    // overlong forms are taken at their value
      {"\xF0\x90\x85\xA1", "š"_cp},         // U+10161: only its low 16 bits count
      {"\xF8\x80\x80\x85\xA1", "š"_cp},     // five bytes
      {"\xFD\x80\x80\x80\x85\xA1", "š"_cp}, // six bytes, the top bit dropped
      {"\xF0\x9F\x98\x80", "?"},            // U+1F600 keeps 0xF600, which the code page lacks
      {"\xF0\x90\x85", "???"},
      {"\xFE\xFF", "??"},
      {"\xED\xA0\x80\xED\xB0\x80", "?"},    // a surrogate pair is one character
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.ansi) << c.utf8;
}

TEST(KXStringUtf8, DecodingStopsAtTheFirstZeroByte) {
  TKXString s(std::uint32_t(4), 16);
  s.Replace(0, "\xC5\xA1\0x", 4);
  s.FromUTF8();
  EXPECT_EQ(s.Length(), 1u);
  EXPECT_EQ(s, "š"_cp);
}
