/*
 * Drives the snippet editor window on an in-memory stack of seven snippets and checks the tree,
 * the text editor and the stack against each other. Snippets are addressed by their position in
 * the stack, so the order in which the fixture adds them is part of what the tests expect.
 * Commands that open the modal item dialog need an action queued before the call, while message
 * boxes are recorded and answered by the message sink. The global stack pointer is set before the
 * window is created and cleared only after the window is gone.
 */
#include "core/data/KXDataClassObject.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/forms/texts/ZasobnikItem.h"
#include "report/texts/MemoryTextStack.h"
#include "report/texts/TextStackItemClass.h"
#include "tests/support/MessageSink.h"
#include "tests/report/forms/texts/ItemTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the action on the item dialog once it is shown modally.
void WhenItemDialogOpens(std::function<void(TFZasobnikItem&)> action) {
  // The zero timer fires only when an event loop runs, which here is the one the modal dialog
  // spins. So the action must be queued before the command that opens the dialog, and it is
  // captured by copy because this function has returned by then.
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<TFZasobnikItem*>(QApplication::activeModalWidget());
    // A failed assertion leaves only this lambda: the action is skipped, but the command that
    // opened the dialog is still running.
    ASSERT_NE(dialog, nullptr);
    action(*dialog);
  });
}

// Stack index: 0 the maker's default of 700, 1 the maker's other snippet of 700, 2 a user's
// global snippet, 3 the user's default of 700, 4 and 5 user's snippets of 700 and 801, 6 a
// snippet of a context outside the table.
class ZasobnikEditTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each call appends, so these lines fix the indexes 0 to 6 that the tests pass to Select,
    // NodeOf and GetItem. Inserting a line in the middle would shift the expectations.
    Add("Mapa", "", 700, "Mapa obce", false, true);
    Add("Katastr", "", 700, "Katastr", false, false);
    Add("Úvod"_cp, "uv", 0, "Úvodní text"_cp);
    Add("Obec", "ob", 700, "Obec leží v kraji"_cp, true, true);
    Add("Alej", "", 700, "Podél cesty"_cp);
    Add("Cena", "", 801, "Cena stavby");
    Add("Starý"_cp, "", 25, "Z dřívějška"_cp);
    ZasobnikTextu = &stack;
    window = new TFZasobnikEdit;
    window->show();
    window->FillTree(-1);
  }

  void TearDown() override {
    // The window goes while the global pointer still leads to the stack. After a test that closed
    // the window the QPointer is null, and deleting null does nothing.
    delete window.data();
    ZasobnikTextu = nullptr;
  }

  // The defaults describe a user's snippet that is not the default of its context; the maker's
  // snippets pass false for user.
  void Add(const char* name, const char* shortcut, std::uint16_t context, const char* text, bool user = true,
           bool isDefault = false) {
    TPolozkaZasobniku item;
    item.Name = name;
    item.Shortcut = shortcut;
    item.Context = context;
    item.UserItem = user;
    item.Default = isDefault;
    item.Text = RichTextStream(text);
    // Size repeats the byte length of the text stream, so it has to be read before the item is
    // moved into the stack.
    item.Size = std::uint32_t(item.Text->GetSize());
    stack.AddItem(std::move(item));
  }

  // The row is the place in the context table: row 0 holds context 0, row 1 context 700 and row 12
  // context 801. Children dereferences the result, so the row must exist.
  QTreeWidgetItem* Context(int row) const { return window->KXTreeView1->topLevelItem(row); }

  // The names under a context node with their stack indexes.
  std::vector<std::string> Children(int row) const {
    std::vector<std::string> names;
    QTreeWidgetItem* root = Context(row);
    for (int i = 0; i < root->childCount(); ++i)
      names.push_back(root->child(i)->text(0).toStdString() + "#" +
                      std::to_string(root->child(i)->data(0, TFZasobnikEdit::kNodeDataRole).toInt()));
    return names;
  }

  // Goes through the tree's current item, as a user's click would, so the window's reaction to a
  // change of selection runs too.
  void Select(int index) { window->KXTreeView1->setCurrentItem(window->NodeOf(index)); }

  TMemoryTextStack stack;
  // Becomes null by itself when the window is destroyed, which lets the closing test see the
  // deletion and keeps TearDown from deleting twice.
  QPointer<TFZasobnikEdit> window;
  MessageSink messages;
};

TEST_F(ZasobnikEditTest, TreeShowsEveryContextOfTheTableWithItsSnippets) {
  ASSERT_EQ(window->KXTreeView1->topLevelItemCount(), 22);
  EXPECT_EQ(Context(0)->text(0), AnsiToQString("Globální popisy"_cp));
  EXPECT_EQ(Context(21)->text(0), AnsiToQString("Supervize"_cp));
  // On a context node the role holds the row in the table, on a snippet node the index in the
  // stack. Deleting a snippet has to keep the two apart.
  EXPECT_EQ(Context(13)->data(0, TFZasobnikEdit::kNodeDataRole).toInt(), 13);
  EXPECT_EQ(Children(0), (std::vector<std::string>{"Úvod#2"}));
  // The children are sorted by name, not by stack index, and the maker's and the user's snippets
  // are mixed: Alej is 4, yet comes before Katastr, which is 1.
  EXPECT_EQ(Children(1), (std::vector<std::string>{"Alej#4", "Katastr#1", "Mapa#0", "Obec#3"}));
  EXPECT_EQ(Children(12), (std::vector<std::string>{"Cena#5"}));
  // A snippet of a context outside the table is not shown.
  EXPECT_EQ(window->NodeOf(6), nullptr);

  struct StateCase {
    int index;
    int image;
  };
  // The image follows from two flags, maker or user and default or not. A user's snippet that is
  // not the default, such as 4, has no image and gives -1.
  for (const StateCase& c : {StateCase{0, TFZasobnikEdit::kMakerDefaultImage},
                             StateCase{1, TFZasobnikEdit::kMakerItemImage},
                             StateCase{3, TFZasobnikEdit::kUserDefaultImage}, StateCase{4, -1}})
    EXPECT_EQ(window->NodeOf(c.index)->data(0, TFZasobnikEdit::kStateImageRole).toInt(), c.image) << c.index;

  // Filling marks the whole stack for writing anew and every shown snippet as changed.
  EXPECT_TRUE(stack.FullRewrite);
  EXPECT_TRUE(stack.GetItem(4).Modified);
  EXPECT_FALSE(stack.GetItem(6).Modified);
}

TEST_F(ZasobnikEditTest, SelectingASnippetShowsItAndStoresTheTextTypedIntoTheOneBefore) {
  // Nothing is selected after the fill, so the item commands start disabled.
  EXPECT_FALSE(window->ToolButton2->isEnabled());
  Select(4);
  EXPECT_EQ(window->ShownIndex(), 4);
  EXPECT_EQ(window->NazevLabel->text(), "Alej");
  EXPECT_EQ(window->FTextEditorFrame1->GetPlainText(), "Podél cesty"_cp);
  for (QAction* command : {window->ToolButton2, window->ToolButton3, window->ToolButton8})
    EXPECT_TRUE(command->isEnabled());

  // With the caret at 0 the typed word lands before the old text, so the stored result shows both
  // parts in a known order.
  window->FTextEditorFrame1->SetCPPosition(0);
  window->FTextEditorFrame1->InsertTextAtCP("Dlouhá "_cp);
  // Moving to another snippet is what writes the editor's text back to snippet 4; no save command
  // is called in between.
  Select(2);
  EXPECT_EQ(window->NazevLabel->text(), AnsiToQString("Úvod"_cp));
  EXPECT_EQ(window->ShortcutLabel->text(), "uv");
  EXPECT_EQ(PlainTextOf(*stack.GetItem(4).Text), "Dlouhá Podél cesty"_cp);
  // The size must be renewed together with the stream, or it would still give the length of the
  // shorter text.
  EXPECT_EQ(stack.GetItem(4).Size, std::uint32_t(stack.GetItem(4).Text->GetSize()));

  // A context node disables the item commands.
  window->KXTreeView1->setCurrentItem(Context(5));
  EXPECT_FALSE(window->ToolButton3->isEnabled());
  // The popup handler is called directly, without opening a menu. On a context node it leaves
  // adding enabled but turns changing off.
  window->KXPopupMenu1Popup();
  EXPECT_FALSE(window->UpravitPol->isEnabled());
  EXPECT_TRUE(window->PridatPol->isEnabled());
}

TEST_F(ZasobnikEditTest, AddingUnderAContextPreselectsItAndShowsTheNewEmptySnippet) {
  window->KXTreeView1->setCurrentItem(Context(12));
  // Row 12 is selected, so the dialog is expected to offer that context already, and the snippet
  // gets context 801 although the action never touches the selection box.
  WhenItemDialogOpens([](TFZasobnikItem& dialog) {
    EXPECT_EQ(dialog.KXSelection1->currentText(), AnsiToQString("Věcná hodnota"_cp));
    dialog.KXStringEdit1->setText(QString::fromUtf8("Garáž"));
    QTest::keyClicks(dialog.KXStringEdit2, "ga");
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  });
  window->AddText();
  ASSERT_EQ(stack.Count(), 8);
  // Seven snippets were there, so the new one is appended at index 7 and no existing index moves.
  const TPolozkaZasobniku& added = stack.GetItem(7);
  EXPECT_EQ(added.Name, "Garáž"_cp);
  EXPECT_EQ(added.Shortcut, "ga");
  EXPECT_EQ(added.Context, 801);
  EXPECT_TRUE(added.UserItem && added.Modified);
  EXPECT_EQ(added.Size, 0u);
  EXPECT_EQ(Children(12), (std::vector<std::string>{"Cena#5", "Garáž#7"}));
  EXPECT_EQ(window->ShownIndex(), 7);
  EXPECT_EQ(window->KXTreeView1->currentItem(), window->NodeOf(7));
  EXPECT_TRUE(window->FTextEditorFrame1->GetPlainText().empty());
}

TEST_F(ZasobnikEditTest, ChangingASnippetMovesItAndKeepsOneDefaultPerContext) {
  Select(4);
  WhenItemDialogOpens([](TFZasobnikItem& dialog) {
    EXPECT_EQ(dialog.KXStringEdit1->text(), "Alej");
    EXPECT_EQ(dialog.KXSelection1->currentText(), AnsiToQString("Místopis"_cp));
    dialog.KXStringEdit1->setText("Stromy");
    dialog.KXCheckBox1->setChecked(true);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  });
  window->UpdateText();
  EXPECT_EQ(stack.GetItem(4).Name, "Stromy");
  EXPECT_TRUE(stack.GetItem(4).Default);
  // The default is single per context across both owners: making 4 the default clears the user's 3
  // and the maker's 0 alike.
  EXPECT_FALSE(stack.GetItem(3).Default);
  EXPECT_FALSE(stack.GetItem(0).Default);
  EXPECT_EQ(window->NodeOf(4)->data(0, TFZasobnikEdit::kStateImageRole).toInt(), TFZasobnikEdit::kUserDefaultImage);

  // Another context takes the snippet without its default flag.
  WhenItemDialogOpens([](TFZasobnikItem& dialog) {
    dialog.KXSelection1->setCurrentIndex(12);
    // The handler is called explicitly after the index is set. It is expected to have cleared the
    // default box before OK is clicked, so the flag does not travel to context 801.
    dialog.KXSelection1ChangeData();
    EXPECT_FALSE(dialog.KXCheckBox1->isChecked());
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  });
  // No new Select is needed: snippet 4 is still the current item after the first change.
  window->UpdateText();
  EXPECT_EQ(stack.GetItem(4).Context, 801);
  EXPECT_FALSE(stack.GetItem(4).Default);
  EXPECT_EQ(Children(12), (std::vector<std::string>{"Cena#5", "Stromy#4"}));
}

TEST_F(ZasobnikEditTest, ItemDialogWarnsOfATakenNameButAcceptsIt) {
  Select(4);
  WhenItemDialogOpens([](TFZasobnikItem& dialog) {
    dialog.KXStringEdit1->clear();
    QTest::keyClicks(dialog.KXStringEdit1, "Obec");
    // Snippet 3 of the same context is already called Obec. The handler gives one warning, and OK
    // still stores the name, so two snippets may share it.
    dialog.KXStringEdit1ChangeData();
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  });
  window->UpdateText();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Tento název je již použit."_cp);
  EXPECT_EQ(stack.GetItem(4).Name, "Obec");

  // Cancelling changes nothing.
  WhenItemDialogOpens([](TFZasobnikItem& dialog) {
    // The changed name lives only in the dialog's field until OK, so leaving through StornoButton
    // keeps Obec in the stack.
    dialog.KXStringEdit1->setText(QString::fromUtf8("Jiné"));
    QTest::mouseClick(dialog.StornoButton, Qt::LeftButton);
  });
  window->UpdateText();
  EXPECT_EQ(stack.GetItem(4).Name, "Obec");
}

TEST_F(ZasobnikEditTest, CommandsWithoutASelectedSnippetExplainWhatToDo) {
  struct Case {
    // A member pointer lets one loop run all three commands; last holds the only part of the
    // message that differs between them.
    void (TFZasobnikEdit::*command)();
    const char* last;
  };
  const Case cases[] = {
      {&TFZasobnikEdit::UpdateText, "dále upravovat."_cp},
      {&TFZasobnikEdit::DelText, "zrušit."_cp},
      {&TFZasobnikEdit::SetDefaultText, "nastavit jako výchozí."_cp},
  };
  // A context node is current but is no snippet, so each command must stop at its explanation and
  // leave the stack at seven items.
  window->KXTreeView1->setCurrentItem(Context(1));
  for (const Case& c : cases) {
    (window->*c.command)();
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text,
              "Nemáte vybranou žádnou položku.\nKlikněte nejprve na nějaký popis v seznamu,\n(objeví se u něj šipka) "
              "a tu pak můžete "_cp + std::string(c.last));
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  }
  EXPECT_EQ(stack.Count(), 7);
}

TEST_F(ZasobnikEditTest, DeletingRenumbersTheLaterSnippetsAndKeepsTheMakersOnes) {
  Select(3);
  // The answer has to be set before the key press, because the question is asked while the command
  // runs. With IDNO the count stays 7.
  messages.Answer(IDNO);
  QTest::keyClick(window->KXTreeView1, Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Chystáte se odstranit položku - Obec"_cp);
  EXPECT_EQ(stack.Count(), 7);

  Select(3);
  messages.Answer(IDYES);
  window->DelText();
  ASSERT_EQ(stack.Count(), 6);
  // Removing index 3 shifts the later ones down by one: Alej goes from 4 to 3 and Cena from 5 to
  // 4, while 0 and 1 stay.
  EXPECT_EQ(Children(1), (std::vector<std::string>{"Alej#3", "Katastr#1", "Mapa#0"}));
  EXPECT_EQ(Children(12), (std::vector<std::string>{"Cena#4"}));
  // The role of a context node is a table row, not a stack index. If renumbering touched each node
  // above 3, this 12 would become 11.
  EXPECT_EQ(Context(12)->data(0, TFZasobnikEdit::kNodeDataRole).toInt(), 12);

  // The stack keeps the maker's snippets: so does the tree, without renumbering.
  Select(1);
  messages.Answer(IDYES);
  window->DelText();
  EXPECT_EQ(stack.Count(), 6);
  // The stack refused although the answer was yes. Had the tree renumbered anyway, Alej would show
  // 2 and no longer lead to its own snippet.
  EXPECT_EQ(Children(1), (std::vector<std::string>{"Alej#3", "Katastr#1", "Mapa#0"}));
}

TEST_F(ZasobnikEditTest, DefaultOfTheGlobalStackIsRefusedByTheStack) {
  Select(2);
  window->SetDefaultText();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Globální zásobník nemůže mít výchozí text!"_cp);
  EXPECT_FALSE(stack.GetItem(2).Default);

  Select(4);
  window->SetDefaultText();
  EXPECT_TRUE(stack.GetItem(4).Default);
  // Within context 700 the flag moves from snippet 3 to 4, and the selection stays on the snippet
  // that was made default.
  EXPECT_FALSE(stack.GetItem(3).Default);
  EXPECT_EQ(window->KXTreeView1->currentItem(), window->NodeOf(4));
}

TEST_F(ZasobnikEditTest, ImportAndExportGoThroughTheTransferDialog) {
  // With no transfer dialog installed the command only shows a warning.
  window->ImportText();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);

  std::vector<int> modes;
  TFZasobnikEdit::TransferDialog = [&modes](int mode, TFZasobnikEdit*) { modes.push_back(mode); };
  window->ImportText();
  window->ExportText();
  // The hook is static and outlives this test, while its lambda refers to the local vector. Left
  // in place, a later call would write to a destroyed object.
  TFZasobnikEdit::TransferDialog = nullptr;
  EXPECT_EQ(modes, (std::vector<int>{TFZasobnikEdit::kImportMode, TFZasobnikEdit::kExportMode}));
}

TEST_F(ZasobnikEditTest, ClosingStoresTheShownTextAndSavesTheStack) {
  Select(5);
  window->FTextEditorFrame1->SetCPPosition(0);
  window->FTextEditorFrame1->InsertTextAtCP("Nová "_cp);
  window->close();
  // No event loop runs here, so the deferred deletion requested on closing has to be delivered by
  // hand before the pointer can be seen to be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(WZasobnikEdit, nullptr);
  EXPECT_EQ(stack.Saves, 1);
  // Closing stores the text still in the editor, although no other snippet was selected after the
  // typing.
  EXPECT_EQ(PlainTextOf(*stack.GetItem(5).Text), "Nová Cena stavby"_cp);
}

}  // namespace
