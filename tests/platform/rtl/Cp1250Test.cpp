/*
 * Checks the code page 1250 conversions to and from UTF-8 and UTF-16 against iconv, by round
 * trips, and through literals converted by the compiler.
 */
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// The system's own converter, as an independent check of the table.
std::u16string IconvToUtf16(const std::string& ansi) {
  iconv_t cd = iconv_open("UTF-16LE", "CP1250");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in = ansi;
  std::u16string out(in.size() * 2, u'\0');
  char* src = in.data();
  char* dst = reinterpret_cast<char*>(out.data());
  size_t inLeft = in.size(), outLeft = out.size() * 2;
  const size_t rc = iconv(cd, &src, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (rc == size_t(-1)) return u"<unmapped>";
  // outLeft counts bytes and out counts 16-bit units: for one input byte, 2 units give 4 bytes, 2
  // are left over, and 2 - 2 / 2 = 1 unit stays.
  out.resize(out.size() - outLeft / 2);
  return out;
}

}  // namespace

TEST(Cp1250, TableAgreesWithTheSystemConverterForEveryAssignedByte) {
  for (int b = 1; b < 256; ++b) {
    // Code page 1250 assigns no character to these five bytes, so converters may differ on them.
    // The round trip below still includes them.
    if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;
    const std::string byte(1, char(b));
    EXPECT_EQ(cp1250::ToUtf16(byte), IconvToUtf16(byte)) << "byte " << b;
  }
}

TEST(Cp1250, EveryByteSurvivesTheRoundTripThroughUtf8AndUtf16) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(all)), all);
  EXPECT_EQ(cp1250::FromUtf16(cp1250::ToUtf16(all)), all);
}

TEST(Cp1250, CharactersTheCodePageLacksBecomeTheReplacement) {
  EXPECT_EQ(cp1250::FromUtf8("a\xE2\x82\xBD" "b"), "a?b");            // ruble sign
  EXPECT_EQ(cp1250::FromUtf8("\xC3\xB8\xC4\x81"), "??");              // Latin letters: o slash, a macron
  EXPECT_EQ(cp1250::FromUtf8("\xF0\x9F\x98\x80"), "?");               // emoji: one character
  EXPECT_EQ(cp1250::FromUtf8("x\xC5"), "x?");                         // truncated sequence
  EXPECT_EQ(cp1250::FromUtf16(u"\xD83D\xDE00!"), "?!");               // surrogate pair
}

TEST(Cp1250, LiteralsAreConvertedAtCompileTime) {
  // constexpr makes the compiler reject the line if the literal could not be converted at compile
  // time.
  constexpr const char* text = "Příliš žluťoučký kůň"_cp;
  EXPECT_STREQ(text, "P\xF8\xED" "li\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2");
  EXPECT_EQ(cp1250::ToUtf8(text), "Příliš žluťoučký kůň");
}
