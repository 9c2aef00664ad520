/*
 * Exercises the lookup of choice texts and the building of choice menus from flat SelItem tables.
 * Such a table has no separate length: a kSelItemEnd row closes it, and group start and end rows
 * bracket nested choices. The text tests turn a value or code row into its caption, while the menu
 * tests turn a whole table into a tree of entries and check how it is split by limit, break count
 * and group. The tests share no mutable state, so their order does not matter.
 */
#include "ChoiceTesting.h"

#include "framework/controls/choices/KXChoiceMenu.h"
#include "framework/controls/choices/KXChoiceText.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<SelItem> Numbered(int count) {
  std::vector<SelItem> table;
  // Ids run from 100 without gaps, so a walk over the finished menu can detect a lost, repeated or
  // reordered choice.
  for (int i = 0; i < count; ++i) table.push_back({std::uint32_t(100 + i), "x", nullptr, kSelItemNoImage});
  table.push_back({kSelItemEnd, "", nullptr, kSelItemNoImage});
  return table;
}

TEST(ChoiceTextTest, TextsOfValuesWithAndWithoutGroupCaptions) {
  struct Case {
    std::int32_t value;
    bool fullText;
    const char* text;
    bool found;
  };
  // With fullText, enclosing group captions come first, outermost to innermost, joined by " - ":
  // value 7 gives "Stodola" alone or with both captions. Values 5 and -1 match no choice, so the
  // call returns false but still fills in the fallback text.
  const Case cases[] = {
      {1, false, "Rodinný dům"_cp, true},
      {2, false, "Dům s byty"_cp, true},
      {7, false, "Stodola", true},
      {7, true, "Jiné stavby - Zemědělské - Stodola"_cp, true},
      {8, true, "Jiné stavby - Sklad"_cp, true},
      {9, true, "Jiné"_cp, true},
      {5, false, "Neuvedeno", false},
      {-1, true, "Neuvedeno", false},
  };
  for (const Case& c : cases) {
    AnsiString text;
    EXPECT_EQ(CreateChoiceText(text, kBuildingKinds, c.value, c.fullText), c.found) << c.value;
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(ChoiceTextTest, EmptyOrMissingTablesAndTheFirstChoice) {
  const SelItem empty[] = {{kSelItemEnd, "", nullptr, kSelItemNoImage}};
  const SelItem grouped[] = {{kSelItemGroupStart, "G", nullptr, kSelItemNoImage},
                             {4, "a", nullptr, kSelItemNoImage},
                             {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
                             {kSelItemEnd, "", nullptr, kSelItemNoImage}};
  AnsiString text;
  // A table holding just its end row still reports success for value 0, whereas a null table
  // reports failure; both leave the fallback text.
  EXPECT_TRUE(CreateChoiceText(text, empty, 0, false));
  EXPECT_EQ(text, "Neuvedeno");
  EXPECT_FALSE(CreateChoiceText(text, nullptr, 0, false));
  EXPECT_EQ(text, "Neuvedeno");
  EXPECT_EQ(FirstChoiceId(nullptr), -1);
  EXPECT_EQ(FirstChoiceId(grouped), 4);
  // FirstChoiceId returns a signed value, so the cast is needed to compare it with the unsigned
  // end marker.
  EXPECT_EQ(std::uint32_t(FirstChoiceId(empty)), kSelItemEnd);
  EXPECT_EQ(FirstChoiceId(kBuildingKinds), 1);
}

TEST(ChoiceTextTest, CodeListRows) {
  // The row with null pointers ends the list and is not counted, hence two rows here.
  const BookCodeItem rows[] = {{0, "A1", "Cihla", {}}, {0, "B2", "Dřevo"_cp, {}}, {0, nullptr, nullptr, {}}};
  EXPECT_EQ(BookCodeRowCount(rows), 2u);
  EXPECT_EQ(FindBookCodeRow(rows, "B2"), 1);
  EXPECT_EQ(FindBookCodeRow(rows, "b2"), -1) << "codes compare byte for byte";
  EXPECT_EQ(BookCodeRowText(rows, 1), "Dřevo"_cp);
  EXPECT_EQ(BookCodeRowText(rows, 2), "Neuvedeno");
  EXPECT_EQ(BookCodeRowText(rows, -1), "Neuvedeno");
  // Each choice takes its row index as id, so "B2" in row 1 becomes id 1; the end marker makes the
  // size 3.
  const std::vector<SelItem> choices = BookCodeChoices(rows);
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[1].id, 1u);
  EXPECT_EQ(std::string(choices[1].text), "Dřevo"_cp);
  EXPECT_EQ(choices[2].id, kSelItemEnd);
}

TEST(ChoiceMenuTest, TheColumnLimitComesFromTheScreenAndNeverFallsBelowTwo) {
  EXPECT_EQ(MenuColumnItemsForScreen(768, 15), 46);
  EXPECT_EQ(MenuColumnLimit(46), 36);
  EXPECT_EQ(MenuColumnLimit(1), 2);
  EXPECT_EQ(MenuColumnLimit(-3), 2);
}

// Counts the choices of a level and follows its "Další..." items.
void ExpectLevels(const std::vector<TKXChoiceMenuEntry>& level, int limit, std::uint32_t& nextId) {
  // Counts this level alone; nextId is passed by reference so that numbering carries on through
  // the nested levels.
  int choices = 0;
  for (std::size_t i = 0; i < level.size(); ++i) {
    const TKXChoiceMenuEntry& entry = level[i];
    if (entry.kind == TKXChoiceMenuEntry::ckMore) {
      EXPECT_EQ(entry.text, "Další..."_cp);
      EXPECT_EQ(i + 1, level.size()) << "the continuation ends its level";
      ExpectLevels(entry.children, limit, nextId);
      continue;
    }
    EXPECT_EQ(entry.id, nextId++);
    ++choices;
  }
  // One place per level is reserved for the continuation item: limit 10 allows nine choices, and
  // limit 2 allows one, which nests 50 choices at least 50 levels deep.
  EXPECT_LE(choices, limit - 1);
}

TEST(ChoiceMenuTest, ALongTableContinuesInNestedMoreItems) {
  for (int limit : {2, 5, 10, 36}) {
    const std::vector<SelItem> table = Numbered(50);
    const auto menu = BuildChoiceMenu(table.data(), limit, 0, false);
    std::uint32_t nextId = 100;
    ExpectLevels(menu, limit, nextId);
    EXPECT_EQ(nextId, 150u) << "every choice is offered once, limit " << limit;
  }
}

TEST(ChoiceMenuTest, ABreakCountBelowTheLimitMakesColumnsInsteadOfMoreItems) {
  const std::vector<SelItem> table = Numbered(80);
  const auto menu = BuildChoiceMenu(table.data(), 36, 25, false);
  ASSERT_EQ(menu.size(), 80u);
  // Breaks fall before items 25, 50 and 75, giving columns of 25, 25, 25 and 5. Item 0 starts the
  // first column and needs no break.
  for (std::size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(menu[i].kind, TKXChoiceMenuEntry::ckChoice);
    EXPECT_EQ(menu[i].barBreak, i == 25 || i == 50 || i == 75) << i;
  }
  // A break count at or above the limit breaks columns and still continues by count.
  const auto both = BuildChoiceMenu(table.data(), 10, 10, false);
  EXPECT_EQ(both.back().kind, TKXChoiceMenuEntry::ckMore);
  // Nine choices plus the continuation item fill the limit of 10.
  EXPECT_EQ(both.size(), 10u);
}

TEST(ChoiceMenuTest, GroupsBecomeSubmenusAndDisabledEntriesCannotBePicked) {
  const SelItem table[] = {
      {1, "a", nullptr, 2},
      {2, "b", nullptr, kSelItemDisabled},
      {kSelItemGroupStart, "G", "Alt", kSelItemNoImage},
      {3, "c", nullptr, kSelItemDisabled},
      {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
      {kSelItemGroupStart, "H", nullptr, kSelItemNoImage},
      {4, "d", "dd", kSelItemNoImage},
      {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
      {kSelItemEnd, "", nullptr, kSelItemNoImage},
  };
  const auto menu = BuildChoiceMenu(table, 36, 0, true);
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_EQ(menu[0].imageIndex, 2);
  EXPECT_TRUE(menu[0].enabled);
  EXPECT_FALSE(menu[1].enabled);
  // The fourth field holds either an image index or the disabled marker, so a disabled entry has
  // no image and reports -1.
  EXPECT_EQ(menu[1].imageIndex, -1);
  EXPECT_EQ(menu[2].kind, TKXChoiceMenuEntry::ckGroup);
  EXPECT_EQ(menu[2].text, "G") << "menus show the caption, not the alternative text";
  EXPECT_FALSE(menu[2].enabled) << "its first member is disabled";
  ASSERT_EQ(menu[3].children.size(), 1u);
  EXPECT_TRUE(menu[3].enabled);
  EXPECT_EQ(menu[3].children[0].text, "d");
  EXPECT_EQ(BuildChoiceMenu(table, 36, 0, false)[0].imageIndex, -1) << "no images without an image list";
}

TEST(ChoiceMenuTest, AGroupLeftOpenEndsTheMenu) {
  const SelItem table[] = {{kSelItemGroupStart, "G", nullptr, kSelItemNoImage},
                           {1, "a", nullptr, kSelItemNoImage},
                           {kSelItemEnd, "", nullptr, kSelItemNoImage}};
  // The end row closes the table even inside a group, and the choices read so far stay in the
  // submenu.
  const auto menu = BuildChoiceMenu(table, 36, 0, false);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].children.size(), 1u);
  EXPECT_TRUE(BuildChoiceMenu(nullptr, 36, 0, false).empty());
}

}  // namespace
