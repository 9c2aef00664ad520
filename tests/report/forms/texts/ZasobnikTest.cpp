/*
 * Exercises the snippet picker in its two modes: adding the editor's selection to the stack and
 * inserting a chosen snippet at the caret. The picker reaches the editor through a target object,
 * and the editor's context callback decides which snippets fill the local list. Mode and target
 * are set before the picker is shown, and the results are read from the stack, the editor and the
 * two lists.
 */
#include "framework/editor/KXRichText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/forms/texts/TextStackTarget.h"
#include "report/forms/texts/Zasobnik.h"
#include "report/texts/MemoryTextStack.h"
#include "tests/support/MessageSink.h"
#include "tests/report/forms/texts/ItemTexts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Joins the shown name with the stack index stored in the row, as in Alej#3, so one comparison
// covers both the sorting and the link back to the stack.
std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i)
    lines.push_back(list->item(i)->text().toStdString() + "#" + std::to_string(list->item(i)->data(TFZasobnik::kIndexRole).toInt()));
  return lines;
}

// A stack of two global snippets, two of the editor's context 700, one of 701 and one of a
// context the dialogs' table does not hold; an editor of context 700 holding "Dobrý den".
class ZasobnikTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order gives the indexes 0 to 5 that the lists are expected to carry; a snippet added by
    // a test therefore lands at 6.
    Add("Úvod"_cp, "uv", 0, "Úvodní text"_cp);
    Add("Závěr"_cp, "", 0, "Závěrečný text"_cp);
    Add("Obec", "ob", 700, "Obec leží v kraji"_cp);
    Add("Alej", "", 700, "Podél cesty"_cp);
    Add("Spoluvlastnictví"_cp, "sp", 701, "Podíl");
    Add("Starý"_cp, "", 25, "Z dřívějška"_cp);
    ZasobnikTextu = &stack;
    // The callback stands for the place being edited: it fills in the context that the picker asks
    // for when it is bound.
    editor.OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = 700; };
    editor.InsertTextAtCP("Dobrý den"_cp);
    editor.show();
  }

  // The stack is a member of the fixture and ends with the test, so the global pointer must not
  // keep its address.
  void TearDown() override { ZasobnikTextu = nullptr; }

  void Add(const char* name, const char* shortcut, std::uint16_t context, const char* text) {
    TPolozkaZasobniku item;
    item.Name = name;
    item.Shortcut = shortcut;
    item.Context = context;
    item.Text = RichTextStream(text);
    // Read before the move below, since the text stream leaves this item with it.
    item.Size = std::uint32_t(item.Text->GetSize());
    stack.AddItem(std::move(item));
  }

  // A test that needs another context or CutSelection sets it before this call, so that it is in
  // place when the picker is bound and shown.
  void OpenPicker(int mode) {
    picker.SetMode(mode);
    picker.Bind(&target);
    picker.show();
  }

  // Selects "den" in the editor.
  void SelectLastWord() { editor.SetSelection(6, 3); }

  TMemoryTextStack stack;
  TKXRichText editor;
  // Members are built in the order of declaration and destroyed in reverse: the target needs the
  // editor to exist, and the picker, bound to the target, goes before it.
  TRichTextStackTarget target{editor};
  TFZasobnik picker;
  MessageSink messages;
};

TEST_F(ZasobnikTest, ListsTheGlobalSnippetsAndThoseOfTheEditorsContext) {
  OpenPicker(TFZasobnik::kAddMode);
  EXPECT_EQ(Lines(picker.KXListBox1), (std::vector<std::string>{"Úvod#0", "Závěr#1"}));
  // Only context 700 is listed, so the snippet of 701 is missing. Sorting by name puts index 3
  // before index 2.
  EXPECT_EQ(Lines(picker.KXListBox2), (std::vector<std::string>{"Alej#3", "Obec#2"}));
  EXPECT_TRUE(picker.Panel3->isVisible());

  // A context outside the dialogs' table is still offered to an editor of that context.
  editor.OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = 25; };
  // The list is filled on binding, so the changed callback shows only after binding again.
  picker.Bind(&target);
  EXPECT_EQ(Lines(picker.KXListBox2), (std::vector<std::string>{"Starý#5"}));
}

TEST_F(ZasobnikTest, AddsTheSelectedTextToTheGlobalAndToTheLocalStack) {
  struct Case {
    // Member pointers let one loop check both buttons: each case names the button, the context it
    // should store and the list that should show the result.
    QPushButton* TFZasobnik::*button;
    std::uint16_t context;
    QListWidget* TFZasobnik::*list;
  };
  for (const Case& c : {Case{&TFZasobnik::KXButton1, 0, &TFZasobnik::KXListBox1},
                        Case{&TFZasobnik::KXButton2, 700, &TFZasobnik::KXListBox2}}) {
    // A fresh dialog for each case, because a successful add accepts and closes it. The same name
    // passes twice, since the second snippet goes to another context.
    TFZasobnik dialog;
    dialog.SetMode(TFZasobnik::kAddMode);
    dialog.Bind(&target);
    dialog.show();
    SelectLastWord();
    QTest::keyClicks(dialog.KXStringEdit1, "Pozdrav");
    QTest::keyClicks(dialog.KXStringEdit2, c.context ? "po" : "");
    QTest::mouseClick(dialog.*c.button, Qt::LeftButton);

    // New snippets are appended, so the last index is the one just added.
    const TPolozkaZasobniku& added = stack.GetItem(stack.Count() - 1);
    EXPECT_EQ(added.Name, "Pozdrav");
    EXPECT_EQ(added.Shortcut, c.context ? "po" : "");
    EXPECT_EQ(added.Context, c.context);
    EXPECT_TRUE(added.Modified && added.UserItem);
    EXPECT_FALSE(added.Default);
    EXPECT_EQ(added.TimeStamp, -1);
    ASSERT_TRUE(added.Text);
    EXPECT_EQ(added.Size, std::uint32_t(added.Text->GetSize()));
    EXPECT_EQ(PlainTextOf(*added.Text), "den");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ((dialog.*c.list)->findItems("Pozdrav", Qt::MatchExactly).size(), 1);
    // Copying leaves the editor's text as it was.
    EXPECT_EQ(editor.GetPlainText(), "Dobrý den"_cp);
  }
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ZasobnikTest, RefusesWithAWarningAndStaysOpen) {
  struct Case {
    const char* name;
    const char* shortcut;
    bool local;
    const char* message;
  };
  const Case cases[] = {
      {"", "", false, "Nelze zadat prázdný název"_cp},
      {"Nový"_cp, "n", true, "Zkratka musí mít alespoň dva znaky"_cp},
      {"Úvod"_cp, "", false, "Nelze zadat již použitý název"_cp},
      {"Obec", "", true, "Nelze zadat již použitý název"_cp},
      {"Nový"_cp, "sp", false, "Nelze zadat již použitou zkratku"_cp},
      {"Nový"_cp, "ob", true, "Nelze zadat již použitou zkratku"_cp},
  };
  OpenPicker(TFZasobnik::kAddMode);
  // With text selected and the picker open throughout, the name or the shortcut is the only reason
  // left for a refusal.
  SelectLastWord();
  for (const Case& c : cases) {
    picker.KXStringEdit1->setText(AnsiToQString(c.name));
    picker.KXStringEdit2->setText(AnsiToQString(c.shortcut));
    QTest::mouseClick(c.local ? picker.KXButton2 : picker.KXButton1, Qt::LeftButton);
    ASSERT_FALSE(messages.Shown().empty()) << c.name;
    EXPECT_EQ(messages.Shown().back().text, c.message) << c.name;
    EXPECT_EQ(messages.Shown().back().caption, "");
    EXPECT_EQ(stack.Count(), 6);
    EXPECT_TRUE(picker.isVisible());
  }
  // The local stack takes a shortcut that only another context uses.
  picker.KXStringEdit1->setText("Nový");
  picker.KXStringEdit2->setText("sp");
  QTest::mouseClick(picker.KXButton2, Qt::LeftButton);
  EXPECT_EQ(stack.Count(), 7);
}

TEST_F(ZasobnikTest, CuttingToTheStackTakesTheSelectionOutOfTheEditor) {
  picker.CutSelection = true;
  OpenPicker(TFZasobnik::kAddMode);
  SelectLastWord();
  picker.KXStringEdit1->setText("Den");
  QTest::mouseClick(picker.KXButton1, Qt::LeftButton);
  EXPECT_EQ(PlainTextOf(*stack.GetItem(6).Text), "den");
  // Only the three selected characters go; the space before them stays.
  EXPECT_EQ(editor.GetPlainText(), "Dobrý "_cp);
}

TEST_F(ZasobnikTest, PickingInsertsTheSnippetAtTheCaretAndCloses) {
  OpenPicker(TFZasobnik::kPickMode);
  EXPECT_FALSE(picker.Panel3->isVisible());
  EXPECT_EQ(picker.focusWidget(), picker.KXListBox2);
  editor.SetCPPosition(6);
  QListWidgetItem* obec = picker.KXListBox2->findItems("Obec", Qt::MatchExactly).front();
  // Mouse events of a list are handled by its viewport, so the click is sent there, at the middle
  // of the row. A single click is enough to pick.
  QTest::mouseClick(picker.KXListBox2->viewport(), Qt::LeftButton, {},
                    picker.KXListBox2->visualItemRect(obec).center());
  // Position 6 lies just after the space, so the snippet splits the text between "Dobrý " and
  // "den".
  EXPECT_EQ(editor.GetPlainText(), "Dobrý Obec leží v krajiden"_cp);
  // The snippet's stream must stand at its start again, so that the next reader gets the whole
  // text.
  EXPECT_EQ(stack.GetItem(2).Text->GetPosition(), 0);
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  EXPECT_FALSE(picker.isVisible());
}

TEST_F(ZasobnikTest, PickModeFocusesTheGlobalListWhenTheLocalOneIsEmpty) {
  // No snippet has context 910, so the local list is empty and the focus has to fall back to the
  // global one.
  editor.OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = 910; };
  OpenPicker(TFZasobnik::kPickMode);
  EXPECT_EQ(picker.KXListBox2->count(), 0);
  EXPECT_EQ(picker.focusWidget(), picker.KXListBox1);
}

TEST_F(ZasobnikTest, AnotherContextFillsTheLocalListFromThePopupMenu) {
  OpenPicker(TFZasobnik::kPickMode);
  QTest::mouseClick(picker.KXButton3, Qt::LeftButton);
  ASSERT_NE(picker.KXPopupMenu1, nullptr);
  const QList<QAction*> entries = picker.KXPopupMenu1->actions();
  ASSERT_EQ(entries.size(), 22);
  EXPECT_EQ(entries[2]->text(), AnsiToQString("Popis přídatného spoluvlastnictví"_cp));
  // Entry 2 is the table row of context 701. Choosing it refills the local list although the
  // editor itself still reports 700.
  entries[2]->trigger();
  // Triggering the action from code does not close the open popup as a click would, so it is
  // closed by hand.
  picker.KXPopupMenu1->close();
  EXPECT_EQ(Lines(picker.KXListBox2), (std::vector<std::string>{"Spoluvlastnictví#4"}));
  // The menu is built once.
  QTest::mouseClick(picker.KXButton3, Qt::LeftButton);
  EXPECT_EQ(picker.KXPopupMenu1->actions().size(), 22);
  picker.KXPopupMenu1->close();
}

}  // namespace
