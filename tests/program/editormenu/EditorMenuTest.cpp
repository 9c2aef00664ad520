/*
 * Checks the editor's context menu as plain data, with no window: which items it offers for the
 * word at the caret, and what a click asks of the editor. A RecordingEditor supplies the word and
 * the selection, a Hunspell speller judges the word, and KXPopupMenuRTFEditPopup rebuilds the item
 * list from both. OnEditorMenuClick then acts on the editor, whose recorded calls are compared in
 * order. Recorded calls are cleared between popup and click, so a comparison covers the click
 * alone.
 */
#include "program/editormenu/EditorMenu.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/HunspellSpeller.h"
#include "RecordingEditor.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Item = TEditorMenuItem;
constexpr int kNone = TEditorMenuItem::kNoImage;

// The five items that open the menu whenever there is an editor. Cut and copy depend on a
// selection; paste and insert as field stay enabled without one.
std::vector<Item> ClipboardItems(bool selection) {
  return {
      {false, emCut, "Vyjmout", 6, selection},
      {false, emCopy, "Kopírovat"_cp, 7, selection},
      {false, emPaste, "Vložit"_cp, 8, true},
      Item::Separator(),
      {false, emInsertAsField, "Vložit jako pole"_cp, kNone, true},
  };
}

// Suggestions follow the clipboard items directly, from index 5 on, and five fixed entries close
// the menu. One suggestion thus gives 5 + 1 + 5 = 11 items.
std::vector<Item> WithSpellingItems(std::vector<Item> items, const std::vector<Item>& suggestions) {
  items.insert(items.end(), suggestions.begin(), suggestions.end());
  items.push_back(Item::Separator());
  items.push_back({false, emSkipWord, "Přeskakovat"_cp, 4, true});
  items.push_back({false, emAddToDictionary, "Přidat do slovníku"_cp, 3, true});
  items.push_back(Item::Separator());
  items.push_back({false, emSpellCheck, "Kontrola pravopisu", 5, true});
  return items;
}

const Item& FindIn(const TEditorMenu& menu, int tag) {
  for (const auto& item : menu.Items())
    if (item.tag == tag) return item;
  // Throwing makes a missing item fail the calling test at once, as a reference has no null to
  // return.
  throw std::runtime_error("no item with tag " + std::to_string(tag));
}

class EditorMenuTest : public testing::Test {
 protected:
  // Sets the editor's state first and then opens the menu, because the items are built from the
  // state at that moment. Later changes to the editor need another popup.
  void Open(std::vector<RecordingEditor::Word> words, int caret, int selLength = 0) {
    editor_.words = std::move(words);
    editor_.caret = caret;
    editor_.selLength = selLength;
    menu_.KXPopupMenuRTFEditPopup(&editor_);
  }
  const Item& Find(int tag) const { return FindIn(menu_, tag); }

  // The order of these members matters: speller_ takes its paths from dir_, and menu_ takes
  // speller_. They are built in this order and destroyed in reverse.
  TempDir dir_;
  THunspellSpeller speller_{{TAXARO_FIXTURES_DIR "/speller/tiny-latin2", dir_.File("CORVINA.DIC"), dir_.Path() + "/"}};
  TEditorMenu menu_{speller_};
  RecordingEditor editor_;
};

TEST_F(EditorMenuTest, AKnownWordOrNoWordGivesOnlyTheClipboardItems) {
  Open({{"kočka"_cp, false}}, 0);
  EXPECT_EQ(menu_.Items(), ClipboardItems(false));
  EXPECT_TRUE(speller_.IsStarted());

  // A speller of its own, since the fixture's has been started by the first popup. With no word at
  // the caret there is nothing to check, so this one must stay unstarted.
  THunspellSpeller untouched({TAXARO_FIXTURES_DIR "/speller/tiny-utf8", dir_.File("C.DIC"), dir_.Path() + "/"});
  TEditorMenu menu(untouched);
  editor_.words = {{"pes", false}};
  editor_.caret = 1;  // between two blanks: no word
  editor_.selLength = 3;
  menu.KXPopupMenuRTFEditPopup(&editor_);
  EXPECT_EQ(menu.Items(), ClipboardItems(true));
  EXPECT_FALSE(untouched.IsStarted());
}

TEST_F(EditorMenuTest, AMisspelledWordGetsItsSuggestionsAndTheSpellingItems) {
  Open({{"kocka", true}}, 0, 2);
  EXPECT_EQ(menu_.Items(), WithSpellingItems(ClipboardItems(true), {{false, emSuggestion, "kočka"_cp, kNone, true}}));

  // With nothing to suggest, a disabled placeholder takes the place of the suggestions and the
  // spelling items still follow.
  Open({{"xqzw", true}}, 0);
  EXPECT_EQ(menu_.Items(), WithSpellingItems(ClipboardItems(false), {{false, emNoSuggestions, "(Žádné návrhy)"_cp, kNone, false}}));
}

TEST_F(EditorMenuTest, AWordOnlyTheUserKnowsStillGetsTheSpellingItems) {
  speller_.Start();
  speller_.AddUserWord(TUserWordType::Learn, "xqzw");
  Open({{"xqzw", false}}, 0);
  // The editor carries no misspelled mark here, so the spelling items come from the speller's
  // knowledge of the learned word: 5 clipboard items, 1 placeholder and 5 spelling items.
  EXPECT_EQ(menu_.Items().size(), 11u);
  EXPECT_EQ(Find(emNoSuggestions).enabled, false);
}

TEST_F(EditorMenuTest, ASpellerThatCannotStartLeavesTheClipboardItemsAndReportsOnce) {
  THunspellSpeller missing({dir_.File("cs_CZ"), dir_.File("CORVINA.DIC"), dir_.Path() + "/"});
  TEditorMenu menu(missing);
  editor_.words = {{"kocka", true}};
  try {
    menu.KXPopupMenuRTFEditPopup(&editor_);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "nelze otevřít hlavní slovník"_cp);
  }
  EXPECT_EQ(menu.Items(), ClipboardItems(false));
  // The same menu opened again must not throw a second time; it just offers the five clipboard
  // items.
  EXPECT_NO_THROW(menu.KXPopupMenuRTFEditPopup(&editor_));
  EXPECT_EQ(menu.Items(), ClipboardItems(false));
}

TEST_F(EditorMenuTest, WithoutAnEditorTheMenuHasNothingAndClicksDoNothing) {
  Open({{"kocka", true}}, 0);
  // Opening without an editor also discards the items left from the popup before.
  menu_.KXPopupMenuRTFEditPopup(nullptr);
  EXPECT_TRUE(menu_.Items().empty());
  EXPECT_NO_THROW(menu_.OnEditorMenuClick(nullptr, {false, emPaste, "Vložit"_cp, 8, true}));

  Open({{"kočka"_cp, false}}, 0);
  editor_.calls.clear();
  // The last popup found a known word, so adding it neither touches the editor nor creates a user
  // dictionary.
  menu_.OnEditorMenuClick(&editor_, {false, emAddToDictionary, "Přidat do slovníku"_cp, 3, true});
  EXPECT_TRUE(editor_.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(dir_.File("USER.DIC")));
}

TEST_F(EditorMenuTest, EachClickDoesItsItemsCommand) {
  struct Case {
    Item item;
    std::vector<std::string> calls;
  };
  // Captions may come back with accelerator marks. One ampersand is removed before the
  // replacement, so "&kočka" gives "kočka" and "ko&&čka" gives "ko&čka". The placeholder and the
  // spell check ask nothing of the editor.
  const Case cases[] = {
      {{false, emCut, "Vyjmout", 6, true}, {"cut"}},
      {{false, emCopy, "&Kopírovat"_cp, 7, true}, {"copy"}},
      {{false, emPaste, "Vložit"_cp, 8, true}, {"paste"}},
      {{false, emSuggestion, "&kočka"_cp, kNone, true}, {"replace kočka"_cp, "clear mark at caret"}},
      {{false, emSuggestion, "ko&&čka"_cp, kNone, true}, {"replace ko&čka"_cp, "clear mark at caret"}},
      {{false, emNoSuggestions, "(Žádné návrhy)"_cp, kNone, false}, {}},
      {{false, emSpellCheck, "Kontrola pravopisu", 5, true}, {}},
  };
  for (const auto& c : cases) {
    Open({{"kocka", true}}, 0);
    editor_.calls.clear();
    menu_.OnEditorMenuClick(&editor_, c.item);
    EXPECT_EQ(editor_.calls, c.calls) << c.item.caption;
  }
}

TEST_F(EditorMenuTest, SkippingOrAddingClearsEveryOccurrenceAndPutsTheCaretBack) {
  for (const int tag : {emSkipWord, emAddToDictionary}) {
    // A fresh folder for each tag, so USER.DIC holds just the one line that this pass writes.
    TempDir dir;
    THunspellSpeller speller({TAXARO_FIXTURES_DIR "/speller/tiny-utf8", dir.File("CORVINA.DIC"), dir.Path() + "/"});
    TEditorMenu menu(speller);
    editor_.words = {{"kocka", true}, {"pes", false}, {"kocka", true}, {"kocka", true}};
    editor_.caret = 2;
    menu.KXPopupMenuRTFEditPopup(&editor_);
    editor_.calls.clear();
    menu.OnEditorMenuClick(&editor_, FindIn(menu, tag));
    // Marks are cleared from the caret onward, so the caret must first go to 0: from position 2
    // the occurrence at 0 would keep its mark. The caret then returns to 2 before the text is
    // reformatted and repainted.
    EXPECT_EQ(editor_.calls, (std::vector<std::string>{"caret 0", "clear marks of kocka", "caret 2", "reformat", "repaint"}));
    for (const auto& word : editor_.words) EXPECT_FALSE(word.misspelled) << word.text;
    // A user dictionary line is a type digit, a tab and the word; skipping writes 1 and adding
    // writes 2.
    EXPECT_EQ(ReadFileBytes(dir.File("USER.DIC")), std::string(tag == emSkipWord ? "1" : "2") + "\tkocka\n");
    EXPECT_TRUE(speller.CheckWord("kocka"));
  }
}

TEST_F(EditorMenuTest, InsertAsFieldNamesTheFieldByTheSelectionWithoutItsBrackets) {
  struct Case {
    AnsiString selection;
    std::vector<std::string> calls;
  };
  // One bracket is dropped at either end if present, so "[[Obec]]" leaves "[Obec]". The save
  // format is ANSI while the selection is read, as RTF would return it wrapped in markup, and it
  // is put back even when an empty selection creates no field.
  const Case cases[] = {
      {"[Jméno znalce]"_cp, {"save format ANSI", "selection = ''", "save format RTF", "field Jméno znalce"_cp}},
      {"Obec", {"save format ANSI", "selection = ''", "save format RTF", "field Obec"}},
      {"[[Obec]]", {"save format ANSI", "selection = ''", "save format RTF", "field [Obec]"}},
      {"[Obec", {"save format ANSI", "selection = ''", "save format RTF", "field Obec"}},
      {"", {"save format ANSI", "save format RTF"}},
  };
  for (const auto& c : cases) {
    Open({{"pes", false}}, 0, int(c.selection.size()));
    editor_.selection = c.selection;
    editor_.calls.clear();
    menu_.OnEditorMenuClick(&editor_, Find(emInsertAsField));
    EXPECT_EQ(editor_.calls, c.calls) << c.selection;
    EXPECT_EQ(editor_.saveFormat, "RTF");
  }
}

// The suggestions the program offers come from Debian's Czech dictionary.
TEST(EditorMenuCzechTest, SuggestionsComeFromTheCzechDictionary) {
  const TSpellerFolders defaults = DefaultSpellerFolders();
  // The expected words need the real Czech dictionary, so the test is skipped where its affix file
  // is absent.
  if (!std::filesystem::exists(defaults.mainDictionary + ".aff"))
    GTEST_SKIP() << "hunspell-cs is not installed";
  TempDir dir;
  THunspellSpeller speller({defaults.mainDictionary, dir.File("CORVINA.DIC"), dir.Path() + "/"});
  TEditorMenu menu(speller);
  RecordingEditor editor;
  editor.words = {{"Prilis", true}, {"zlutoucky", true}, {"kůň"_cp, false}};
  struct Case {
    int caret;
    AnsiString first;
  };
  for (const Case& c : {Case{0, "Příliš"_cp}, Case{1, "žluťoučký"_cp}}) {
    editor.caret = c.caret;
    menu.KXPopupMenuRTFEditPopup(&editor);
    // Guards the access to index 5, the first place after the clipboard items and so the speller's
    // best suggestion.
    ASSERT_GT(menu.Items().size(), 5u);
    EXPECT_EQ(menu.Items()[5], (Item{false, emSuggestion, c.first, kNone, true}));
    EXPECT_EQ(menu.Items().back().tag, emSpellCheck);
  }
  editor.caret = 2;
  menu.KXPopupMenuRTFEditPopup(&editor);
  EXPECT_EQ(menu.Items().size(), 5u);
}

}  // namespace
