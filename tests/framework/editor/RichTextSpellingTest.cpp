#include "RichTextTesting.h"

#include "platform/speller/Speller.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <string>
#include <vector>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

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

// The red pixels of the view under the characters from one position to another of a line.
int RedPixelsUnder(TKXRichText& editor, int from, int to) {
  QTextDocument* document = editor.Internal()->document();
  const QTextBlock block = document->findBlock(from);
  const QTextLine line = block.layout()->lineForTextPosition(from - block.position());
  const QRectF box = document->documentLayout()->blockBoundingRect(block)
                         .translated(-editor.Internal()->horizontalScrollBar()->value(),
                                     -editor.Internal()->verticalScrollBar()->value());
  const int x1 = int(box.left() + line.cursorToX(from - block.position())) + 1;
  const int x2 = int(box.left() + line.cursorToX(to - block.position())) - 1;
  const int top = int(box.top() + line.y() + line.ascent());
  const QImage shot = editor.Internal()->viewport()->grab().toImage();
  int red = 0;
  for (int x = x1; x < x2; ++x)
    for (int y = top; y < top + int(line.descent()) + 2 && y < shot.height(); ++y) {
      const QColor pixel = shot.pixelColor(x, y);
      if (pixel.red() > 160 && pixel.green() < 120 && pixel.blue() < 120) ++red;
    }
  return red;
}

// Marks set paragraph by paragraph, each followed by a layout of the view from the text's
// start, made a check of a long text take the square of its length; the marks are painted over
// the text now and never laid out.
TEST(RichTextSpellingTest, CheckingEveryWordAgainPaintsTheMarksAndLaysNothingOut) {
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
  } const cases[] = {{"chyba", false}, {"", true}, {"", true}};
  for (const Case& c : cases) {
    checker.known = c.known;
    editor->RecheckSpelling();
    EXPECT_EQ(layouts, 0) << "known: " << c.known;
    for (const int start : starts) EXPECT_EQ(editor->IsMarkedMisspelled(start), c.marked) << start;
    EXPECT_FALSE(editor->IsMarkedMisspelled(6));
    EXPECT_FALSE(editor->IsMarkedMisspelled(22));
    EXPECT_EQ(RedPixelsUnder(*editor, 0, 5) > 0, c.marked) << "known: " << c.known;
    EXPECT_EQ(RedPixelsUnder(*editor, 6, 11), 0) << "known: " << c.known;
  }
}

// The marks of a long text scrolled to its end are painted where the view shows its words.
TEST(RichTextSpellingTest, TheMarksOfALongTextArePaintedWhereverItIsScrolled) {
  RichTextFixture f;
  AnsiString text;
  for (int n = 0; n < 200; ++n) text += "slovo chyba slovo\r\n";
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf(text + "konec chyba"));
  ChybaChecker checker;
  TKXRichText::DefaultSpellCheckWord = checker.Handler();
  TKXRichText* editor = f.Make("Text");
  TKXRichText::DefaultSpellCheckWord = nullptr;
  f.Show();
  QScrollBar* bar = editor->Internal()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const int last = editor->Internal()->document()->lastBlock().position();
  struct Case {
    const char* where;
    int scrolled;
    int chyba;  // a misspelled word in view
    int slovo;  // a word in view that is not
  } const cases[] = {{"at the end", bar->maximum(), last + 6, last}, {"at the start", 0, 6, 0},
                     {"in the middle", bar->maximum() / 2, -1, -1}};
  for (const Case& c : cases) {
    bar->setValue(c.scrolled);
    QApplication::processEvents();
    int chyba = c.chyba;
    int slovo = c.slovo;
    if (chyba < 0) {
      const int middle = editor->Internal()->cursorForPosition(QPoint(5, editor->Internal()->viewport()->height() / 2)).block().position();
      chyba = middle + 6;
      slovo = middle;
    }
    EXPECT_GT(RedPixelsUnder(*editor, chyba, chyba + 5), 0) << c.where;
    EXPECT_EQ(RedPixelsUnder(*editor, slovo, slovo + 5), 0) << c.where;
  }
}

// Which characters of the text the view marks as misspelled.
std::vector<bool> MarkedCharacters(TKXRichText& editor) {
  std::vector<bool> marked;
  for (int at = 0; at < editor.Internal()->document()->characterCount(); ++at) marked.push_back(editor.IsMarkedMisspelled(at));
  return marked;
}

// A key checked every word of its paragraph again (and Qt's highlighter went through all its
// characters), which made each key in a paragraph of a megabyte take a second. A change has the
// words it touches checked and moves the marks after it; what comes out is what checking every
// word would mark.
TEST(RichTextSpellingTest, AnEditChecksTheWordsItTouchesAndMovesTheMarksAfterIt) {
  RichTextFixture f;
  AnsiString paragraph;
  for (int n = 0; n < 300; ++n) paragraph += "chyba" + std::to_string(n) + " slovo" + std::to_string(n) + " ";
  f.record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf(paragraph + "\r\nchybami konec"));
  ChybaChecker checker;
  TKXRichText::DefaultSpellCheckWord = checker.Handler();
  TKXRichText* editor = f.Make("Text");
  TKXRichText::DefaultSpellCheckWord = nullptr;
  f.Show();
  RichTextFixture::Focus(editor);
  struct Case {
    const char* what;
    int at;
    std::function<void()> edit;
    // At most this many words are asked; -1 when the edit joins or splits paragraphs.
    int asked;
  } const cases[] = {
      {"a letter inside a word", 10, [&] { QTest::keyClick(editor->Internal(), Qt::Key_A); }, 1},
      {"a blank that splits a misspelled word", 2, [&] { QTest::keyClick(editor->Internal(), Qt::Key_Space); }, 2},
      {"a backspace that joins the words again", 3, [&] { QTest::keyClick(editor->Internal(), Qt::Key_Backspace); }, 1},
      {"a blank after a word", 6, [&] { QTest::keyClick(editor->Internal(), Qt::Key_Space); }, 2},
      {"a word typed between words", 7, [&] { QTest::keyClicks(editor->Internal(), "chybka"); }, 6},
      {"the selected words replaced by a letter", 200, [&] {
         editor->SetSelection(200, 40);
         QTest::keyClick(editor->Internal(), Qt::Key_X);
       }, 1},
      {"a paragraph split by Enter", 100, [&] { QTest::keyClick(editor->Internal(), Qt::Key_Return); }, -1},
      {"the paragraphs joined again", 100, [&] { QTest::keyClick(editor->Internal(), Qt::Key_Backspace); }, -1},
      {"the paragraphs joined by Delete at a paragraph's end", 0, [&] {
         editor->SetCPPosition(editor->Internal()->document()->firstBlock().length() - 1);
         QTest::keyClick(editor->Internal(), Qt::Key_Delete);
       }, -1},
      {"an undo", 0, [&] { editor->UndoEdit(); }, -1},
  };
  for (const Case& c : cases) {
    editor->SetCPPosition(c.at);
    checker.asked = 0;
    c.edit();
    if (c.asked >= 0) EXPECT_LE(checker.asked, c.asked) << c.what;
    const std::vector<bool> marked = MarkedCharacters(*editor);
    editor->RecheckSpelling();
    EXPECT_EQ(marked, MarkedCharacters(*editor)) << c.what;
  }
  EXPECT_TRUE(editor->IsMarkedMisspelled(0));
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
