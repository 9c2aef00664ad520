/*
 * Checks two pieces of an object window. Each layout test takes a fresh set of designed control
 * places, lets ArrangeHeaderRow rewrite it in place from a HeaderState, then reads back visibility
 * and coordinates. The last test fills consistency lists and compares the question
 * ObjectCloseQuestionFor builds from them, or its absence.
 */
#include "appraisal/methods/cost/objects/HeaderRow.h"
#include "appraisal/methods/cost/objects/ObjectCloseQuestion.h"

#include "core/data/KXConsistList.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The designed places: name at the top, the other controls anywhere on the first line.
HeaderControls Designed() {
  // Each place is left, top, width and height, so methodChoice ends at 70 + 230 = 300. The
  // expected positions below are worked out from these numbers and change with them.
  HeaderControls c;
  c.nameLabel = {8, 4, 52, 20};
  c.nameEdit = {70, 2, 420, 20};
  c.methodLabel = {8, 4, 52, 20};
  c.methodChoice = {70, 2, 230, 20};
  c.variantLabel = {0, 4, 58, 20};
  c.variantChoice = {0, 2, 220, 20};
  c.partLabel = {510, 4, 58, 20};
  c.partChoice = {578, 2, 220, 20};
  c.used = {700, 2, 140, 20};
  return c;
}

TEST(HeaderRowTest, TheRowFollowsTheNameAndTheMethods) {
  HeaderControls c = Designed();
  ArrangeHeaderRow(c, HeaderState{true, true, 2, true, false, true});
  EXPECT_TRUE(c.methodChoice.visible);
  EXPECT_EQ(c.methodChoice.top, 26);
  // The method selection ends at 300 and a gap of 60 follows, so the label stands at 360. It is 58
  // wide and ends at 418, and a gap of 10 puts the selection at 428.
  EXPECT_EQ(c.variantLabel.left, 300 + 60);
  EXPECT_EQ(c.variantChoice.left, 418 + 10);
  EXPECT_EQ(c.variantLabel.top, 26);
  EXPECT_TRUE(c.partChoice.visible);
  EXPECT_EQ(c.partChoice.left, 578) << "beside the name the part keeps its place";
  EXPECT_TRUE(c.used.visible);
  EXPECT_EQ(c.used.left, 700);
  EXPECT_EQ(c.used.top, 26);
}

TEST(HeaderRowTest, WithoutTheNameTheRowStartsAtTheEdgeAndTakesThePart) {
  HeaderControls c = Designed();
  ArrangeHeaderRow(c, HeaderState{false, true, 1, true, false, true});
  EXPECT_FALSE(c.nameEdit.visible);
  EXPECT_FALSE(c.methodChoice.visible);
  EXPECT_EQ(c.variantLabel.left, 8);
  EXPECT_EQ(c.variantLabel.top, 0);
  // With the name hidden, the row is chained from the left edge: label at 8, selection at 76 to
  // 296, part label at 356, part selection at 424 to 644, check at 704.
  EXPECT_EQ(c.partLabel.left, 8 + 58 + 10 + 220 + 60);
  EXPECT_EQ(c.partChoice.left, c.partLabel.Right() + 10);
  EXPECT_EQ(c.used.left, c.partChoice.Right() + 60);
}

// A long variant caption widens its selection; beside the name only as far as the "used" check.
TEST(HeaderRowTest, TheVariantSelectionWidensToItsLongestCaption) {
  HeaderControls page = Designed();
  HeaderState onPage{false, true, 1, false, false, true};
  onPage.variantTextWidth = 300;
  ArrangeHeaderRow(page, onPage);
  EXPECT_EQ(page.variantChoice.width, 300);
  EXPECT_EQ(page.used.left, page.variantChoice.Right() + 60);

  HeaderControls window = Designed();
  HeaderState inWindow{true, true, 2, false, false, true};
  inWindow.variantTextWidth = 300;
  ArrangeHeaderRow(window, inWindow);
  EXPECT_EQ(window.used.left, 700);
  // The check stays at 700 here, so the selection, which starts at 428, stops at 690. It gets a
  // width of 262 instead of the 300 its caption asks for.
  EXPECT_EQ(window.variantChoice.Right(), 700 - 10);

  HeaderControls narrow = Designed();
  HeaderState shortCaptions{false, true, 1, false, false, true};
  shortCaptions.variantTextWidth = 100;
  ArrangeHeaderRow(narrow, shortCaptions);
  EXPECT_EQ(narrow.variantChoice.width, 220) << "never narrower than designed";
}

TEST(HeaderRowTest, NothingToChooseHidesTheVariantAndAlwaysUsedTheCheck) {
  HeaderControls c = Designed();
  ArrangeHeaderRow(c, HeaderState{true, true, 2, false, true, false});
  EXPECT_FALSE(c.variantLabel.visible);
  EXPECT_FALSE(c.variantChoice.visible);
  EXPECT_FALSE(c.partLabel.visible);
  EXPECT_FALSE(c.used.visible);
  HeaderControls none = Designed();
  // With no method the method label goes too, yet the check stays visible because this state does
  // not mark the object as used in every case.
  ArrangeHeaderRow(none, HeaderState{true, false, 0, false, false, false});
  EXPECT_FALSE(none.methodLabel.visible);
  EXPECT_FALSE(none.variantChoice.visible);
  EXPECT_TRUE(none.used.visible);
}

TEST(ObjectCloseQuestionTest, ErrorsAskToFixThemAndWarningsToEditThem) {
  TKXConsistList clean;
  EXPECT_FALSE(ObjectCloseQuestionFor(clean).has_value());
  TKXConsistList warned;
  warned.AddWarning("chybí popis"_cp, "Popis");
  const auto warning = ObjectCloseQuestionFor(warned);
  ASSERT_TRUE(warning.has_value());
  EXPECT_STREQ(warning->caption, "Upozornění"_cp);
  EXPECT_EQ(warning->flags, unsigned(MB_ICONINFORMATION | MB_YESNO));
  // Both sides become std::string so that contents are compared, not pointers. The question
  // repeats the list's own text and adds one line.
  EXPECT_EQ(std::string(warning->text.c_str()), std::string(warned.AsText().c_str()) + "\nChcete toto upravit?");
  // The copy keeps the warning and gains an error, so this also shows that an error decides the
  // caption, icon and question when both are present.
  TKXConsistList failed = warned;
  failed.AddError("chybí cena"_cp, "Cena");
  const auto error = ObjectCloseQuestionFor(failed);
  ASSERT_TRUE(error.has_value());
  EXPECT_STREQ(error->caption, "Chyba");
  EXPECT_EQ(error->flags, unsigned(MB_ICONWARNING | MB_YESNO));
  EXPECT_EQ(std::string(error->text.c_str()), std::string(failed.AsText().c_str()) + "\nChcete chybu hned napravit?");
}

}  // namespace
