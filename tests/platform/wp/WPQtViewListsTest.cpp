/*
 * Checks the lists of the view against those of the model. ViewMarks reads the marks Qt draws and
 * ModelMarks those the model works out, so each side is judged by itself. The tests fill a view,
 * change or create lists through Qt's own classes, store the view and compare marks, the number of
 * lists and, where the text should be as before, its RTF.
 */
#include "WPTestText.h"

#include "RichTextFixtures.h"
#include "platform/wp/model/WPNumbering.h"
#include "platform/wp/view/WPQtDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// The marks the view draws, block by block; empty for a block outside a list.
std::vector<std::string> ViewMarks(const QTextDocument& view) {
  std::vector<std::string> marks;
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    const QTextList* list = block.textList();
    // Qt's style numbers are negative: disc is -1, circle -2, square -3, and the numbered styles
    // lie below. The range from ListSquare up to ListDisc is therefore the three bullets.
    if (!list) marks.emplace_back();
    else if (list->format().style() >= QTextListFormat::ListSquare && list->format().style() <= QTextListFormat::ListDisc)
      marks.push_back(list->format().style() == QTextListFormat::ListDisc     ? "disc"
                      : list->format().style() == QTextListFormat::ListCircle ? "circle"
                                                                             : "square");
    else marks.push_back(list->itemText(block).toStdString());
  }
  return marks;
}

std::vector<std::string> ModelMarks(const TWPDocument& document) {
  std::vector<std::string> marks;
  // A paragraph outside a list adds an empty mark, so indexes match paragraphs. A bullet is the
  // list's own character here, where ViewMarks has a word.
  for (const TParagraph* p = document.Body.First(); p; p = p->Next()) marks.push_back(NumberMarkOf(document, *p));
  return marks;
}

TEST(WPQtViewLists, TheViewDrawsEveryListParagraphsMarkAndTextAtItsIndent) {
  TWPRichText text;
  text.SetRtfText(ReadRichTextFixture("lists.rtf"));
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  EXPECT_EQ(ViewMarks(view), (std::vector<std::string>{"", "disc", "circle", "disc", "", "1.", "a)", "b)", "2.", "a)"}));
  // The text stands at the left indent; the mark hangs before it.
  const QTextBlockFormat item = view.findBlockByNumber(5).blockFormat();
  // 720 twips are 48 pixels. The block's margin holds the whole indent, so the list's own must be
  // 0, or Qt would add to it.
  EXPECT_DOUBLE_EQ(item.leftMargin(), 720 / 15.0);
  EXPECT_DOUBLE_EQ(item.textIndent(), 0);
  EXPECT_EQ(view.findBlockByNumber(5).textList()->format().indent(), 0);
}

TEST(WPQtViewLists, EditsInTheViewChangeOnlyTheListsTheyTouch) {
  TWPRichText text;
  text.SetRtfText(ReadRichTextFixture("lists.rtf"));
  const AnsiString before = text.GetRtfText();
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  // A new paragraph after "2. výpočet" joins its list, as the editor's Enter does.
  QTextCursor cursor(view.findBlockByNumber(8));
  cursor.movePosition(QTextCursor::EndOfBlock);
  // The new block takes over the format of block 8 and with it the list, so it becomes the next
  // item.
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("závěr"));
  // "1. prohlídka" leaves its list.
  QTextBlock first = view.findBlockByNumber(5);
  first.textList()->remove(first);
  wp::FromQTextDocument(view, text.Document());
  // Without the old "1." the old "2." counts as 1 and the new paragraph as 2.
  EXPECT_EQ(ModelMarks(text.Document()),
            (std::vector<std::string>{"", "\xB7", "o", "\xB7", "", "", "a)", "b)", "1.", "2.", "a)"}));
  EXPECT_EQ(text.Document().NumberLists.size(), 2u) << "no list added";
  // Undone, the text is as it was.
  first = view.findBlockByNumber(5);
  // Block 8 never left the list and so leads back to it. The item is "1." again because Qt numbers
  // by place in the text, not by order of adding.
  view.findBlockByNumber(8).textList()->add(first);
  // BlockUnderCursor takes in the separator before the block, so the paragraph goes and not only
  // its text.
  cursor.select(QTextCursor::BlockUnderCursor);
  cursor.removeSelectedText();
  wp::FromQTextDocument(view, text.Document());
  EXPECT_EQ(text.GetRtfText(), before);
}

TEST(WPQtViewLists, AListThatOpensTheTextIsShownAndKept) {
  TWPRichText text;
  // In \leveltext the first byte is the length, 2; the byte 00 stands for the number of level 0,
  // and the full stop follows it.
  wptest::Load(text, R"(\pard\ls1 a\par\pard\ls1 b\par)",
               R"({\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}})");
  const AnsiString before = text.GetRtfText();
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  EXPECT_EQ(ViewMarks(view), (std::vector<std::string>{"1.", "2."}));
  wp::FromQTextDocument(view, text.Document());
  EXPECT_EQ(text.GetRtfText(), before);
}

TEST(WPQtViewLists, AListTheViewMadeBecomesOneListOfTheText) {
  TWPRichText text;
  wptest::Load(text, R"(\pard a\par\pard b\par\pard c\par)");
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  QTextCursor cursor(view.findBlockByNumber(1));
  QTextListFormat format;
  format.setStyle(QTextListFormat::ListUpperRoman);
  format.setNumberSuffix(QStringLiteral(")"));
  QTextList* list = cursor.createList(format);
  list->add(view.findBlockByNumber(2));
  // The first store adds the list to the model; the later ones have to recognise it, or the count
  // would grow to 2 and 3.
  for (int store = 0; store < 3; ++store) {
    wp::FromQTextDocument(view, text.Document());
    EXPECT_EQ(ModelMarks(text.Document()), (std::vector<std::string>{"", "I)", "II)"}));
    ASSERT_EQ(text.Document().NumberLists.size(), 1u) << "the same list each time the view is stored";
  }
  // A new Qt list has indent 1, by default 40 pixels, and 40 * 15 = 600 twips.
  EXPECT_EQ(text.Document().Body.Last()->Attr.IndentLeft, 600) << "the view's own indent of its list";
  TWPRichText back;
  back.SetRtfText(text.GetRtfText());
  EXPECT_EQ(ModelMarks(back.Document()), (std::vector<std::string>{"", "I)", "II)"}));
}

}  // namespace
