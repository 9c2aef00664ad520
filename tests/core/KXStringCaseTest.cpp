/*
 * Checks case conversion and accent folding of code page 1250 text. The expected byte is computed:
 * cp1250::ToUnicode decodes it, QChar changes the character, and cp1250::FromUnicode encodes the
 * result. The free ToUpper and ToLower are compared with that byte by byte, while TKXString's
 * members rewrite the string in place, either whole or at one position.
 */
#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Case conversion turns these five bytes into zero, so the comparison with Unicode has to skip
// them; a separate test covers them.
bool IsUnassigned(int b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

// The byte of the Unicode case partner, or the byte itself when the code page lacks it.
char UnicodePartner(int b, char32_t (*change)(char32_t)) {
  const char16_t unicode = cp1250::ToUnicode(static_cast<unsigned char>(b));
  const char32_t partner = change(unicode);
  const char mapped = cp1250::FromUnicode(partner);
  // Byte 0xB5, the micro sign, has the capital U+039C, which the code page lacks: FromUnicode
  // gives kReplacement and the byte is expected back unchanged.
  return partner == unicode || mapped == cp1250::kReplacement ? char(b) : mapped;
}

char32_t UnicodeUpper(char32_t c) { return QChar::toUpper(c); }
char32_t UnicodeLower(char32_t c) { return QChar::toLower(c); }

std::string Utf8(const char* ansi) { return cp1250::ToUtf8(ansi); }

}  // namespace

TEST(KXStringCase, EveryAssignedByteMapsToItsUnicodeCasePartner) {
  for (int b = 1; b < 256; ++b) {
    if (IsUnassigned(b) || b == 0x80) continue;
    EXPECT_EQ(ToUpper(char(b)), UnicodePartner(b, UnicodeUpper)) << "byte " << b;
    EXPECT_EQ(ToLower(char(b)), UnicodePartner(b, UnicodeLower)) << "byte " << b;
  }
}

TEST(KXStringCase, UnassignedBytesBecomeZeroAndTheEuroSignStays) {
  for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    EXPECT_EQ(ToUpper(char(b)), '\0') << "byte " << b;
    EXPECT_EQ(ToLower(char(b)), '\0') << "byte " << b;
  }
  EXPECT_EQ(ToUpper("€"_cp[0]), "€"_cp[0]);
  EXPECT_EQ(ToLower("€"_cp[0]), "€"_cp[0]);
  EXPECT_EQ(ToUpper('\0'), '\0');
}

TEST(KXStringCase, WholeStringConversions) {
  struct Case {
    const char* in;
    // The empty parameter list selects the whole-string overload, not the one that takes a
    // position.
    void (TKXString::*convert)();
    const char* out;
  } cases[] = {
      {"žluťoučký kůň"_cp, &TKXString::ToUpper, "ŽLUŤOUČKÝ KŮŇ"_cp},
      {"Ľ"_cp, &TKXString::ToLower, "ľ"_cp},
      {"ŠŤASTNÝ ĎÁBEL 42"_cp, &TKXString::ToLower, "šťastný ďábel 42"_cp},
      {"Příliš žluťoučký"_cp, &TKXString::ToANSI, "Prilis zlutoucky"_cp},
      {"Łódź Ąą ß ŐŰ"_cp, &TKXString::ToANSI, "Lodz Ąą ß OU"_cp},
      {"ŠŚŤŽŹšśťžźŁŞŻłşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"_cp, &TKXString::ToANSI,
       "SSTZZsstzzLSZlsLlzRAAAALCCCEEEEIIDDNNOOOORUUUUYTraaaalccceeeeiiddnnooooruuuuyt"},
  };
  for (const Case& c : cases) {
    TKXString s(c.in);
    (s.*c.convert)();
    EXPECT_EQ(s, c.out) << Utf8(c.in);
  }
}

TEST(KXStringCase, FoldingTouchesOnlyAccentedLetters) {
  // A letter that Unicode builds from a plain letter and marks folds to that letter; ą and Ą
  // keep their ogonek, and ł, Ł, đ, Đ fold although Unicode does not decompose them.
  const AnsiString kept = "ąĄ"_cp;
  const AnsiString undecomposed = "łŁđĐ"_cp;
  int folded = 0;
  for (int b = 1; b < 256; ++b) {
    const char c = char(b);
    TKXString s(AnsiString(1, c));
    s.ToANSI();
    // Counted before the skip below, so the total also guards the skipped letters: if ą began to
    // fold, the byte comparison would not see it, but the count would rise to 79.
    if (s[0] != c) ++folded;
    if (kept.find(c) != AnsiString::npos || undecomposed.find(c) != AnsiString::npos) continue;
    const QChar unicode(cp1250::ToUnicode(static_cast<unsigned char>(b)));
    const QString decomposition = unicode.decomposition();
    // Only canonical decompositions count. The ellipsis, byte 0x85, also decomposes to something
    // starting with an ASCII dot, but by compatibility, so it must stay. Testing the tag first
    // also keeps decomposition[0] from being read on an empty string.
    const bool accented = unicode.decompositionTag() == QChar::Canonical && decomposition[0].unicode() < 0x80;
    EXPECT_EQ(s[0], accented ? char(decomposition[0].unicode()) : c) << "byte " << b;
  }
  // 74 letters with a canonical decomposition plus ł, Ł, đ and Đ.
  EXPECT_EQ(folded, 78);
}

TEST(KXStringCase, OnePositionChangesOnlyThatCharacter) {
  TKXString s("čaj"_cp);
  s.ToUpper(0);
  EXPECT_EQ(s, "Čaj"_cp);
  s.ToANSI(0);
  EXPECT_EQ(s, "Caj");
  s.ToLower(0);
  EXPECT_EQ(s, "caj");
  s.ToUpper(3);  // past the end: nothing
  EXPECT_EQ(s, "caj");
  TKXString empty;
  empty.ToUpper(0);
  empty.ToLower(0);
  empty.ToANSI(0);
  EXPECT_EQ(empty, "");
}
