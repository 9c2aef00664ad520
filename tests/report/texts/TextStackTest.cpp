/*
 * Exercises the snippet stack in memory: counting, deleting, choosing and finding defaults, lookup
 * by shortcut, and the rules for new entries. Most tests share a fixture of three items whose
 * order matters, since methods address items by index and searches return the first match.
 * TMemoryTextStack supplies texts without files, so a find can load one and hand out the item's
 * own stream. The table of contexts is checked on its own at the end.
 */
#include "core/classes/KXBasic.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/MemoryTextStack.h"
#include "report/texts/TextStackContexts.h"
#include "report/texts/TextStackEntry.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Leaves Text null, so a stream that a test later sees must have been loaded by the stack.
TPolozkaZasobniku ItemWithoutText(const char* name, const char* shortcut, std::uint16_t context, bool user = true,
                                  bool isDefault = false) {
  TPolozkaZasobniku item;
  item.Name = name;
  item.Shortcut = shortcut;
  item.Context = context;
  item.UserItem = user;
  item.Default = isDefault;
  return item;
}

// The maker's default of context 700, a user's global and a user's snippet of 700.
class TextStackTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tests rely on these positions: 0 is the maker's item, 1 the global one and 2 the user's
    // item of context 700.
    stack.AddItem(ItemWithoutText("Obec", "ob", 700, false, true));
    stack.AddItem(ItemWithoutText("Úvod"_cp, "uv", 0));
    stack.AddItem(ItemWithoutText("Obec", "ob2", 700));
  }

  // One flag per item in list order, so a single comparison also shows that no other item's
  // default changed.
  std::vector<bool> Defaults() {
    std::vector<bool> flags;
    for (int i = 0; i < stack.Count(); ++i) flags.push_back(stack.GetItem(i).Default);
    return flags;
  }

  TMemoryTextStack stack;
  MessageSink messages;
};

TEST_F(TextStackTest, CountsByKindAndByContext) {
  // The argument picks the kind: 0 counts all items, 1 the user's and 2 the maker's; 3 matches
  // none.
  EXPECT_EQ(stack.Count(0), 3);
  EXPECT_EQ(stack.Count(1), 2);
  EXPECT_EQ(stack.Count(2), 1);
  EXPECT_EQ(stack.Count(3), 0);
  EXPECT_EQ(stack.CountForContext(700), 2);
  EXPECT_EQ(stack.CountForContext(0), 1);
  EXPECT_EQ(stack.CountForContext(701), 0);
}

TEST_F(TextStackTest, DeleteRemovesOnlyTheUsersItemsAndShiftsTheLaterOnes) {
  // Index 0 is the maker's item, so this call leaves the stack at three. The next one removes the
  // global item and the item with ob2 moves from 2 to 1.
  stack.Delete(0);
  ASSERT_EQ(stack.Count(), 3);
  stack.Delete(1);
  ASSERT_EQ(stack.Count(), 2);
  EXPECT_EQ(stack.GetItem(1).Shortcut, "ob2");
}

TEST_F(TextStackTest, SetDefaultTextKeepsOneDefaultPerContextAndRefusesTheGlobalStack) {
  // Item 0 loses its flag although it is the maker's, because it shares context 700 with item 2.
  stack.SetDefaultText(2);
  EXPECT_EQ(Defaults(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(messages.Shown().empty());

  // Item 1 has context 0, the global stack: the call shows one message and leaves the flags as
  // they were.
  stack.SetDefaultText(1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Globální zásobník nemůže mít výchozí text!"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(Defaults(), (std::vector<bool>{false, false, true}));

  // The maker's items cannot be made default.
  stack.SetDefaultText(0);
  EXPECT_EQ(Defaults(), (std::vector<bool>{false, false, true}));
}

TEST_F(TextStackTest, FindDefaultTextGivesTheFirstDefaultOfTheContextRewound) {
  // The maker's default of 700 comes first; the user's later default of 700 is not reached.
  stack.GetItem(2).Default = true;
  TMemoryStream* text = stack.FindDefaultText(700);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text, stack.GetItem(0).Text.get());
  // Writing moves the position to 3, so the second find proves that it rewinds the stream and does
  // not make a new one.
  text->WriteBuffer("abc", 3);
  EXPECT_EQ(stack.FindDefaultText(700), text);
  EXPECT_EQ(text->GetPosition(), 0);
  // The global snippet is no default, and no item has context 701.
  EXPECT_EQ(stack.FindDefaultText(0), nullptr);
  EXPECT_EQ(stack.FindDefaultText(701), nullptr);
}

TEST(TextStackShortcutTest, FindsTheFirstItemOfTheContextOrTheGlobalStackByTheExactWord) {
  // Context 205 has no ab of its own, so the global item 1 answers there, while 204 gets its own
  // item 0. The word po belongs to 205 and is not found from 204. Another case, a mere beginning,
  // an empty word or a longer one finds nothing.
  TMemoryTextStack stack;
  stack.AddItem(ItemWithoutText("Výnos"_cp, "ab", 204));
  stack.AddItem(ItemWithoutText("Globální"_cp, "ab", 0));
  stack.AddItem(ItemWithoutText("Pozemky", "po", 205));
  struct Case {
    std::uint16_t context;
    const char* word;
    int found;  // the item's index, -1 for none
  } cases[] = {
      {204, "ab", 0}, {205, "ab", 1}, {0, "ab", 1},  {205, "po", 2}, {204, "po", -1},
      {204, "AB", -1}, {204, "a", -1}, {204, "", -1}, {901, "abc", -1},
  };
  for (const Case& c : cases) {
    TMemoryStream* found = stack.FindByShortcut(c.context, c.word);
    if (c.found < 0) {
      EXPECT_EQ(found, nullptr) << c.context << " " << c.word;
    } else {
      // The text is loaded on the way; it is the item's own stream.
      ASSERT_NE(found, nullptr) << c.context << " " << c.word;
      EXPECT_EQ(found, stack.GetItem(c.found).Text.get()) << c.context << " " << c.word;
    }
  }
  // The stream is handed over where it stands.
  stack.GetItem(0).Text->WriteBuffer("abc", 3);
  // FindDefaultText goes back to 0, but this lookup does not, so a caller that wants the text from
  // its start has to rewind the stream.
  EXPECT_EQ(stack.FindByShortcut(204, "ab")->GetPosition(), 3);
}

TEST(TextStackDefaultTextTest, ATextThatCannotBeLoadedGivesNone) {
  // LoadItemText does nothing here, so Text stays null even after the stack has asked for it.
  struct UnreadableStack : TZasobnikTextu {
    void LoadItemText(int) override {}
    void Save() override {}
  } stack;
  TPolozkaZasobniku item;
  // Context and flag both match the search below, so a null result comes from the missing text and
  // not from a missing item.
  item.Context = 901;
  item.Default = true;
  stack.AddItem(std::move(item));
  EXPECT_EQ(stack.FindDefaultText(901), nullptr);
}

TEST_F(TextStackTest, RefusesNewEntriesAsThePickerDoes) {
  struct Case {
    const char* name;
    const char* shortcut;
    std::uint16_t context;
    const char* refusal;  // null: accepted
  };
  // The checks have an order: an empty name with the short shortcut x is refused for its name. An
  // empty shortcut is allowed, but a single character is not. Names are compared exactly, so obec
  // passes next to Obec.
  const Case cases[] = {
      {"", "", 0, "Nelze zadat prázdný název"_cp},
      {"", "x", 700, "Nelze zadat prázdný název"_cp},
      {"Nový"_cp, "x", 0, "Zkratka musí mít alespoň dva znaky"_cp},
      {"Nový"_cp, "", 0, nullptr},
      {"Nový"_cp, "xy", 700, nullptr},
      // Two global snippets may not share a name; a global and a local one may.
      {"Úvod"_cp, "", 0, "Nelze zadat již použitý název"_cp},
      {"Úvod"_cp, "", 700, nullptr},
      {"Obec", "", 0, nullptr},
      {"Obec", "", 700, "Nelze zadat již použitý název"_cp},
      {"obec", "", 700, nullptr},
      // A global shortcut must be free in every context, a local one in its own only.
      {"Nový"_cp, "ob2", 0, "Nelze zadat již použitou zkratku"_cp},
      {"Nový"_cp, "ob2", 701, nullptr},
      {"Nový"_cp, "ob2", 700, "Nelze zadat již použitou zkratku"_cp},
      {"Nový"_cp, "uv", 700, nullptr},
  };
  for (const Case& c : cases) {
    // Accepted entries are not added, so every case meets the same three items.
    const char* refusal = RefuseStackEntry(stack, c.name, c.shortcut, c.context);
    // Null would not be a valid argument for std::string, so acceptance is shown as a dash on both
    // sides.
    EXPECT_EQ(std::string(refusal ? refusal : "-"), std::string(c.refusal ? c.refusal : "-"))
        << c.name << " / " << c.shortcut << " / " << c.context;
  }
}

TEST(TextStackContextsTest, TableRowsInTheEditorsOrder) {
  // The 22 rows run from 0 to 21, with context 904 in the last. The array has one more element,
  // the end mark at index 22, and an id without a row gives -1.
  EXPECT_EQ(TextStackContextCount(), 22);
  EXPECT_EQ(TextStackContextRow(0), 0);
  EXPECT_EQ(TextStackContextRow(205), 13);
  EXPECT_EQ(TextStackContextRow(904), 21);
  EXPECT_EQ(TextStackContextRow(25), -1);
  EXPECT_EQ(TextStackContexts[TextStackContextCount()].id, kSelItemEnd);
  EXPECT_STREQ(TextStackContexts[12].text, "Věcná hodnota"_cp);
}

}  // namespace
