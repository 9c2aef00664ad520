/*
 * Reads RTF into the document model, writes it back and reads it again, checking the model after
 * the first reading and the stability of what is written. The writer has its own way of putting
 * things, so its output is compared not with the source but with a second output made from
 * rereading the first. Further cases cover footnotes, character sets, refused input and numbers
 * out of range. Text in the model is code page 1250 with one byte for each character, so the
 * positions given to AttrAt can be counted from the expected text.
 */
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kept as hex digits because that is how a picture group carries its data unless it announces
// binary bytes; the reader turns each pair into one byte.
const std::string kPng =
    "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8cf0004ff0107"
    "0001ffe2239e590000000049454e44ae426082";

// Czech text, hidden runs, styles, tab stops, a 2x2 table, a picture, a field and a header.
const std::string kReport =
    R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}{\f1\froman\fcharset238 Times New Roman;}})"
    R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
    R"({\stylesheet{\s0 Normal;}{\s1\sbasedon0\snext0\qc\sb120\b\fs28 Nadpis 1;}})"
    R"(\paperw11906\paperh16838\margl1134\margr1134\margt1417\margb1417)"
    R"({\header\pard\qr\plain\f0\fs16 Znaleck\'fd posudek \'e8. 12\par})"
    R"(\pard\s1\qc\sb120\plain\f0\fs28\b Posudek\par)"
    R"(\pard\tx1440\tqr\tx5000\plain\f0\fs20 \'8elu\'9dou\'e8k\'fd k\'f9\'f2\tab {\v skryt\'fd}{\cf1 \u8364?}\par)"
    R"(\trowd\cellx2000\cellx4000\pard\intbl\plain A1\cell B1\cell\row)"
    R"(\trowd\cellx2000\cellx4000\pard\intbl\plain A2\cell B2\cell\row)"
    R"(\pard\plain Obr\'e1zek {\pict\pngblip\picw2\pich1\picwgoal30\pichgoal15 )" + kPng + R"(} a pole )"
    R"({\field{\*\fldinst{ MERGEFIELD Jmeno }}{\fldrslt{Jan Nov\'e1k}}}.\par})";

void Read(const std::string& rtf, TWPDocument& document) { rtf::ReadDocument(rtf, document); }

// Each table cell gives at least one entry of its own, because cells are paragraphs in the same
// list as the text around them.
std::vector<std::string> ParagraphTexts(const TWPParagraphList& list) {
  std::vector<std::string> texts;
  for (const TParagraph* p = list.First(); p; p = p->Next()) texts.push_back(p->Text());
  return texts;
}

TEST(RtfDocument, AReportSurvivesReadWriteAndReadUnchanged) {
  TWPDocument first;
  Read(kReport, first);
  const std::string written = rtf::WriteDocument(first);
  TWPDocument second;
  Read(written, second);
  // Equal output after a second reading shows that nothing the writer produces is lost or altered
  // by the reader.
  EXPECT_EQ(rtf::WriteDocument(second), written);
  EXPECT_EQ(ParagraphTexts(second.Body), ParagraphTexts(first.Body));
  // The walk ends with the shorter list; a difference in length already shows in the comparison of
  // texts above.
  for (const TParagraph *a = first.Body.First(), *b = second.Body.First(); a && b; a = a->Next(), b = b->Next()) {
    EXPECT_EQ(a->Attr, b->Attr);
    for (int i = 0; i < a->Length() && i < b->Length(); ++i) EXPECT_EQ(a->FirstLine()->AttrAt(i), b->FirstLine()->AttrAt(i));
  }
  EXPECT_EQ(second.Styles, first.Styles);
  EXPECT_EQ(second.Header.Page, first.Header.Page);
  EXPECT_EQ(second.Header.Tabs(), first.Header.Tabs());
}

TEST(RtfDocument, TheReportReadsIntoTheModel) {
  TWPDocument document;
  Read(kReport, document);
  // A field appears in the text as its result between two marker characters, each taking one
  // position.
  const std::string field = std::string(1, kFieldStartChar) + "Jan Novák"_cp + kFieldEndChar;
  EXPECT_EQ(ParagraphTexts(document.Body),
            (std::vector<std::string>{"Posudek", "Žluťoučký kůň\tskrytý€"_cp, "A1", "B1", "A2", "B2",
                                      std::string("Obrázek "_cp) + kObjectChar + " a pole " + field + "."}));
  EXPECT_EQ(ParagraphTexts(document.PageHeader), (std::vector<std::string>{"Znalecký posudek č. 12"_cp}));
  EXPECT_EQ(document.Header.Font(1).Name, "Times New Roman");
  EXPECT_EQ(document.Header.Font(0).Charset, 238);
  // Colour 0 is the empty first entry of the table, so red is 1 and blue is 2.
  EXPECT_EQ(document.Header.NrToColor(2), 0x0000FFu);
  EXPECT_EQ(document.Header.Page.LeftMargin, 1134);

  const TParagraph* title = document.Body.First();
  EXPECT_EQ(title->Attr.Style, 1);
  EXPECT_EQ(title->Attr.Alignment, paCenter);
  EXPECT_TRUE(title->FirstLine()->AttrAt(0).Has(afsBold));
  EXPECT_EQ(title->FirstLine()->AttrAt(0).Size, 28);
  ASSERT_EQ(document.Styles.size(), 2u);
  EXPECT_EQ(document.Styles[1].Name, "Nadpis 1");
  EXPECT_EQ(document.Styles[1].BasedOn, 0);
  EXPECT_EQ(document.Styles[1].Par.SpaceBefore, 120);
  EXPECT_TRUE(document.Styles[1].Char.Has(afsBold));

  const TParagraph* text = title->Next();
  ASSERT_EQ(document.Header.Tabs().size(), 2u);
  EXPECT_EQ(document.Header.Tabs()[1], (TTabStop{5000, tkRight}));
  // The document holds one shared list of tab stops, and a paragraph marks those it uses with bits
  // numbered by their place in that list.
  EXPECT_TRUE(text->Attr.Tabs.test(0) && text->Attr.Tabs.test(1));
  // The first word has nine letters, then come a blank and three letters, so the tab is at 13. The
  // hidden word fills 14 to 19 and the coloured euro sign follows at 20.
  EXPECT_TRUE(text->FirstLine()->AttrAt(14).Has(afsHidden));
  EXPECT_FALSE(text->FirstLine()->AttrAt(13).Has(afsHidden));
  EXPECT_EQ(text->FirstLine()->AttrAt(20).Color, 1);

  std::vector<std::array<int, 3>> cells;
  for (const TParagraph* p = text->Next(); p && p->IsTable(); p = p->Next())
    cells.push_back({p->Attr.Cell->Column, p->Attr.Cell->Row, p->Attr.Cell->CellX});
  // Columns and rows count from 0, and the last number is the right edge of the cell as given by
  // cellx.
  EXPECT_EQ(cells, (std::vector<std::array<int, 3>>{{0, 0, 2000}, {1, 0, 4000}, {0, 1, 2000}, {1, 1, 4000}}));

  const TLine& last = *document.Body.Last()->FirstLine();
  // Eight characters come before the picture, so its placeholder is at 8. Another eight separate
  // it from the field, whose start marker is at 17.
  const TAttr& picture = last.AttrAt(8);
  ASSERT_TRUE(picture.Has(afsIsObject));
  const TWPObject* object = document.Object(picture.ObjRef);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Format, "png");
  EXPECT_EQ(object->Data.substr(1, 3), "PNG");
  // The width comes from picwgoal, 30, and not from picw, which is 2.
  EXPECT_EQ(object->Width, 30);
  const TAttr& fieldStart = last.AttrAt(17);
  EXPECT_TRUE(fieldStart.Has(afsIsInsertpoint) && fieldStart.Has(afsHidden));
  ASSERT_NE(document.Field(fieldStart.ObjRef), nullptr);
  // The instruction's keyword and the blanks around it are dropped, leaving the bare field name.
  EXPECT_EQ(document.Field(fieldStart.ObjRef)->Name, "Jmeno");
}

TEST(RtfDocument, FootnotesKeepTheirTextAndTheirPlace) {
  TWPDocument document;
  Read(R"({\rtf1\pard Cena{\super\chftn}{\footnote\pard\plain{\super\chftn} Podle \'e8. 1\par dal\'9a\'ed\tab x\par} celkem\par})",
       document);
  const TLine& line = *document.Body.First()->FirstLine();
  // The whole note shrinks to one mark in the body at position 4, right after the four letters of
  // Cena; its text is kept apart and found through the mark's ObjRef.
  EXPECT_EQ(line.Text(), std::string("Cena") + kFootnoteChar + " celkem");
  const TAttr& mark = line.AttrAt(4);
  EXPECT_TRUE(mark.Has(afsIsFootnote) && mark.Has(afsSuper));
  ASSERT_NE(document.Footnote(mark.ObjRef), nullptr);
  // The note's own number sign and the blank after it are not part of the text. A paragraph end
  // inside becomes a line break, the last one is dropped and the tab stays.
  EXPECT_EQ(*document.Footnote(mark.ObjRef), "Podle č. 1\r\ndalší\tx"_cp);
  TWPDocument again;
  Read(rtf::WriteDocument(document), again);
  EXPECT_EQ(again.Body.First()->Text(), line.Text());
  // The mark's number is taken from the document it is looked up in, as the two documents number
  // their objects independently.
  EXPECT_EQ(*again.Footnote(again.Body.First()->FirstLine()->AttrAt(4).ObjRef), *document.Footnote(mark.ObjRef));
}

TEST(RtfDocument, AFootnotesBlanksAndParagraphEndsAtItsEndsGoAtOnce) {
  struct Case {
    const char* footnote;
    const char* text;
  };
  // Blanks go at both ends and paragraph ends only at the back: the third case keeps its leading
  // line break but loses the blank before it.
  const Case cases[] = {
      {R"( x\par )", "x"},
      {R"( x \par  \par  )", "x"},
      {R"( \par x\par y )", "\r\nx\r\ny"},
  };
  for (const Case& c : cases) {
    TWPDocument document;
    Read(std::string(R"({\rtf1\pard a{\super\chftn}{\footnote\pard\plain{\super\chftn})") + c.footnote + R"(}\par})", document);
    const TAttr& mark = document.Body.First()->FirstLine()->AttrAt(1);
    ASSERT_NE(document.Footnote(mark.ObjRef), nullptr) << c.footnote;
    EXPECT_EQ(*document.Footnote(mark.ObjRef), c.text) << c.footnote;
    const std::string written = rtf::WriteDocument(document);
    TWPDocument again;
    Read(written, again);
    // Trimming must be complete after the first reading, or the second output would be shorter
    // than the first.
    EXPECT_EQ(rtf::WriteDocument(again), written) << c.footnote;
  }
}

TEST(RtfDocument, SmallFeaturesComeBackFromTheirOwnRtf) {
  const std::vector<std::string> cases = {
      R"({\rtf1{\fonttbl{\f3\fnil\fcharset0 Courier;}}\pard\li567\ri283\fi-283\sa60\sl360\slmult1\keepn\qj\plain\f3 a\par})",
      R"({\rtf1{\colortbl;\red1\green2\blue3;}\pard\cbpat1\brdrb\brdrs\brdrw15\brdrcf1\kxtag7\outlinelevel2\plain x\par})",
      R"({\rtf1\pard\plain{\super 2}{\sub 3}{\ul\i\strike u}{\protect p}\par})",
      R"({\rtf1\paperw16838\paperh11906\landscape\kxpagesize9{\footer\pard\plain Strana\par}\pard\plain\par})",
      R"({\rtf1\pard\plain a\tab b\line c\page d\par})",
      R"({\rtf1\pard\plain {\pict{\*\kxobjname 0123456789Foto}\kxobjtag999\jpegblip\picwgoal2000\pichgoal1000 ffd8}\par})",
      R"({\rtf1\trowd{\*\kxtable\kxtp1\kxtp2\kxtp3 Tabulka}\clbrdrt\brdrs\brdrw10\cellx3000\pard\intbl\plain a\par b\cell\row})",
  };
  for (const std::string& rtf : cases) {
    SCOPED_TRACE(rtf);
    TWPDocument first;
    Read(rtf, first);
    const std::string written = rtf::WriteDocument(first);
    TWPDocument second;
    Read(written, second);
    EXPECT_EQ(rtf::WriteDocument(second), written);
    // Going on while either list has a paragraph makes a missing one fail at the assertion, which
    // also stops the test before a null pointer is used.
    for (const TParagraph *a = first.Body.First(), *b = second.Body.First(); a || b; a = a->Next(), b = b->Next()) {
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->Text(), b->Text());
      EXPECT_EQ(a->Attr, b->Attr);
    }
  }
}

struct TextCase {
  std::string rtf;
  std::string text;
};

// Each text reads, and reads again after it was written, as the expected code page 1250 text.
void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.rtf);
    TWPDocument document;
    Read(c.rtf, document);
    EXPECT_EQ(document.Body.First()->Text(), c.text);
    TWPDocument again;
    Read(rtf::WriteDocument(document), again);
    EXPECT_EQ(again.Body.First()->Text(), c.text);
  }
}

// The uc value tells how many fallback characters to skip after a Unicode number: with uc2 both
// escaped bytes are skipped and x stays, with uc0 nothing is. The default is one. Negative numbers
// are 16-bit values, so -3913 means 61623, which has no place in code page 1250 and ends as a
// question mark.
TEST(RtfDocument, UnicodeCharactersAndWesternBytesBecomeCodePage1250) {
  // A font's charset overrides the document's code page, so byte E8 under charset 238 is č
  // although the document says 1252. The last expected text is split after \xA0 because the
  // following b would be read as another hex digit.
  ExpectTexts({
      {R"({\rtf1\uc1\u381?lu\u357?ou\u269?k\u253? k\u367?\u328?})", "Žluťoučký kůň"_cp},
      {R"({\rtf1\uc2\u269\'63\'68x\uc0\u269 y})", "čxčy"_cp},
      {R"({\rtf1\ansicpg1252 caf\'e9 \'80})", "café €"_cp},
      {R"({\rtf1\ansicpg1252{\fonttbl{\f1\fcharset238 Arial CE;}}\f1\'e8})", "č"_cp},
      {R"({\rtf1 \u-3913?x\u12354?y})", "?x?y"},
      {R"({\rtf1 a\~b\_c\{\}\\})", "a\xA0" "b-c{}\\"},
  });
}

TEST(RtfDocument, DamagedRtfIsRefusedAndLeavesAnEmptyText) {
  // The groups are balanced, with kMaxGroupDepth + 2 opened and as many closed, so the depth alone
  // is the reason for the refusal.
  const std::string deep = "{\\rtf1" + std::string(rtf::kMaxGroupDepth + 1, '{') + std::string(rtf::kMaxGroupDepth + 2, '}');
  const std::vector<std::string> cases = {
      "",
      "plain text",
      R"({\rtf1 unterminated)",
      R"({\rtf1 \'4)",
      R"({\rtf1 \'zz})",
      R"({\rtf1 {\pict\pngblip\bin999 ab}})",
      R"({\rtf1 {\pict\pngblip\bin-1 ab}})",
      R"({\rtf1 \)",
      deep,
  };
  for (const std::string& rtf : cases) {
    SCOPED_TRACE(rtf.substr(0, 40));
    TWPDocument document;
    // The document is filled first, so the checks after the failure show that the old text was
    // really removed.
    Read(R"({\rtf1 old text})", document);
    EXPECT_THROW(Read(rtf, document), EReadError);
    // One empty paragraph remains, so First() can still be used after a failed read.
    ASSERT_EQ(document.Body.Count(), 1);
    EXPECT_EQ(document.Body.First()->Length(), 0);
  }
}

TEST(RtfDocument, OutOfRangeNumbersAndTablesDoNotBreakTheModel) {
  TWPDocument document;
  std::string fonts = R"({\rtf1{\fonttbl)";
  // With 300 fonts declared, number 254 is still held, while text in font 299 falls back to
  // kNoFont, as does a number too large to be read.
  for (int i = 0; i < 300; ++i) fonts += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
  fonts += R"(}\f299 a\f9999999999999 b\cf77 c\fs99999 d\s-5\tx99999999999 e\par})";
  Read(fonts, document);
  const TLine& line = *document.Body.First()->FirstLine();
  EXPECT_EQ(line.AttrAt(0).Font, kNoFont);
  EXPECT_EQ(line.AttrAt(1).Font, kNoFont);
  EXPECT_EQ(line.AttrAt(2).Color, 0);
  // The size is cut to the largest signed 16-bit value, whereas the colour number without a table
  // entry becomes 0.
  EXPECT_EQ(line.AttrAt(3).Size, 32767);
  EXPECT_EQ(document.Header.Font(254).Name, "F254");
  std::string tabs = R"({\rtf1\pard)";
  // All 200 positions differ, from 10 to 2000, so none can share an entry; those beyond kTabCount
  // are dropped, both from the shared list and from the paragraph's bits.
  for (int i = 0; i < 200; ++i) tabs += "\\tx" + std::to_string(i * 10 + 10);
  tabs += R"( x\par})";
  Read(tabs, document);
  EXPECT_EQ(document.Header.Tabs().size(), std::size_t(kTabCount));
  EXPECT_EQ(document.Body.First()->Attr.Tabs.count(), std::size_t(kTabCount));
}

}  // namespace
