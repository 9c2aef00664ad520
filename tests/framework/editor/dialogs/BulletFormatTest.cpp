/*
 * Checks the functions that put list marks on the selected paragraphs of a text and read them
 * back, without any dialog. The fixture's five paragraphs leave one before and one after the usual
 * selection of the middle three, so a mark that spreads too far is noticed. Besides the marks, the
 * tests follow the indents of the paragraphs and the number of lists in the document, which tells
 * joining an existing list from starting another.
 */
#include "framework/editor/dialogs/BulletFormat.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"

#include <gtest/gtest.h>

namespace {

class BulletFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { dlgtest::Fill(text, {"Úvod"_cp, "první"_cp, "druhá"_cp, "třetí"_cp, "Závěr"_cp}); }

  // Selects the paragraphs from first to last (their numbers from 0).
  void Select(int first, int last) {
    const std::vector<TParagraph*> paragraphs = dlgtest::Paragraphs(text);
    const int start = text.GetParStart(paragraphs[std::size_t(first)]);
    text.SetCPPosition(start);
    // Positions run through the whole document, so the length is the end of the last paragraph
    // minus the start of the first. A single paragraph is selected by passing the same index
    // twice.
    text.SelStart = start;
    text.SelLength = text.GetParStart(paragraphs[std::size_t(last)]) + paragraphs[std::size_t(last)]->Length() - start;
  }

  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (const TParagraph* p : dlgtest::Paragraphs(text)) marks.push_back(NumberMarkOf(text.Document(), *p));
    return marks;
  }

  static const TWPNumberLevel& Numbering(std::size_t index) { return NumberingChoices()[index].Level; }
  static const TWPNumberLevel& Bullet(std::size_t index) { return BulletChoices()[index].Level; }

  TWPRichText text;
};

TEST_F(BulletFormatTest, SelectedParagraphsBecomeOneListWithTheLevelsIndents) {
  Select(1, 3);
  EXPECT_TRUE(ApplyNumbering(text, Numbering(0)));
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "1.", "2.", "3.", ""}));
  const TParagraph* second = dlgtest::Paragraphs(text)[2];
  EXPECT_EQ(second->Attr.IndentLeft, kBulletIndent);
  // The first line goes back by the amount the whole paragraph is moved in, so the mark hangs in
  // front of the text.
  EXPECT_EQ(second->Attr.IndentFirst, -kBulletIndent);
  EXPECT_EQ(text.Document().NumberLists.size(), 1u);
  // The same mark again changes nothing.
  EXPECT_FALSE(ApplyNumbering(text, Numbering(0)));
}

TEST_F(BulletFormatTest, AnotherMarkForPartOfAListChangesTheWholeList) {
  Select(1, 3);
  ApplyNumbering(text, Numbering(0));
  // Only the middle paragraph, "b)" afterwards, is selected; its neighbours in the list have to
  // follow.
  Select(2, 2);
  EXPECT_TRUE(ApplyNumbering(text, Numbering(2)));
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "a)", "b)", "c)", ""}));
  EXPECT_EQ(text.Document().NumberLists.size(), 1u);
}

TEST_F(BulletFormatTest, AParagraphAfterAListOfTheSameMarkCountsOnInIt) {
  Select(1, 2);
  ApplyNumbering(text, Numbering(5));
  Select(3, 3);
  ApplyNumbering(text, Numbering(5));
  // Paragraph 3 was numbered in a separate call, yet it gets "III." rather than a new "I.", and
  // the list count stays at one.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "I.", "II.", "III.", ""}));
  EXPECT_EQ(text.Document().NumberLists.size(), 1u);
  // A different mark starts a list of its own.
  Select(4, 4);
  ApplyNumbering(text, Numbering(1));
  EXPECT_EQ(Marks().back(), "1)");
  EXPECT_EQ(text.Document().NumberLists.size(), 2u);
}

TEST_F(BulletFormatTest, NoneTakesParagraphsOutOfTheirListAndGivesUpItsIndents) {
  Select(1, 3);
  ApplyNumbering(text, Bullet(0));
  // Written straight into the attributes, so this left indent no longer matches the one the list
  // gave.
  dlgtest::Paragraphs(text)[3]->Attr.IndentLeft = 1000;  // the user's own indent stays
  Select(2, 3);
  EXPECT_TRUE(ApplyNumbering(text, std::nullopt));
  // Paragraph 1 was not selected and keeps its mark; \x95 is the bullet character in Windows-1250.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "\x95", "", "", ""}));
  EXPECT_EQ(dlgtest::Paragraphs(text)[2]->Attr.IndentLeft, 0);
  EXPECT_EQ(dlgtest::Paragraphs(text)[2]->Attr.IndentFirst, 0);
  EXPECT_EQ(dlgtest::Paragraphs(text)[3]->Attr.IndentLeft, 1000);
  EXPECT_FALSE(ApplyNumbering(text, std::nullopt)) << "nothing left to take out";
}

TEST_F(BulletFormatTest, TheCircleAndTheSquareComeInTheFontsWordProcessorsDrawThemIn) {
  const struct {
    std::size_t bullet;
    const char* font;
  } cases[] = {{0, ""}, {1, "Courier New"}, {2, "Wingdings"}};
  for (const auto& c : cases) {
    // The mark of the previous round is taken off first, so each bullet goes onto a plain
    // paragraph instead of changing an existing list.
    Select(1, 1);
    ApplyNumbering(text, std::nullopt);
    ApplyNumbering(text, Bullet(c.bullet));
    const TWPNumberLevel* level = text.Document().NumberLevel(dlgtest::Paragraphs(text)[1]->Attr.NumberList, 0);
    ASSERT_NE(level, nullptr);
    // A level without a font of its own holds kNoFont, which is mapped to an empty name here and
    // not looked up in the font table.
    EXPECT_EQ(level->Font == kNoFont ? std::string() : text.Header().Font(level->Font).Name, c.font);
    // Without a current level the default one would be compared, so the check fails instead of
    // throwing.
    EXPECT_EQ(CurrentNumberLevel(text).value_or(TWPNumberLevel()), *level);
  }
}

}  // namespace
