/*
 * Checks how character positions map to places (paragraph, line, offset) and back, and how caret
 * editing, selections, word attributes and the font table work. Build makes small texts in the
 * model from a shape string, while tests that need hidden text, fonts or tables load RTF. A
 * paragraph end takes one position and a line end none, and the expected numbers follow from that.
 */
#include "WPTestText.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

using wptest::Load;

// A place as (paragraph index, line index, offset), (-1, -1, 0) for the null place.
struct Place {
  int paragraph;
  int line;
  int offset;
  bool operator==(const Place&) const = default;
};

// The paragraph must belong to text, because the walk stops only on reaching it. A null paragraph
// keeps its offset, so it equals the null place only when that is 0.
Place PlaceOf(const TWPRichText& text, const TLocationInRichText& location) {
  if (!location.Paragraph) return {-1, -1, location.Offset};
  int index = 0;
  for (const TParagraph* p = text.Document().Body.First(); p != location.Paragraph; p = p->Next()) ++index;
  return {index, location.Paragraph->IndexOfLine(location.Line), location.Offset};
}

// "ab|cd" as two paragraphs; "ab/cd" as one paragraph with two lines.
void Build(TWPRichText& text, const std::string& shape) {
  // The text starts again with one paragraph of one line, which takes the characters up to the
  // first mark. Each mark moves on to a new line, so "a//b" gives the lines "a", "" and "b".
  text.Clear();
  TParagraph* paragraph = text.Document().Body.First();
  TLine* line = paragraph->FirstLine();
  for (const char ch : shape) {
    if (ch == '|') {
      paragraph = text.Document().Body.InsertAfter(paragraph);
      line = paragraph->FirstLine();
    } else if (ch == '/') {
      line = paragraph->InsertLineAfter(line);
    } else {
      line->Append(ch, TAttr{});
    }
  }
}

TEST(WPPositions, CharacterCountsAndLocationsOfSmallTexts) {
  struct Case {
    std::string shape;
    // Characters plus one for each paragraph end; valid positions stop one short of it. "ab/cd|e"
    // has 5 characters and 2 paragraph ends, so 7.
    int withEnds;
    int withoutEnds;
    std::vector<std::pair<int, Place>> places;
  };
  const Place null{-1, -1, 0};
  // In "a//b" position 1 is the end of the first line and so the start of the second. It goes no
  // further, though the second line is empty and ends there too.
  const std::vector<Case> cases = {
      {"", 1, 0, {{0, {0, 0, 0}}, {1, null}, {-1, null}}},
      {"abc", 4, 3, {{0, {0, 0, 0}}, {3, {0, 0, 3}}, {4, null}}},
      // A paragraph end is the end of the paragraph's last line; the next position starts
      // the next paragraph.
      {"ab|cd", 6, 4, {{2, {0, 0, 2}}, {3, {1, 0, 0}}, {5, {1, 0, 2}}, {6, null}}},
      {"ab||c", 6, 3, {{3, {1, 0, 0}}, {4, {2, 0, 0}}}},
      // The end of a line that has a following line is the start of that line.
      {"ab/cd|e", 7, 5, {{1, {0, 0, 1}}, {2, {0, 1, 0}}, {4, {0, 1, 2}}, {5, {1, 0, 0}}}},
      {"a//b", 3, 2, {{1, {0, 1, 0}}, {2, {0, 2, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    TWPRichText text;
    Build(text, c.shape);
    EXPECT_EQ(text.GetCharCount(true), c.withEnds);
    EXPECT_EQ(text.GetCharCount(false), c.withoutEnds);
    for (const auto& [position, place] : c.places) {
      SCOPED_TRACE(position);
      EXPECT_EQ(PlaceOf(text, text.GetLocation(position)), place);
      if (place.paragraph >= 0) {
        ASSERT_TRUE(text.SetLocation(text.GetLocation(position)));
        EXPECT_EQ(text.GetCPPosition(), position);
      }
    }
  }
}

TEST(WPPositions, ParagraphStartsAndTables) {
  TWPRichText text;
  Build(text, "abc|/|de");
  const TParagraph* third = text.Document().Body.Last();
  EXPECT_EQ(text.GetParStart(text.Document().Body.First()), 0);
  // 3 characters and 1 end for "abc", then 1 end for the paragraph of two empty lines, make 5.
  EXPECT_EQ(text.GetParStart(third), 5);
  EXPECT_FALSE(text.ContainsTable());
  Load(text, R"(\pard x\par\trowd\cellx1000\pard\intbl a\cell\row)");
  EXPECT_TRUE(text.ContainsTable());
}

TEST(WPPositions, SetLocationRefusesForeignAndNullPlacesAndLimitsTheOffset) {
  TWPRichText text;
  TWPRichText other;
  Build(text, "abc/de|f");
  Build(other, "xyz");
  TParagraph* first = text.Document().Body.First();
  EXPECT_FALSE(text.SetLocation({}));
  EXPECT_FALSE(text.SetLocation({first, nullptr, 0}));
  EXPECT_FALSE(text.SetLocation(other.GetLocation(1)));
  // The offset is cut to the line: 99 becomes 2 on "de", so the caret is at 3 + 2 = 5, and below
  // -4 becomes 0.
  EXPECT_TRUE(text.SetLocation({first, first->Line(1), 99}));
  EXPECT_EQ(text.GetCPPosition(), 5);
  EXPECT_TRUE(text.SetLocation({first, first->Line(0), -4}));
  EXPECT_EQ(text.GetCPPosition(), 0);
  // A line of another paragraph stands for the paragraph's first line.
  EXPECT_TRUE(text.SetLocation({text.Document().Body.Last(), first->Line(1), 1}));
  // The last paragraph starts at 6, after 5 characters and 1 end.
  EXPECT_EQ(text.GetCPPosition(), 7);
}

TEST(WPRichText, EditingAtTheCaretKeepsPositionsConsistent) {
  TWPRichText text;
  text.InsertTextAtCP("Posudek\r\nč. 12"_cp, TAttr{});
  EXPECT_EQ(wptest::Paragraphs(text), (std::vector<std::string>{"Posudek", "č. 12"_cp}));
  // 7 letters, 1 for the paragraph end that CR LF makes, and 5 for "č. 12", where _cp makes č a
  // single byte.
  EXPECT_EQ(text.GetCPPosition(), 13);
  text.SetCPPosition(3);
  text.FastInputParagraph();
  EXPECT_EQ(wptest::Paragraphs(text), (std::vector<std::string>{"Pos", "udek", "č. 12"_cp}));
  EXPECT_EQ(text.GetCPPosition(), 4);
  text.SetCPPosition(2);
  text.DeleteTextAtCP(3);  // "s", the paragraph end and "u"
  EXPECT_EQ(wptest::Paragraphs(text), (std::vector<std::string>{"Podek", "č. 12"_cp}));
  text.SetCPPosition(5);
  // The count is cut at the end of the text. Position 5 is the first paragraph's end, so deleting
  // it joins the two paragraphs, and the text of the second goes with it.
  text.DeleteTextAtCP(100);
  EXPECT_EQ(wptest::Paragraphs(text), (std::vector<std::string>{"Podek"}));
  // Writes at the end of the text and leaves the caret at 5.
  text.FastAppendText(" konec", TAttr{});
  EXPECT_EQ(wptest::Paragraphs(text), (std::vector<std::string>{"Podek konec"}));
  EXPECT_EQ(text.GetCPPosition(), 5);
  text.SetCPPosition(1000);
  EXPECT_EQ(text.GetCPPosition(), 11);
  EXPECT_FALSE(text.CPMoveNext());
}

}  // namespace

namespace {

TEST(WPRichText, SelectionsWordsAndWordAttributes) {
  TWPRichText text;
  Load(text, R"(\pard Cena pozemku, cena stavby{\v  skryt\'e1}\par dal\'9a\'ed cena\par)");
  // Position 5 is the p of "pozemku". The 33 positions are 20 visible, 7 hidden (the second space
  // after \v is text), 1 paragraph end and 5 for "další".
  text.SelStart = 5;
  text.SelLength = 33;  // the hidden text and the paragraph end count as positions
  EXPECT_EQ(text.GetSelAsStr(), "pozemku, cena stavby\r\ndalší"_cp);
  text.SetCPPosition(8);
  EXPECT_EQ(text.GetCPWord(), "pozemku");
  // Between "Cena" and the space, the caret counts as in the word before it.
  text.SetCPPosition(4);
  EXPECT_EQ(text.GetCPWord(), "Cena");

  TAttr bold;
  bold.Include(afsBold);
  bold.Size = 24;
  text.SetCPPosition(1);
  // The bits choose what is taken from bold. Both "cena" change although the caret is elsewhere,
  // but "Cena" does not, as case counts.
  text.ChangeAttrOfWord("cena", bold, WhatBit(wtcAddStyle) | WhatBit(wtcSize));
  std::string marks;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    for (int i = 0; i < p->Length(); ++i) marks += p->FirstLine()->AttrAt(i).Has(afsBold) ? 'b' : '.';
  // 14 for "Cena pozemku, ", then the word; 20 for " stavby" (7), the hidden " skrytá" (7) and
  // "další " (6), then the word again.
  EXPECT_EQ(marks, std::string(14, '.') + "bbbb" + std::string(20, '.') + "bbbb");
  EXPECT_EQ(text.Document().Body.Last()->FirstLine()->AttrAt(7).Size, 24);
}

TEST(WPRichText, FontTablesAreFixedAndConverted) {
  TWPRichText text;
  Load(text, R"(\pard x\par)",
       R"({\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset1 Times;}{\f2\fcharset128 Sym;}{\f3\fcharset204 Cyr;}{\f5\fcharset0 Far;}})");
  // Charsets 0, 1 and 128 become 238, while 204 stays. There is no f4, so the rewrite ends there
  // and f5 keeps its 0.
  text.FixFontTable();
  std::vector<int> charsets;
  for (int i : {0, 1, 2, 3, 5}) charsets.push_back(text.Header().Font(i).Charset);
  EXPECT_EQ(charsets, (std::vector<int>{238, 238, 238, 204, 0})) << "the rewrite stops at the first free entry";
  text.ConvertFont([](const AnsiString& name, AnsiString& replacement) {
    if (name == "Times") replacement = "Times New Roman";
  });
  EXPECT_EQ(text.GetFontName(1), "Times New Roman");
  EXPECT_EQ(text.GetFontName(5), "Far");
}

}  // namespace
