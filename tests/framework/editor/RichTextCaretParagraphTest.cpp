// The paragraph being typed in keeps its shaped glyphs, so that painting the caret after a key
// does not shape it whole again; every other paragraph lets them go, as Qt lets them go.
#include "RichTextTesting.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaretMove {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The paragraph that holds the caret after the key, counted from 0.
  int paragraph;
};

// Through the text "První", "Druhý", "Třetí".
const CaretMove kMoves[] = {
    {"to the end of the text", Qt::Key_End, Qt::ControlModifier, 2},
    {"to the start of the text", Qt::Key_Home, Qt::ControlModifier, 0},
    {"Down to the second", Qt::Key_Down, Qt::NoModifier, 1},
    {"along the second", Qt::Key_Right, Qt::NoModifier, 1},
    {"Down to the third", Qt::Key_Down, Qt::NoModifier, 2},
    {"Up to the second", Qt::Key_Up, Qt::NoModifier, 1},
    {"Home of the second, then the second joined to the first", Qt::Key_Home, Qt::NoModifier, 1},
    {"", Qt::Key_Backspace, Qt::NoModifier, 0},
    {"Enter splits the first", Qt::Key_Return, Qt::NoModifier, 1},
    {"Enter at the start of the second", Qt::Key_Return, Qt::NoModifier, 2},
    {"to the end of the text", Qt::Key_End, Qt::ControlModifier, 3},
};

// Which paragraphs keep their glyphs, as "0", "1" and "-" for each.
std::string KeptGlyphs(const QTextDocument& document) {
  std::string kept;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    kept += block.layout()->cacheEnabled() ? std::to_string(block.blockNumber()) : "-";
  return kept;
}

TEST(RichTextCaretParagraphTest, OnlyTheParagraphTheCaretIsInKeepsItsShapedGlyphs) {
  RichTextFixture f;
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetRtfText(RtfOf("První\r\nDruhý\r\nTřetí"_cp));
  QTextDocument* document = editor->Internal()->document();
  for (const CaretMove& move : kMoves) {
    QTest::keyClick(editor->Internal(), move.key, move.modifiers);
    QApplication::processEvents();
    ASSERT_EQ(editor->Internal()->textCursor().blockNumber(), move.paragraph) << move.what;
    std::string expected(std::size_t(document->blockCount()), '-');
    expected[std::size_t(move.paragraph)] = char('0' + move.paragraph);
    EXPECT_EQ(KeptGlyphs(*document), expected) << move.what;
  }
}

}  // namespace
