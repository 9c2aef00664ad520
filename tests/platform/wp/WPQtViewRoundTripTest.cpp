/*
 * Checks that storing a view changes nothing in a text but what was edited in the view. A
 * parameterised test sends the fixtures through ToQTextDocument and FromQTextDocument without an
 * edit and compares the RTF; the others look at single attributes, a typed word, merged formats
 * and a view stored into another text. Except in that last case, a view is stored into the model
 * it was made from.
 */
#include "WPTestText.h"

#include "RichTextFixtures.h"
#include "platform/wp/view/WPQtDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

class WPQtViewRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(WPQtViewRoundTrip, AnUneditedViewGivesBackTheSameRtf) {
  const AnsiString source = ReadRichTextFixture(GetParam());
  // With an empty source the outputs could agree and prove nothing.
  ASSERT_FALSE(source.empty());
  for (const bool showHidden : {false, true}) {
    TWPRichText text;
    text.SetRtfText(source);
    // The writer's own output is the measure, as the fixture may spell the same text in other RTF.
    const AnsiString before = text.GetRtfText();
    QTextDocument view;
    wp::ToQTextDocument(text.Document(), view, showHidden);
    wp::FromQTextDocument(view, text.Document());
    EXPECT_EQ(text.GetRtfText(), before) << (showHidden ? "hidden text shown" : "hidden text not shown");
    // Twice over, as an editor stores again and again.
    wp::ToQTextDocument(text.Document(), view, showHidden);
    wp::FromQTextDocument(view, text.Document());
    EXPECT_EQ(text.GetRtfText(), before) << "stored a second time";
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WPQtViewRoundTrip, ::testing::ValuesIn(kRichTextFixtures));

TEST(WPQtViewEdits, ParagraphAndCellAttributesTheViewCannotShowStay) {
  TWPRichText text;
  text.SetRtfText(ReadRichTextFixture("borders.rtf"));
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  wp::FromQTextDocument(view, text.Document());
  const TParAttr& bordered = text.Document().Body.First()->Next()->Attr;
  EXPECT_EQ(bordered.Border.Sides, bsTop | bsBottom);
  EXPECT_EQ(bordered.Border.Width, 30);
  EXPECT_TRUE(bordered.Has(paprNewPage));
  EXPECT_EQ(bordered.Shading, 20);

  // The text is replaced as a whole, so the view has to be made anew before it is stored.
  text.SetRtfText(ReadRichTextFixture("tables.rtf"));
  wp::ToQTextDocument(text.Document(), view, false);
  wp::FromQTextDocument(view, text.Document());
  std::vector<int> edges;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    if (p->Attr.Cell) edges.push_back(p->Attr.Cell->CellX);
  // The right cell edge of each paragraph that is in a cell: five of the seven paragraphs counted
  // below.
  EXPECT_EQ(edges, (std::vector<int>{5000, 9000, 5000, 5000, 9000}));
  EXPECT_FALSE(text.Document().Body.First()->Attr.Cell) << "no paragraph was added before the table";
  EXPECT_EQ(text.Document().Body.Count(), 7);
  // Name and indent belong to the table and are reached by the cell's TableId, so that number has
  // to survive the view as well.
  const TWPTable* table = text.Document().Table(text.Document().Body.First()->Next()->Attr.Cell->TableId);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Name, "Plochy");
  EXPECT_EQ(table->IndentLeft, 200);
}

// The RTF of each paragraph as the writer writes it: the text split at paragraph ends.
std::vector<std::string> RtfParagraphs(const AnsiString& rtf) {
  std::vector<std::string> lines;
  // start stands just after the last line end found. What follows the final one is added too, even
  // when empty: "a\nb\n" gives "a", "b" and "".
  std::size_t start = 0;
  for (std::size_t end = rtf.find('\n'); end != AnsiString::npos; end = rtf.find('\n', start)) {
    lines.push_back(rtf.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(rtf.substr(start));
  return lines;
}

TEST(WPQtViewEdits, TypingAWordChangesOnlyItsParagraph) {
  struct Case {
    const char* fixture;
    int block;  // the view's block typed into
  };
  for (const Case& c : {Case{"borders.rtf", 1}, Case{"tables.rtf", 3}, Case{"hidden.rtf", 0}, Case{"word-processor.rtf", 1}}) {
    SCOPED_TRACE(c.fixture);
    TWPRichText text;
    text.SetRtfText(ReadRichTextFixture(c.fixture));
    const std::vector<std::string> before = RtfParagraphs(text.GetRtfText());
    QTextDocument view;
    wp::ToQTextDocument(text.Document(), view, false);
    QTextCursor cursor(view.findBlockByNumber(c.block));
    // Goes from the start of the block to its next word, so the typed text lands within the
    // paragraph.
    cursor.movePosition(QTextCursor::NextWord);
    cursor.insertText(QStringLiteral("nové "));
    wp::FromQTextDocument(view, text.Document());
    const std::vector<std::string> after = RtfParagraphs(text.GetRtfText());
    // The parts are compared by index, which needs equal counts; a paragraph added or lost ends
    // the test here.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) {
        ++changed;
        // é is 233, hexadecimal E9: the writer gives the Unicode number and then the code page
        // byte.
        EXPECT_NE(after[i].find("nov\\u233\\'e9 "), std::string::npos) << after[i];
      }
    EXPECT_EQ(changed, 1);
  }
}

TEST(WPQtViewEdits, WhatTheViewChangedComesBackAndTheRestStays) {
  TWPRichText text;
  text.SetRtfText(ReadRichTextFixture("borders.rtf"));
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  QTextCursor cursor(view.findBlockByNumber(1));
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  // A merge sets only the properties that centred has, here the alignment. setBlockFormat would
  // replace the others too, and the checks of border and indent would lose their sense. The same
  // holds for the italic below.
  cursor.mergeBlockFormat(centred);
  cursor.select(QTextCursor::BlockUnderCursor);
  QTextCharFormat italic;
  italic.setFontItalic(true);
  cursor.mergeCharFormat(italic);
  wp::FromQTextDocument(view, text.Document());
  const TParagraph& paragraph = *text.Document().Body.First()->Next();
  EXPECT_EQ(paragraph.Attr.Alignment, paCenter);
  EXPECT_EQ(paragraph.Attr.Border.Width, 30) << "the border stays";
  EXPECT_EQ(paragraph.Attr.IndentFirst, -360);
  const TAttr& first = paragraph.FirstLine()->AttrAt(0);
  EXPECT_TRUE(first.Has(afsItalic));
  EXPECT_TRUE(first.Has(afsBold));
  EXPECT_EQ(first.Size, 28);
  EXPECT_EQ(text.Document().Header.Font(first.Font).Name, "Times New Roman");
}

TEST(WPQtViewEdits, AViewOfAnotherTextTakesOnlyWhatItShows) {
  TWPRichText source;
  source.SetRtfText(ReadRichTextFixture("borders.rtf"));
  QTextDocument view;
  wp::ToQTextDocument(source.Document(), view, false);
  TWPRichText other;
  other.SetRtfText(ReadRichTextFixture("tabs.rtf"));
  // The indent is taken because the view shows it, and the font arrives by its name, since a font
  // number of source may mean another font in other. The border stays at its default.
  wp::FromQTextDocument(view, other.Document());
  const TParagraph& paragraph = *other.Document().Body.First()->Next();
  EXPECT_EQ(paragraph.Attr.IndentLeft, 720);
  EXPECT_EQ(paragraph.Attr.Border, TBorder()) << "numbers of another text are never taken";
  EXPECT_EQ(other.Document().Header.Font(paragraph.FirstLine()->AttrAt(0).Font).Name, "Times New Roman");
}

}  // namespace
