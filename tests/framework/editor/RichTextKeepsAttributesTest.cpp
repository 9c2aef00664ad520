/*
 * Checks that a text's RTF survives the way from the record through the editor and back. An
 * unedited text must return byte for byte, while an edited one may differ only where it was
 * edited. The tests fill the record, focus the editor, send keys and leave it, which stores the
 * text; they then inspect the stored RTF directly or read it into a fresh model.
 */
#include "RichTextFixtures.h"
#include "RichTextTesting.h"

#include "platform/wp/model/WPNumbering.h"
#include "Shots.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

AnsiString Stored(RichTextFixture& f) { return f.record.GetRichText("Text")->GetRtfText()->GetRtf(); }

// The paragraphs of the RTF the program writes of a text, split at their ends; the tables of
// fonts and colours and the page setup before them are left out (a store fixes the fonts'
// character sets).
std::vector<AnsiString> WrittenParagraphs(const AnsiString& rtf) {
  // The source and the stored text both pass through the same reader and writer, so two spellings
  // of the same content compare equal.
  TWPRichText text;
  text.SetRtfText(rtf);
  const AnsiString written = text.GetRtfText();
  std::vector<AnsiString> lines;
  // The written text must contain this word: without it start is npos and substr throws
  // std::out_of_range.
  std::size_t start = written.find("\\deftab");
  for (std::size_t end = written.find('\n'); end != AnsiString::npos; end = written.find('\n', start)) {
    lines.push_back(written.substr(start, end - start));
    start = end + 1;
  }
  // What follows the last line end is kept even when empty, so "a\nb\n" gives "a", "b" and "".
  lines.push_back(written.substr(start));
  return lines;
}

class RichTextKeepsAttributes : public ::testing::TestWithParam<const char*> {
 protected:
  // GoogleTest builds a new fixture object for each parameter, so no record or form carries over
  // from one file to the next.
  RichTextFixture f;
};

TEST_P(RichTextKeepsAttributes, AnUneditedTextIsStoredByteForByte) {
  const AnsiString source = ReadRichTextFixture(GetParam());
  // An empty source would make the comparisons below pass without testing anything.
  ASSERT_FALSE(source.empty());
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(source);
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  // Focus alone gives the status stEdited, and the End key only moves the caret; leaving must
  // still give back the source's exact bytes.
  ASSERT_EQ(editor->GetMStatus(), stEdited);
  QTest::keyClick(editor->Internal(), Qt::Key_End);
  f.Leave();
  EXPECT_EQ(Stored(f), source);
  // What the model writes of it stays the same after the editor too, its fields showing values.
  editor->SetFieldViewMode(vmValues);
  TWPRichText text;
  text.SetRtfText(source);
  EXPECT_EQ(editor->GetRtfText(), text.GetRtfText());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RichTextKeepsAttributes, ::testing::ValuesIn(kRichTextFixtures));

TEST(RichTextKeepsAttributesEdited, TypingOneWordChangesOnlyThatParagraph) {
  for (const char* name : {"borders.rtf", "tables.rtf", "word-processor.rtf", "pandoc.rtf"}) {
    SCOPED_TRACE(name);
    RichTextFixture f;
    const AnsiString source = ReadRichTextFixture(name);
    f.record.GetRichText("Text")->GetRtfText()->SetRtf(source);
    TKXRichText* editor = f.Make("Text");
    f.Show();
    RichTextFixture::Focus(editor);
    // Into the second block of the view: a paragraph, or the first cell of a table.
    editor->SetCPPosition(editor->Internal()->document()->findBlockByNumber(1).position());
    QTest::keyClicks(editor->Internal(), "slovo ");
    f.Leave();
    const std::vector<AnsiString> before = WrittenParagraphs(source);
    const std::vector<AnsiString> after = WrittenParagraphs(Stored(f));
    // The loop below indexes both lists by the same number, so a paragraph added or lost has to
    // stop the test here.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) {
        ++changed;
        EXPECT_NE(after[i].find("slovo "), AnsiString::npos) << after[i];
      }
    // Exactly one also rules out zero, which would mean that the typed word was never stored.
    EXPECT_EQ(changed, 1);
  }
}

TEST(RichTextKeepsAttributesEdited, BordersPageBreaksAndCellEdgesSurviveAnEdit) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(ReadRichTextFixture("tables.rtf"));
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  // The letter makes this an edited text; an unedited one comes back byte for byte and would say
  // nothing about what an edit keeps.
  QTest::keyClicks(editor->Internal(), "x");
  f.Leave();
  const AnsiString stored = Stored(f);
  // In RTF \cellx gives a cell's right edge: 5000 and 9000 must be there, and 2000 must not turn
  // up.
  EXPECT_NE(stored.find("\\cellx5000"), AnsiString::npos);
  EXPECT_NE(stored.find("\\cellx9000"), AnsiString::npos);
  EXPECT_NE(stored.find("\\trleft200"), AnsiString::npos);
  EXPECT_NE(stored.find("\\clvertalc"), AnsiString::npos);
  EXPECT_EQ(stored.find("\\cellx2000"), AnsiString::npos);

  f.record.GetRichText("Text")->GetRtfText()->SetRtf(ReadRichTextFixture("borders.rtf"));
  // The same editor is used again, so it has to fetch the text just put into the record before it
  // is typed in.
  editor->GetData();
  RichTextFixture::Focus(editor);
  QTest::keyClicks(editor->Internal(), "x");
  f.Leave();
  TWPRichText back;
  back.SetRtfText(Stored(f));
  // The border and the page break are expected on the second paragraph, read back from the stored
  // RTF by a fresh model.
  const TParAttr& bordered = back.Document().Body.First()->Next()->Attr;
  EXPECT_EQ(bordered.Border.Sides, bsTop | bsBottom);
  EXPECT_EQ(bordered.Border.Width, 30);
  EXPECT_TRUE(bordered.Has(paprNewPage));
}

TEST(RichTextKeepsAttributesEdited, ATextChangedBackAfterAStoreIsStoredAgain) {
  RichTextFixture f;
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "x");
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), "xPůvodní text"_cp);
  // Deleting the "x" brings back the text from before the first store. A store that compared with
  // that older text would see no change and leave "xPůvodní text" in the record.
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClick(editor->Internal(), Qt::Key_Delete);
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), "Původní text"_cp);
}

TEST(RichTextKeepsAttributesEdited, ANewItemOfANumberedListCountsOn) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(ReadRichTextFixture("lists.rtf"));
  TKXRichText* editor = f.Make("Text");
  editor->setGeometry(10, 10, 420, 260);
  f.Show();
  RichTextFixture::Focus(editor);
  // After "2. výpočet": Enter starts the list's next item.
  const QTextBlock item = editor->Internal()->document()->findBlockByNumber(8);
  // A block's length counts its paragraph separator, so one less is the position right after the
  // item's last character.
  editor->SetCPPosition(item.position() + item.length() - 1);
  QTest::keyClick(editor->Internal(), Qt::Key_Return);
  QTest::keyClicks(editor->Internal(), "odhad");
  SaveShot(f.form->grab(), "taxaro_editor_lists.png");
  f.Leave();
  TWPRichText back;
  back.SetRtfText(Stored(f));
  std::vector<std::string> marks;
  for (const TParagraph* p = back.Document().Body.First(); p; p = p->Next()) marks.push_back(NumberMarkOf(back.Document(), *p));
  // The item typed after "2." takes "3.", and the paragraph after it is still marked "a)". The
  // marks before it show the nested "a)" and "b)" leaving the outer count alone.
  EXPECT_EQ(marks, (std::vector<std::string>{"", "\xB7", "o", "\xB7", "", "1.", "a)", "b)", "2.", "3.", "a)"}));
  EXPECT_EQ(back.Document().Body.Last()->Prev()->Text(), "odhad");
  // The new item has to join the list it was typed in; a list made just for it would add to this
  // count.
  EXPECT_EQ(back.Document().NumberLists.size(), 2u);
}

}  // namespace
