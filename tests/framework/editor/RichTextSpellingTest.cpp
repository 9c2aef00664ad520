#include "RichTextTesting.h"

#include "platform/speller/Speller.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>
#include <QTextEdit>

namespace {

// Marks every word that starts with "chyb" as misspelled and counts the words asked.
struct ChybaChecker {
  int asked = 0;
  AnsiString known;  // a word that stops being misspelled

  TKXRichText::SpellCheckWordEvent Handler() {
    return [this](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
      ++asked;
      result.Exclude(TSpellCheckFlag::spIgnored);
      if (word.rfind("chyb", 0) == 0 && word != known) result.Include(TSpellCheckFlag::spMisSpelled);
    };
  }
};

TEST(RichTextSpellingTest, MisspelledWordsAreUnderlinedInTheViewAndNeverStored) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("Text s chybou a chybami."));
  const AnsiString stored = f.record.GetRichText("Text")->GetRtfText()->GetRtf();
  ChybaChecker checker;
  TKXRichText::DefaultSpellCheckWord = checker.Handler();
  TKXRichText* editor = f.Make("Text");
  TKXRichText::DefaultSpellCheckWord = nullptr;
  TKXRichText* unchecked = f.Make("Text");
  f.Show();
  EXPECT_GT(checker.asked, 0);
  struct Case {
    int position;
    bool marked;
  } cases[] = {{0, false}, {5, false}, {7, true}, {12, true}, {14, false}, {16, true}, {23, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(editor->IsMarkedMisspelled(c.position), c.marked) << c.position;
    EXPECT_FALSE(unchecked->IsMarkedMisspelled(c.position)) << c.position;
  }
  // The marks are the view's: the text keeps its stored form, also once it is stored again.
  EXPECT_EQ(editor->GetRtfText(), unchecked->GetRtfText());
  RichTextFixture::Focus(editor);
  f.Leave();
  EXPECT_EQ(f.record.GetRichText("Text")->GetRtfText()->GetRtf(), stored);

  // A word the dictionaries learned loses its mark when the words are checked again.
  checker.known = "chybou";
  editor->RecheckSpelling();
  EXPECT_FALSE(editor->IsMarkedMisspelled(7));
  EXPECT_TRUE(editor->IsMarkedMisspelled(16));
}

// Marks set paragraph by paragraph, each followed by a layout of the view from the text's
// start, made a check of a long text take the square of its length.
TEST(RichTextSpellingTest, CheckingEveryWordAgainLaysTheViewOutOnceForAllParagraphs) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("chyba jedna\r\nchyba dva\r\nbez\r\nchyba tri\r\nchyba"));
  ChybaChecker checker;
  TKXRichText::DefaultSpellCheckWord = checker.Handler();
  TKXRichText* editor = f.Make("Text");
  TKXRichText::DefaultSpellCheckWord = nullptr;
  f.Show();
  QTextDocument* document = editor->Internal()->document();
  const std::vector<int> starts = {0, 12, 26, 36};
  int layouts = 0;
  QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::update, editor, [&] { ++layouts; });
  struct Case {
    const char* known;
    bool marked;
    int layouts;
  } const cases[] = {{"chyba", false, 1}, {"", true, 1}, {"", true, 0}};
  for (const Case& c : cases) {
    checker.known = c.known;
    layouts = 0;
    editor->RecheckSpelling();
    EXPECT_EQ(layouts, c.layouts) << "known: " << c.known;
    for (const int start : starts) EXPECT_EQ(editor->IsMarkedMisspelled(start), c.marked) << start;
    EXPECT_FALSE(editor->IsMarkedMisspelled(6));
    EXPECT_FALSE(editor->IsMarkedMisspelled(22));
  }
}

TEST(RichTextSpellingTest, AWordEndedByAKeyReachesTheHandlerThatMaySwallowTheKey) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf(""));
  TKXRichText* editor = f.Make("Text");
  std::vector<std::pair<AnsiString, char>> ended;
  editor->OnAfterCompleteWord = [&](TKXRichText* sender, char& key) {
    ended.emplace_back(sender->GetCPWord(), key);
    if (key == '+' && sender->GetCPWord() == "ab") key = 0;
  };
  f.Show();
  RichTextFixture::Focus(editor);
  QTest::keyClicks(editor->Internal(), "ab+ cd+ x,,y");
  EXPECT_EQ(editor->GetPlainText(), "ab cd+ x,,y");
  // The swallowed "+" leaves the word before the caret, which the blank ends once more.
  const std::vector<std::pair<AnsiString, char>> expected = {{"ab", '+'}, {"ab", ' '}, {"cd", '+'}, {"x", ','}};
  EXPECT_EQ(ended, expected);
}

TEST(RichTextSpellingTest, ChangeAttrOfWordChangesEveryOccurrenceFromTheCaretOn) {
  RichTextFixture f;
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("dom a dom a dom"));
  TKXRichText* editor = f.Make("Text");
  f.Show();
  editor->SetCPPosition(3);
  TAttr bold;
  bold.Include(afsBold);
  editor->ChangeAttrOfWord("dom", bold, WhatBit(wtcAddStyle));
  struct Case {
    int position;
    bool bold;
  } cases[] = {{0, false}, {2, false}, {6, true}, {8, true}, {9, false}, {12, true}, {14, true}};
  for (const Case& c : cases) EXPECT_EQ(AttrAt(*editor, c.position).Has(afsBold), c.bold) << c.position;
}

TEST(RichTextSpellingTest, HiddenTextShowsOnlyWithTheViewOption) {
  RichTextFixture f;
  TWPRichText text;
  TAttr hidden;
  hidden.Include(afsHidden);
  text.InsertTextAtCP("viditelne ", TAttr{});
  text.InsertTextAtCP("skryte", hidden);
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(text.GetRtfText());
  TKXRichText* editor = f.Make("Text");
  f.Show();
  // Hidden text stays in the view, unseen unless the option shows it in grey.
  const auto shown = [editor] {
    QTextCursor cursor(editor->Internal()->document());
    cursor.setPosition(13);
    return cursor.charFormat().foreground().color() == Qt::gray;
  };
  EXPECT_FALSE(shown());
  editor->SetViewOptions(editor->ViewOptions() | ViewBit(wpShowInvisibleText));
  EXPECT_TRUE(shown());
  editor->SetViewOptions(editor->ViewOptions() & ~ViewBit(wpShowInvisibleText));
  EXPECT_FALSE(shown());
  EXPECT_NE(editor->GetRtfText().find("skryte"), AnsiString::npos);
}

TEST(RichTextSpellingTest, PageLayoutsShowThePagesTextColumnAndThePageGapItsEnds) {
  RichTextFixture f;
  TKXRichText* editor = f.Make("Text");
  f.Show();
  struct Case {
    TWPLayoutMode mode;
    QTextEdit::LineWrapMode wrap;
    bool pageEnds;
  } cases[] = {
      {wplayPageGap, QTextEdit::FixedPixelWidth, true},
      {wplayFullLayout, QTextEdit::FixedPixelWidth, false},
      {wplayNormal, QTextEdit::WidgetWidth, false},
  };
  int layoutChanges = 0;
  editor->OnSetLayoutMode = [&](TKXRichText*) { ++layoutChanges; };
  for (const Case& c : cases) {
    editor->SetLayoutMode(c.mode);
    EXPECT_EQ(editor->Internal()->lineWrapMode(), c.wrap) << int(c.mode);
    EXPECT_EQ(editor->PageBreakSpacing() > 0, c.pageEnds) << int(c.mode);
  }
  EXPECT_EQ(layoutChanges, 3);
  // An A4 page with margins of one inch leaves about 16 cm for the text.
  editor->SetLayoutMode(wplayFullLayout);
  EXPECT_NEAR(editor->Internal()->document()->textWidth() / editor->Internal()->logicalDpiX() * 2.54, 21.0, 0.1);
}

}  // namespace
