/*
 * Pins down how RTF is reduced to plain text in the program's code page. Tables of inputs and
 * expected outputs go to one helper, which converts and compares them; the last test goes through
 * the storage object instead. The cases move from characters through breaks, table cells and
 * skipped groups to damaged, very deep and non-RTF input.
 */
#include "platform/wp/RtfPlainText.h"
#include "platform/wp/RtfStorage.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::string rtf;
  std::string expected;
};

void ExpectPlainTexts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(rtf::ToPlainText(c.rtf), c.expected);
  }
}

TEST(RtfPlainText, CzechTextComesFromHexBytesRawBytesAndUnicodeCharacters) {
  ExpectPlainTexts({
      {R"({\rtf1\ansi\ansicpg1250 \'8elu\'9dou\'e8k\'fd k\'f9\'f2})", "Žluťoučký kůň"_cp},
      {R"({\rtf1\ansi\ansicpg1250 \'8Elu\'9Dou\'E8k\'FD})", "Žluťoučký"_cp},
      {std::string(R"({\rtf1\ansi )") + "Příliš"_cp + "}", "Příliš"_cp},
      {R"({\rtf1\ansi\ansicpg1252\uc1 \u381?lu\u357?ou\u269?k\'fd k\u367\'3f\u328?})", "Žluťoučký kůň"_cp},
      // The fallback count belongs to the group that sets it.
      {R"({\rtf1 {\uc2\u269\'63\'68} \u269?x})", "č čx"_cp},
      {R"({\rtf1\uc0\u269 x})", "čx"_cp},
      // A group boundary ends the fallback characters early.
      {R"({\rtf1\uc3\u269{}ab})", "čab"_cp},
      // A control word in the fallback counts as one character and is not carried out.
      {R"({\rtf1\u8212\emdash x})", "—x"_cp},
      {R"({\rtf1 \u-3913x\u65535?\u-10179?\u-8704?.})", "???."},
      {R"({\rtf1 \u99999999999999?x\u-99999999999?y})", "?x?y"},
      {R"({\rtf1\u10?a\u0?b\u9?c})", "ab\tc"},
  });
}

// Byte E8 is è in code page 1252, which the target code page lacks, hence the question mark; under
// a font of charset 238 it is č. \plain goes back to the font named by \deff, so the byte after it
// is a question mark again.
TEST(RtfPlainText, BytesOfAWesternDocumentAreConvertedUnlessTheirFontIsCentralEuropean) {
  ExpectPlainTexts({
      {R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80\'8a\'9c\'fe\'e8})", "café €Š???"_cp},
      {R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fswiss\fcharset238 Arial CE;}})"
       R"(\'e8{\f1 \'e8\plain\'e8}\'e8})",
       "?č??"_cp},
      {R"({\rtf1\ansi\ansicpg1252\deff1{\fonttbl{\f1\fcharset238 Arial CE;}}\'e8})", "č"_cp},
      // An unknown code page is read as 1250.
      {R"({\rtf1\ansi\ansicpg1257 \'e8})", "č"_cp},
  });
}

TEST(RtfPlainText, SymbolsAndSpecialCharactersBecomeTheirCodePageCharacters) {
  ExpectPlainTexts({
      {R"({\rtf1 \\ \{\} a\~b c\-d e\_f})", "\\ {} a\u00A0b cd e-f"_cp},
      {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"_cp},
      {std::string(R"({\rtf1 a\tab b)") + "\t" + R"(c\emspace d})", "a\tb\tc d"},
      {"{\\rtf1 a\r\nb\\\r\nc}", "ab\r\nc"},
      {R"({\rtf1\b tu\b0\'e8n\'e9 \i\ul x})", "tučné x"_cp},
  });
}

// One closing paragraph break is dropped, so two at the end leave one; a closing \line is kept. A
// page break next to a paragraph break adds no second one. Hidden text loses its letters but not
// its \par.
TEST(RtfPlainText, ParagraphsAndLinesEndInCrLfWithoutABreakAfterTheLastParagraph) {
  ExpectPlainTexts({
      {R"({\rtf1 a\par b})", "a\r\nb"},
      {R"({\rtf1\pard a\par\pard b\par })", "a\r\nb"},
      {R"({\rtf1 a\par\par b\par\par})", "a\r\n\r\nb\r\n"},
      {R"({\rtf1 \par})", ""},
      {R"({\rtf1 a\line b\line})", "a\r\nb\r\n"},
      {R"({\rtf1 a\page b})", "a\r\nb"},
      {R"({\rtf1 a\page\par b})", "a\r\nb"},
      {R"({\rtf1 a\par\page b\sect})", "a\r\nb"},
      {R"({\rtf1 {\v a\par}b})", "\r\nb"},
  });
}

// The tab goes between cells, not after each one: a row of "a" and an empty cell gives "a" and one
// tab.
TEST(RtfPlainText, TableCellsAreSeparatedByTabsAndRowsEndLikeParagraphs) {
  ExpectPlainTexts({
      {R"({\rtf1 P\'f8ed\par\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row)"
       R"(\trowd\cellx1000\cellx2000\pard\intbl\cell d\cell\row\pard Po})",
       "Před\r\na\tb\r\n\td\r\nPo"_cp},
      {R"({\rtf1\trowd\pard\intbl a\cell\cell\row})", "a\t"},
      {R"({\rtf1\pard\intbl a\par b\cell c\cell\pard\intbl{\trowd\cellx1\row}})", "a\r\nb\tc"},
      {R"({\rtf1\pard\intbl a\cell{\pard\intbl x\nestcell y\nestcell{\nestrow}}b\cell\row})", "a\tx\ty\r\nb"},
  });
}

TEST(RtfPlainText, TablesAndFormattingDestinationsLeaveNoText) {
  ExpectPlainTexts({
      {R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset238{\*\panose 020b}Arial{\*\falt Helv};}})"
       R"({\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}{\*\cs10 Default;}})"
       R"({\info{\title Titulek}{\author Autor}}{\*\generator Gen;}Text.})",
       "Text."},
      {R"({\rtf1 A{\header hlavi\'e8ka\par}{\footerl pata}{\headerf x}B{\footnote pozn\'e1mka}C})", "ABC"},
      {R"({\rtf1 a{\pict\pngblip\picw10 89504e47}{\object{\*\objdata 0102}{\result obr}}b})", "ab"},
      {R"({\rtf1 a{\*\bkmkstart z}{\*\bkmkend z}{\annotation pozn}{\*\unknown text}b})", "ab"},
      {R"({\rtf1 a{\shp{\*\shpinst{\sp{\sn x}{\sv 1}}}{\shprslt box}}b})", "ab"},
      {R"({\rtf1 {\upr{a\'e8}{\*\ud{a\u269?}}}})", "ač"_cp},
  });
}

TEST(RtfPlainText, FieldsGiveTheirResultsAndListsLoseTheirNumbers) {
  ExpectPlainTexts({
      {R"({\rtf1 Viz {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt odkaz}} zde})", "Viz odkaz zde"},
      {R"({\rtf1 Strana {\field{\fldinst PAGE}{\fldrslt 3}}})", "Strana 3"},
      {R"({\rtf1{\listtext\pard\plain\f1 \'b7\tab}Polo\'9eka\par{\listtext 2.\tab}Dal\'9a\'ed})", "Položka\r\nDalší"_cp},
      {R"({\rtf1{\pntext\f1 1.\tab}{\*\pn\pnlvlbody{\pntxta .}}Bod})", "Bod"},
  });
}

TEST(RtfPlainText, HiddenTextIsLeftOut) {
  ExpectPlainTexts({
      {R"({\rtf1 a{\v skryt\'fd\tab}b\v c\v0 d\v1 e\plain f})", "abdf"},
  });
}

TEST(RtfPlainText, BinaryDataIsSkippedWhateverItHolds) {
  ExpectPlainTexts({
      {R"({\rtf1 a{\*\blob\bin4 }{\}}b})", "ab"},
      {R"({\rtf1 a\bin3 xyzb})", "ab"},
      {R"({\rtf1 a\bin-5 b})", "ab"},
      {R"({\rtf1 a\bin99999999999 xyz})", "a"},
      {R"({\rtf1 \u269\bin2 ..x})", "čx"_cp},
  });
}

TEST(RtfPlainText, DamagedInputEndsOrShortensWhatItCovers) {
  ExpectPlainTexts({
      {R"({\rtf1 a{\b b)", "ab"},
      {R"({\rtf1 a}}b})", "a"},
      {R"({\rtf1 a\'e)", "a"},
      {R"({\rtf1 a\')", "a"},
      {R"({\rtf1 a\)", "a"},
      {R"({\rtf1 a\u)", "a"},
      {R"({\rtf1 a\u-)", "a"},
      {R"({\rtf1 a\'zzb\'ez})", "azzbz"},
      {R"({\rtf1 a\ucb\uc-4\u269 x})", "ačx"_cp},
      {std::string("{\\rtf1 a\0b}", 11), "ab"},
      {R"({\rtf1 a\)" + std::string(5000, 'x') + "1 b}", "ab"},
  });
}

TEST(RtfPlainText, GroupsDeeperThanTrackedShareTheStateOfTheDeepestTrackedGroup) {
  ExpectPlainTexts({
      {"{\\rtf1 a" + std::string(3000, '{') + "\\v h" + std::string(3000, '}') + "b}", "ab"},
      {"{\\rtf1 " + std::string(5000, '{') + "x" + std::string(5000, '}') + "y}z", "xy"},
      {"{\\rtf1 a" + std::string(100000, '{') + "b", "ab"},
      // Tracked, the inner group's \uc3 ends with it; untracked, it stays for the rest.
      {R"({\rtf1 {\uc2 {\uc3 }\u269 abc}})", "čc"_cp},
      {"{\\rtf1 " + std::string(999, '{') + "{\\uc2 {\\uc3 }\\u269 abc}" + std::string(999, '}') + "}", "č"_cp},
  });
}

// "{\rt" is too short to be taken for RTF and comes back unchanged; white space before {\rtf is
// accepted and dropped.
TEST(RtfPlainText, InputThatIsNotRtfIsAlreadyPlainText) {
  ExpectPlainTexts({
      {"", ""},
      {"prost\xFD text\r\n", "prost\xFD text\r\n"},
      {"{\\rt", "{\\rt"},
      {"\r\n {\\rtf1 a}", "a"},
  });
}

TEST(RtfPlainText, TheStoredRichTextGivesItsPlainText) {
  TWPRtfStorage storage;
  EXPECT_EQ(storage.GetRtfText()->GetPlainText(), "");
  storage.GetRtfText()->SetRtf(R"({\rtf1\ansi\ansicpg1250 \'8elu\'9dou\'e8k\'fd\par k\'f9\'f2\par})");
  EXPECT_EQ(storage.GetRtfText()->GetPlainText(), "Žluťoučký\r\nkůň"_cp);
}

}  // namespace
