#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/template/BookMarkItem.h"
#include "report/engine/template/CommandDecoder.h"
#include "report/engine/template/MarkerCode.h"
#include "report/engine/template/TemplateStyles.h"

#include "ProfileFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A decoded command in one line: type, flags, number, the four texts ("-" for none) and what
// is left of the command text.
std::string Decoded(const char* command) {
  TKXString text(command);
  std::uint32_t consumed = 0;
  const auto item = DecodeCommand(text, consumed);
  if (!item) return std::string("none, left ") + text.c_str();
  const auto shown = [](const std::optional<AnsiString>& t) { return t ? "'" + *t + "'" : std::string("-"); };
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%u %#x %d ", unsigned(item->type), unsigned(item->flags), int(item->number));
  return numbers + shown(item->text1) + " " + shown(item->text2) + " " + shown(item->text3) + " " +
         shown(item->text4) + " | " + std::to_string(consumed) + " left '" + text.c_str() + "'";
}

struct DecodeCase {
  const char* command;
  const char* expected;
};

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, TakesTheCommandAtTheFrontOfTheHiddenText) {
  EXPECT_EQ(Decoded(GetParam().command), GetParam().expected) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Decoding,
    testing::Values(
        // Fields, with flags, a unit, and a blank inside that belongs to the name.
        DecodeCase{"[Cena]", "1 0 -1 'Cena' - - - | 6 left ''"},
        DecodeCase{"[Cena|2t]", "1 0x2400 2 'Cena' - - - | 9 left ''"},
        DecodeCase{"[ Plocha|2j m2]x", "1 0xc00 2 'Plocha' 'm2' - - | 15 left 'x'"},
        DecodeCase{"[Cena ]", "1 0 -1 'Cena ' - - - | 7 left ''"},
        DecodeCase{"[Cena|l L]", "1 0x3 -1 'Cena' - - - | 10 left ''"},
        DecodeCase{"[Cena|2q rest]", "1 0x400 2 'Cena' - - - | 9 left 'rest]'"},
        // Suffixes with two and three forms; a comma only behind the bracket makes no suffix.
        DecodeCase{"[Pocet|rok,roky,let]", "2 0 -1 'Pocet' 'rok' 'roky' 'let' | 20 left ''"},
        DecodeCase{"[Pocet|kus,kusy] [X]", "2 0 -1 'Pocet' 'kus' 'kusy' - | 17 left '[X]'"},
        DecodeCase{"[Cena|2] [A|b,c]", "1 0x400 2 'Cena' - - - | 9 left '[A|b,c]'"},
        // Index numbers, check boxes.
        DecodeCase{"[^Objekt,Cast] a", "14 0 -1 'Objekt,Cast' - - - | 15 left 'a'"},
        DecodeCase{"check(Stav)", "3 0x1 -1 'Stav' - - - | 11 left ''"},
        DecodeCase{"check(Stav, 12)", "3 0x2 12 'Stav' - - - | 15 left ''"},
        DecodeCase{"check(Stav,B2)", "3 0x3 2 'Stav' - - - | 14 left ''"},
        DecodeCase{"check(Stav,R3)", "3 0x4 3 'Stav' - - - | 14 left ''"},
        // Conditions by name and by function, with one and two arguments.
        DecodeCase{"if(Sleva) x", "4 0 -1 'Sleva' - - - | 10 left 'x'"},
        DecodeCase{"if(Je(Byt))", "4 0 -1 'Byt' 'Je' - - | 11 left ''"},
        DecodeCase{"if(Rovno(Druh,2)) [A]", "4 0 -1 'Druh' 'Rovno' '2' - | 18 left '[A]'"},
        DecodeCase{"else  endif", "5 0 -1 - - - - | 6 left 'endif'"},
        DecodeCase{"endif", "6 0 -1 - - - - | 5 left ''"},
        // Loops over a list and through a function; the two forms of their end.
        DecodeCase{"for(i,Objekty)", "7 0 -1 'Objekty' 'i' - - | 14 left ''"},
        DecodeCase{"for(i,Casti,Objekt)", "7 0 -1 'Objekt' 'i' 'Casti' - | 19 left ''"},
        DecodeCase{"for(i,L) func(a,b)", "7 0 -1 'L' 'i' - - | 9 left 'func(a,b)'"},
        DecodeCase{"endfor", "8 0x1 -1 - - - - | 6 left ''"},
        DecodeCase{"endfor- x", "8 0x2 -1 - - - - | 8 left 'x'"},
        DecodeCase{"func(Najdi) ", "9 0 -1 'Najdi' - - - | 12 left ''"},
        // Includes by name and by a data item; a field behind an include is no name of it.
        DecodeCase{"include(Uvod)", "10 0x1 -1 'Uvod' - - - | 13 left ''"},
        DecodeCase{"include([Sablona])", "10 0x2 -1 'Sablona' - - - | 18 left ''"},
        DecodeCase{"include(Uvod)[Cena]", "10 0x1 -1 'Uvod' - - - | 13 left '[Cena]'"},
        // One-character commands, the end of a template and comments.
        DecodeCase{"  #x", "11 0x1 -1 - - - - | 3 left 'x'"}, DecodeCase{"&", "11 0x2 -1 - - - - | 1 left ''"},
        DecodeCase{"@", "11 0x3 -1 - - - - | 1 left ''"}, DecodeCase{"\xA7", "11 0x4 -1 - - - - | 1 left ''"},
        DecodeCase{"*", "12 0x1 -1 - - - - | 1 left ''"}, DecodeCase{"/", "12 0x2 -1 - - - - | 1 left ''"},
        DecodeCase{",", "12 0x3 -1 - - - - | 1 left ''"},
        DecodeCase{"endtemplate rest", "13 0 -1 - - - - | 11 left ' rest'"},
        DecodeCase{"<pozn> [A]", "15 0 -1 - - - - | 6 left ' [A]'"}, DecodeCase{"<bez konce", "15 0 -1 - - - - | 10 left ''"},
        // No command: a stray letter, words in the wrong case, nothing at all.
        DecodeCase{"xfor(i,L)", "none, left xfor(i,L)"}, DecodeCase{"If(A)", "none, left If(A)"},
        DecodeCase{"", "none, left "}, DecodeCase{"   ", "none, left    "},
        // Cut-off commands never read beyond the text.
        DecodeCase{"[", "1 0 -1 '' - - - | 1 left ''"}, DecodeCase{"[A|", "1 0 -1 'A' - - - | 3 left ''"},
        DecodeCase{"check(", "3 0x2 0 '' - - - | 6 left ''"}, DecodeCase{"include([", "10 0x2 -1 '' - - - | 9 left ''"}));

TEST(MarkerCode, WritesFiveBytesOfBase222AndReadsThemBack) {
  for (const std::uint32_t id : {0u, 1u, 221u, 222u, 49283u, 0xFFFFFFFFu}) {
    const AnsiString code = EncodeMarker(id);
    ASSERT_EQ(code.size(), 5u);
    for (const char byte : code) EXPECT_GE(static_cast<unsigned char>(byte), 33);
    EXPECT_EQ(DecodeMarker(code), id);
  }
  EXPECT_EQ(EncodeMarker(223), std::string("\x22\x22!!!"));
  // A zero byte ends a code early.
  EXPECT_EQ(DecodeMarker(std::string("\x22\0\x30", 3)), 1u);
}

struct StyleCase {
  const char* rtf;
  const char* expected;
};

class StylePreparation : public testing::TestWithParam<StyleCase> {};

TEST_P(StylePreparation, GivesTheNormalStyleAFreeNumberUsedByEveryUnstyledParagraph) {
  EXPECT_EQ(PrepareTemplateStyles(GetParam().rtf, "T"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StylePreparation,
    testing::Values(
        // Normal without a number beside styles 1 and 3: number 2 for it and the bare paragraphs.
        StyleCase{"{\\rtf1{\\stylesheet{\\fs20 Normal;}{\\s1 A;}{\\s3\\sbasedon0 B;}}\\pard\\plain x\\par\\pard\\s1 y\\par}",
                  "{\\rtf1{\\stylesheet{\\s2\\fs20 Normal;}{\\s1 A;}{\\s3\\sbasedon2 B;}}\\pard\\plain \\s2 x\\par"
                  "\\pard\\s1 y\\par}"},
        // Normal as "\s0": every "\s0" takes the free number; a paragraph going on with a
        // control word gets the number without a blank.
        StyleCase{"{\\rtf1{\\stylesheet{\\s0\\snext0 Normal;}{\\s1 A;}}\\pard\\s0 x\\pard\\b y}",
                  "{\\rtf1{\\stylesheet{\\s2\\snext2 Normal;}{\\s1 A;}}\\pard\\s2 x\\pard\\s2\\b y}"},
        // An entry without a control word gets one; words that merely begin like \pard stay.
        StyleCase{"{\\rtf1{\\stylesheet\r\n{Normal;}}\\pardirnatural x}",
                  "{\\rtf1{\\stylesheet\r\n{\\s1 Normal;}}\\pardirnatural x}"},
        // No style sheet: unchanged.
        StyleCase{"{\\rtf1\\pard x\\par}", "{\\rtf1\\pard x\\par}"}));

TEST(StylePreparation, RefusesAStyleSheetThatIsNotClosed) {
  const std::string message = RaisedMessage([] { PrepareTemplateStyles("{\\rtf1{\\stylesheet{\\s1 A;}", "Uvod"); });
  EXPECT_EQ(message, "Soubor Uvod obsahuje chybná data."_cp);
}

}  // namespace
