/*
 * Runs the editor's context menu as real Qt widgets over a rich-text editor on a shown form. Some
 * tests install the menu's hook and send a right click, so the popup opens through the editor
 * itself; others call Build and Click directly and inspect the popup without showing it. Text,
 * caret, stored record and user dictionary are then checked for the effect. Tests that depend on
 * Czech spelling are skipped without the dictionary, and the assignment of accelerator keys is
 * checked separately on plain caption lists.
 */
#include "program/editormenuform/EditorPopupMenu.h"
#include "report/forms/texts/MenuAccelerators.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/speller/HunspellSpeller.h"
#include "platform/speller/SpellerFolders.h"
#include "tests/framework/editor/RichTextTesting.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QContextMenuEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// A caption without the accelerator marks the menu gave it.
QString Plain(QString caption) { return caption.remove(QChar('&')); }

// The shown captions of a menu without their accelerators, separators as "-".
std::vector<std::string> Captions(const QMenu& menu) {
  std::vector<std::string> captions;
  for (const QAction* action : menu.actions()) captions.push_back(action->isSeparator() ? "-" : Utf8(Plain(action->text())));
  return captions;
}

std::vector<std::string> Head(const std::vector<std::string>& captions) {
  // The minimum keeps the range valid for a menu of fewer than five entries, which then comes back
  // whole.
  return {captions.begin(), captions.begin() + std::min<std::ptrdiff_t>(5, std::ssize(captions))};
}

std::vector<std::string> Tail(const std::vector<std::string>& captions) {
  // For a menu of exactly five entries this equals Head, so a tail differing from the spelling
  // items means that they are absent.
  return {captions.end() - std::min<std::ptrdiff_t>(5, std::ssize(captions)), captions.end()};
}

const std::vector<std::string> kClipboardItems = {"Vyjmout", "Kopírovat", "Vložit", "-", "Vložit jako pole"};
const std::vector<std::string> kSpellingItems = {"-", "Přeskakovat", "Přidat do slovníku", "-", "Kontrola pravopisu"};

// Compares captions without their accelerator marks, since the menu places those itself. Returns
// null if nothing matches, so callers that dereference the result rely on the item being there.
QAction* ActionNamed(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions())
    if (Plain(action->text()) == caption) return action;
  return nullptr;
}

// A rich-text editor of one paragraph on a shown form, with the menu over a speller whose
// user dictionary lies in a folder of its own.
class EditorPopupMenuTest : public testing::Test {
 protected:
  // Takes the program's own main dictionary by default; a derived fixture passes another path. The
  // user dictionary paths come from dir_, which must therefore be declared before speller_.
  explicit EditorPopupMenuTest(AnsiString dictionary = DefaultSpellerFolders().mainDictionary)
      : speller_({std::move(dictionary), dir_.File("CORVINA.DIC"), dir_.Path() + "/"}) {}

  void SetUp() override {
    editor_ = f_.Make("Text");
    f_.Show();
  }

  static bool CzechDictionaryPresent() { return MainDictionaryPresent(DefaultSpellerFolders()); }

  // Shows the text with the caret at the position.
  void Type(const char* utf8, int caret) {
    // The text is converted from UTF-8 to the ANSI code page before it is wrapped in RTF. The
    // caret is set last, after loading and focusing, so that neither can move it.
    editor_->SetRtfText(RtfOf(AnsiString(QStringToAnsi(QString::fromUtf8(utf8)))));
    RichTextFixture::Focus(editor_);
    editor_->SetCPPosition(caret);
  }
  std::string Text() { return Utf8(AnsiToQString(editor_->GetPlainText())); }

  TempDir dir_;
  THunspellSpeller speller_;
  TEditorPopupMenu menu_{speller_};
  RichTextFixture f_;
  TKXRichText* editor_ = nullptr;
};

// Right-clicks the viewport at the position of the character, and while the menu is open
// hands it to the action; the menu is closed afterwards whatever the action did.
void RightClickAt(TKXRichText& editor, int position, const std::function<void(QMenu&)>& action) {
  // A separate cursor finds the pixel position of the character and leaves the editor's own caret
  // where it is.
  QTextCursor at(editor.Internal()->document());
  at.setPosition(position);
  const QPoint point = editor.Internal()->cursorRect(at).center();
  QWidget* viewport = editor.Internal()->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, point);
  bool seen = false;
  // The timer goes with the function, also when no menu opened to take it.
  QObject scope;
  // Queued before the event is sent, because sendEvent does not return while the menu is open. The
  // timer fires inside the menu's own event loop, where the popup can be reached.
  QTimer::singleShot(0, &scope, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      seen = true;
      action(*menu);
      // Choosing an item has already closed the menu; otherwise it is closed here so that
      // sendEvent can return.
      if (menu->isVisible()) menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
  QApplication::sendEvent(viewport, &event);
  QTest::mouseRelease(viewport, Qt::RightButton, {}, point);
  EXPECT_TRUE(seen) << "no menu opened";
  // The offscreen platform gives the activation back to no window when a popup closes; a
  // desktop gives it back to the editor's.
  editor.window()->activateWindow();
  (void)QTest::qWaitForWindowActive(editor.window());
}

void Choose(QMenu& menu, const QString& caption) {
  // A missing caption ends this function only; the test goes on and the menu is closed by
  // RightClickAt.
  QAction* action = ActionNamed(menu, caption);
  ASSERT_NE(action, nullptr) << Utf8(caption);
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

TEST_F(EditorPopupMenuTest, ASuggestionPickedForAMisspeltCzechWordReplacesItAndIsStored) {
  if (!CzechDictionaryPresent()) GTEST_SKIP() << "hunspell-cs is not installed";
  menu_.Install();
  Type("Rodinný dům má novou střchu z tašek.", 0);
  std::vector<std::string> shown;
  QStringList accelerated;
  // Position 22 lies inside "střchu", which takes up 21 to 26.
  RightClickAt(*editor_, 22, [&](QMenu& menu) {
    shown = Captions(menu);
    for (const QAction* action : menu.actions())
      if (!action->isSeparator()) accelerated.append(action->text());
    SaveShot(menu.grab(), "taxaro-editor-menu.png");
    Choose(menu, QStringLiteral("střechu"));
  });
  EXPECT_EQ(Head(shown), kClipboardItems);
  EXPECT_EQ(Tail(shown), kSpellingItems);
  // replaceInStrings changes the list in place, so it works on a copy. Assigning keys anew to the
  // bare captions must give the very marks that were shown.
  QStringList plain = accelerated;
  EXPECT_EQ(accelerated, WithAccelerators(plain.replaceInStrings("&", ""))) << "each item has a key of its own";
  EXPECT_EQ(Text(), "Rodinný dům má novou střechu z tašek.");
  // Leaving the editor comes before reading the record, since that is the step that stores the
  // text.
  f_.Leave();
  EXPECT_EQ(Utf8(AnsiToQString(f_.StoredPlain())), "Rodinný dům má novou střechu z tašek.");
}

TEST_F(EditorPopupMenuTest, AddingAWordToTheDictionaryMakesItKnownAndKeepsTheCaret) {
  if (!CzechDictionaryPresent()) GTEST_SKIP() << "hunspell-cs is not installed";
  menu_.Install();
  Type("Znalec Xqzwal a Xqzwal", 3);
  // The caret starts at 3, in "Znalec", and the click lands at 9, inside the first "Xqzwal".
  // Expecting 9 below tells the clicked place apart from both the old caret and the start of the
  // text.
  RightClickAt(*editor_, 9, [&](QMenu& menu) { Choose(menu, QStringLiteral("Přidat do slovníku")); });
  EXPECT_TRUE(speller_.CheckWord("Xqzwal"));
  EXPECT_EQ(editor_->GetCPPosition(), 9) << "the caret returns to the word clicked";
  EXPECT_EQ(Text(), "Znalec Xqzwal a Xqzwal");
  EXPECT_NE(ReadFileBytes(dir_.File("USER.DIC")).find("Xqzwal"), std::string::npos);

  // Known to the user's dictionary only, the word still gets the spelling items.
  const auto popup = menu_.Build(editor_);
  EXPECT_NE(ActionNamed(*popup, QStringLiteral("Přeskakovat")), nullptr);
}

TEST_F(EditorPopupMenuTest, TheMenuFollowsTheWordAndTheSelectionAtTheCaret) {
  if (!CzechDictionaryPresent()) GTEST_SKIP() << "hunspell-cs is not installed";
  struct Case {
    const char* name;
    int start;
    int length;
    bool spelling;
    bool cutEnabled;
  };
  // In "Dům  je xqzwq." the blanks are at 3 and 4, "je" starts at 5 and the last word takes up 8
  // to 12. Position 13 is thus just behind its final letter, and that still counts as the word.
  const Case cases[] = {
      {"a known word", 2, 0, false, false},
      {"between two blanks", 4, 0, false, false},
      {"a selection ending before a known word", 0, 5, false, true},
      {"a misspelt word", 9, 0, true, false},
      {"the end of a misspelt word before a full stop", 13, 0, true, false},
  };
  for (const Case& c : cases) {
    Type("Dům  je xqzwq.", 0);
    editor_->SetSelection(c.start, c.length);
    const auto popup = menu_.Build(editor_);
    const std::vector<std::string> shown = Captions(*popup);
    EXPECT_EQ(Head(shown), kClipboardItems) << c.name;
    EXPECT_EQ(Tail(shown) == kSpellingItems, c.spelling) << c.name;
    // Without spelling items the menu must stop after the clipboard items, with no stray
    // separator.
    if (!c.spelling) {
      EXPECT_EQ(shown.size(), 5u) << c.name;
    }
    // The first entry is the cut command, enabled only in the case with a selection.
    EXPECT_EQ(popup->actions().front()->isEnabled(), c.cutEnabled) << c.name;
  }
}

TEST_F(EditorPopupMenuTest, TheMenuEndsWithItsOwnCommandsEvenWhereParagraphsCarryTags) {
  Type("Obec Brno", 2);
  for (const bool tagging : {true, false}) {
    editor_->AllowParTagging = tagging;
    const auto popup = menu_.Build(editor_);
    EXPECT_EQ(Captions(*popup), kClipboardItems) << "tagging " << tagging;
    // None of the entries may open a submenu, whether tagging is on or off.
    for (const QAction* action : popup->actions()) EXPECT_EQ(action->menu(), nullptr) << Utf8(action->text());
  }
}

TEST_F(EditorPopupMenuTest, InsertAsFieldNamesTheFieldByTheSelectionWithoutBrackets) {
  Type("Obec [Obec] leží", 5);
  // Six characters from 5 cover "[Obec]" with both brackets.
  editor_->SetSelection(5, 6);
  const auto popup = menu_.Build(editor_);
  menu_.Click(editor_, *ActionNamed(*popup, QStringLiteral("Vložit jako pole")));
  const TWPRichText& model = editor_->Model();
  ASSERT_NE(model.Document().Field(1), nullptr);
  EXPECT_EQ(model.Document().Field(1)->Name, "Obec");
  // Fields are looked up by number from 1, so a null second field shows that exactly one was made.
  EXPECT_EQ(model.Document().Field(2), nullptr);
  EXPECT_EQ(editor_->TextSaveFormat, "RTF");
  EXPECT_EQ(Text(), "Obec Obec] leží") << "the field shows its name, its opening mark hidden";
}

TEST_F(EditorPopupMenuTest, AReadOnlyEditorKeepsItsText) {
  if (!CzechDictionaryPresent()) GTEST_SKIP() << "hunspell-cs is not installed";
  Type("nova střcha", 7);
  editor_->SetReadOnly(true);
  const auto popup = menu_.Build(editor_);
  // Without suggestions the entry after the clipboard items would be the disabled placeholder, and
  // clicking it would prove nothing. This check makes sure that index 5 is a real suggestion.
  ASSERT_EQ(ActionNamed(*popup, QStringLiteral("(Žádné návrhy)")), nullptr) << "a suggestion to pick";
  menu_.Click(editor_, *popup->actions().at(5));
  editor_->SetSelection(0, 4);
  // Tries a second way of changing the text, with "nova" selected; the popup built earlier serves
  // for this click too.
  menu_.Click(editor_, *ActionNamed(*popup, QStringLiteral("Vložit jako pole")));
  EXPECT_EQ(Text(), "nova střcha");
}

class BrokenSpellerMenuTest : public EditorPopupMenuTest {
 protected:
  // No dictionary exists at this path, so the speller fails at its first start and the tests need
  // no installed Czech dictionary.
  BrokenSpellerMenuTest() : EditorPopupMenuTest(AnsiString("/nonexistent/cs_CZ")) {}
};

TEST_F(BrokenSpellerMenuTest, ASpellerThatCannotStartIsReportedAndLeavesTheClipboardItems) {
  menu_.Install();
  Type("xqzw", 1);
  std::vector<std::string> shown;
  RightClickAt(*editor_, 1, [&](QMenu& menu) { shown = Captions(menu); });
  EXPECT_EQ(shown, kClipboardItems);
  // The failure reaches the user as one message while the menu still opens. The count is asserted
  // first because the next line indexes the list.
  ASSERT_EQ(f_.messages.Shown().size(), 1u);
  EXPECT_EQ(f_.messages.Shown()[0].text, "nelze otevřít hlavní slovník"_cp);
}

TEST(EditorPopupMenuHook, GoesWithTheMenuThatInstalledIt) {
  THunspellSpeller speller({"/nonexistent/cs_CZ", "/nonexistent/C.DIC", "/nonexistent/"});
  {
    // The inner block ends the menu's life before the last check. The hook is static and shared by
    // all rich-text editors, so left in place it would refer to a destroyed menu.
    TEditorPopupMenu menu(speller);
    EXPECT_FALSE(TKXRichText::PopupMenuHook);
    menu.Install();
    EXPECT_TRUE(TKXRichText::PopupMenuHook);
  }
  EXPECT_FALSE(TKXRichText::PopupMenuHook);
}

TEST(MenuAccelerators, EachCaptionTakesTheFirstFreeKey) {
  struct Case {
    QStringList captions;
    QStringList expected;
  };
  // Keys are compared without case: "Vyjmout" takes V, "Vložit" moves on to l, and "vlak" finds
  // both taken and gets a. A caption that already has a mark keeps it, even where K is in use.
  // Brackets and hyphens are passed over while digits count, and "a-b" stays unmarked because a
  // and b are gone.
  const Case cases[] = {
      {{"Vyjmout", "Vložit", "vlak"}, {"&Vyjmout", "V&ložit", "vl&ak"}},
      {{"Kopírovat", "&Kopie", "kopí"}, {"&Kopírovat", "&Kopie", "k&opí"}},
      {{"Čára", "čáp", "(Žádné návrhy)"}, {"&Čára", "č&áp", "(&Žádné návrhy)"}},
      {{"Vyjmout", "Kopírovat", "Vložit", "Vložit jako pole"}, {"&Vyjmout", "&Kopírovat", "V&ložit", "Vl&ožit jako pole"}},
      {{"ab", "ba", "a-b"}, {"&ab", "&ba", "a-b"}},
      {{"", "1. patro"}, {"", "&1. patro"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithAccelerators(c.captions), c.expected) << Utf8(c.captions.join('|'));
}

}  // namespace
