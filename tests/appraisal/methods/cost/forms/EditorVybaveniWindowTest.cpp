/*
 * Tests the editor of construction items, its tree and its item dialog against the shared
 * EditorVybaveni() catalogue. A test puts records into the catalogue, opens the editor, selects a
 * node and calls a command or presses a key; the outcome is read from the record, the tree, the
 * caught messages and the number of items. Items are added before Open. The catalogue outlives
 * each editor window, so the fixture empties it after every test.
 */
#include "appraisal/methods/cost/forms/EditorItem.h"
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"

#include "MessageSink.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "framework/controls/sheet/KXSheet.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/SheetLineReach.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The record goes into the shared catalogue, and the returned pointer serves as the item's
// identity in the tree. Category 9 is the one behind the tab that Open selects.
TKXDataObject* AddEditorWindowItem(const char* name, std::uint8_t type, std::uint8_t element, std::uint8_t category = 9) {
  auto* item = new TKXDataClassObject(&DC_EDITOR_ITEM);
  item->SetString("Nazev", name);
  item->SetByte("Typ", type);
  item->SetByte("Konstrukce", element);
  EditorVybaveni().AddEditorItem(item, category);
  return item;
}

// A missing node gives a readable text, so a failed comparison prints instead of crashing.
std::string NodeText(const QTreeWidgetItem* node) { return node ? QStringToAnsi(node->text(0)) : "(none)"; }

// Items hang directly under the element nodes, so two levels are enough. ElementNode returns null
// past the last element, which ends the outer loop. The match is by record address, not by name;
// null means the item is not in the tree.
QTreeWidgetItem* FindNode(TFEditorVybaveni& editor, TKXDataObject* item) {
  for (int e = 0; editor.ElementNode(e); ++e)
    for (int i = 0; i < editor.ElementNode(e)->childCount(); ++i)
      if (TFEditorVybaveni::NodeItem(editor.ElementNode(e)->child(i)) == item) return editor.ElementNode(e)->child(i);
  return nullptr;
}

// Only visible dialogs count: a closed one can remain among the top-level widgets until its
// deferred deletion runs.
TFEditorItem* OpenDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = dynamic_cast<TFEditorItem*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Holds the editor window under test and the sink that catches its messages and supplies the
// answers to its questions.
class EditorVybaveniWindowTest : public testing::Test {
 protected:
  void Open(bool makerMode = false) {
    editor = new TFEditorVybaveni(std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM), makerMode);
    editor->show();
    // Tab 5 shows category 9, the default of AddEditorWindowItem; on another tab the added items
    // would not be in the tree.
    editor->Tabs()->setCurrentIndex(5);
    QApplication::processEvents();
  }
  void Select(QTreeWidgetItem* node) {
    editor->Tree()->Tree()->setCurrentItem(node);
    QApplication::processEvents();
  }
  // The window goes first because its tree nodes refer to records of the catalogue. Clearing keeps
  // items from reaching the next test.
  ~EditorVybaveniWindowTest() override {
    delete editor;
    EditorVybaveni().Clear();
  }

  MessageSink messages;
  // Becomes null when the window is deleted, so a test may delete it and call Open again, and the
  // destructor's delete then does nothing.
  QPointer<TFEditorVybaveni> editor;
};

TEST_F(EditorVybaveniWindowTest, TheOutbuildingTabShowsItsElementsWithTheItemsSorted) {
  TKXDataObject* wall = AddEditorWindowItem("Zděné"_cp, kEditorMakerItem, 2);
  TKXDataObject* missing = AddEditorWindowItem("chybí"_cp, kEditorUserItem, 2);
  TKXDataObject* beton = AddEditorWindowItem("Beton", kEditorRememberedItem, 2);
  // Element numbers outside 1 to 12 are still shown: 40 lands under the last element and 0 under
  // the first.
  TKXDataObject* far = AddEditorWindowItem("Kabely", kEditorUserItem, 40);
  TKXDataObject* none = AddEditorWindowItem("Pasy", kEditorUserItem, 0);
  Open();
  EXPECT_EQ(editor->CurrentCategory(), 9);
  EXPECT_EQ(NodeText(editor->ElementNode(0)), "1. Základy"_cp);
  EXPECT_EQ(NodeText(editor->ElementNode(11)), "12. Elektroinstalace");
  // There are twelve elements, with element n at index n - 1.
  EXPECT_EQ(editor->ElementNode(12), nullptr);
  EXPECT_EQ(FindNode(*editor, far)->parent(), editor->ElementNode(11));
  EXPECT_EQ(FindNode(*editor, none)->parent(), editor->ElementNode(0));
  QTreeWidgetItem* walls = editor->ElementNode(1);
  ASSERT_EQ(walls->childCount(), 3);
  // The expected order is Beton, Zděné, chybí. Plain alphabetical order would not put the last one
  // there, and the order of adding was different too.
  EXPECT_EQ(TFEditorVybaveni::NodeItem(walls->child(0)), beton);
  EXPECT_EQ(TFEditorVybaveni::NodeItem(walls->child(1)), wall);
  EXPECT_EQ(TFEditorVybaveni::NodeItem(walls->child(2)), missing) << "\"chybí\" goes last";
  // The image tells the kind of item: 8 remembered, 7 the maker's, 6 the user's.
  EXPECT_EQ(TFEditorVybaveni::NodeImage(walls->child(0)), 8);
  EXPECT_EQ(TFEditorVybaveni::NodeImage(walls->child(1)), 7);
  EXPECT_EQ(TFEditorVybaveni::NodeImage(walls->child(2)), 6);
  // Nothing is selected yet; selecting an item below enables the button.
  EXPECT_FALSE(editor->ToolButton(3)->isEnabled());
  editor->Tree()->Tree()->expandAll();
  Select(walls->child(1));
  EXPECT_TRUE(editor->ToolButton(3)->isEnabled());
  EXPECT_EQ(editor->ItemLabel()->GetText(), "Zděné"_cp);
  EXPECT_TRUE(editor->DecreeBox(10)->GetChecked()) << "a new item applies to every decree";
  SaveShot(editor->grab(), "taxaro_editor_vybaveni.png");
  EXPECT_FALSE(editor->ToolButton(7)->isVisible());
  EXPECT_FALSE(editor->ToolButton(6)->isVisible());
}

// Runs the command in its three situations: with nothing selected and with an item already the
// user's it only shows a message, with a remembered item it changes the type and the node's image.
TEST_F(EditorVybaveniWindowTest, KeepingARememberedItemMakesItTheUsers) {
  TKXDataObject* remembered = AddEditorWindowItem("Beton", kEditorRememberedItem, 3);
  TKXDataObject* own = AddEditorWindowItem("Cihla", kEditorUserItem, 3);
  Open();
  editor->Tmp2UsrConst();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Nemáte vybranou žádnou konstrukci.\nKlikněte nejprve na nějakou konstrukci v seznamu,(objeví se u ní "
            "šipka) a tu pak můžete uložit."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  Select(FindNode(*editor, remembered));
  editor->Tmp2UsrConst();
  EXPECT_EQ(remembered->GetByte("Typ"), kEditorUserItem);
  // The node is looked up again by its record, so the check does not depend on the old node having
  // survived the command.
  EXPECT_EQ(TFEditorVybaveni::NodeImage(FindNode(*editor, remembered)), 6);
  Select(FindNode(*editor, own));
  editor->Tmp2UsrConst();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text,
            "Tato konstrukce je již uložena!\nUložit lze pouze dočasně přidané konstrukce."_cp);
}

TEST_F(EditorVybaveniWindowTest, TheMakersItemsChangeOnlyInTheMakersMode) {
  TKXDataObject* maker = AddEditorWindowItem("Kámen"_cp, kEditorMakerItem, 1);
  Open();
  Select(FindNode(*editor, maker));
  editor->UpdateConst();
  editor->DelConst();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Tato konstrukce nelze upravovat!\nUpravovat lze pouze konstrukce přidané uživatelem."_cp);
  EXPECT_EQ(messages.Shown()[1].text, "Tato konstrukce nelze smazat!\nMazat lze pouze konstrukce přidané uživatelem."_cp);
  // The refusal comes before any dialog is opened.
  EXPECT_EQ(OpenDialog(), nullptr);
  // The item stays in the catalogue when the window goes, so the second window shows the same
  // record.
  delete editor;
  Open(true);
  Select(FindNode(*editor, maker));
  editor->UpdateConst();
  TFEditorItem* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->PrivateCheck()->isVisible()) << "only a new item may be the maker's";
  dialog->CancelButtonClick();
  // Qt runs deferred deletions from an event loop, and the test has none running. They are sent by
  // hand so that the closed dialog is gone before the editor is deleted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EditorVybaveniWindowTest, DeclinedDeletionKeepsTheItemAndClearsTheLabel) {
  TKXDataObject* item = AddEditorWindowItem("Dřevo"_cp, kEditorUserItem, 1);
  Open();
  Select(FindNode(*editor, item));
  // The question is asked inside DelConst, so the answer must be ready before the call.
  messages.Answer(IDNO);
  editor->DelConst();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Chystáte se odstranit konstrukci - Dřevo.\nChcete jí opravdu odstranit?"_cp);
  // Declining leaves the item in the catalogue, yet the label is emptied all the same.
  EXPECT_EQ(EditorVybaveni().CountEditorItems(9), 1);
  EXPECT_TRUE(editor->ItemLabel()->GetText().empty());
  Select(FindNode(*editor, item));
  messages.Answer(IDYES);
  editor->DelConst();
  EXPECT_EQ(EditorVybaveni().CountEditorItems(9), 0);
  // The record has been removed, so its pointer is only compared here and no longer read.
  EXPECT_EQ(FindNode(*editor, item), nullptr);
}

TEST_F(EditorVybaveniWindowTest, AddingUnderTheFirstElementAndEditingARememberedItem) {
  TKXDataObject* remembered = AddEditorWindowItem("Plech", kEditorRememberedItem, 5);
  Open();
  Select(editor->ElementNode(0));
  editor->AddConst();
  TFEditorItem* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The new item takes the element of the selected node: index 0 is element 1.
  EXPECT_EQ(dialog->ElementChoice()->GetCurrentValue(), 1);
  EXPECT_EQ(dialog->ElementLabel()->GetText(), "Zatřídit do Vedlejších staveb"_cp);
  SaveShot(dialog->grab(), "taxaro_editor_item.png");
  // Stands for typing a name: the text is set, marked as edited and then stored, all before OK is
  // pressed.
  dialog->NameEdit()->SetText("Kámen"_cp);
  dialog->NameEdit()->SetEdited();
  dialog->NameEdit()->SetData(nullptr, setStore);
  dialog->OKButtonClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(EditorVybaveni().CountEditorItems(9), 2);
  // Index 0 is the remembered item added at the start, so the new one is at 1.
  TKXDataObject* added = EditorVybaveni().GetEditorItem(1, 9);
  EXPECT_EQ(AnsiString(added->GetString("Nazev").c_str()), "Kámen"_cp);
  EXPECT_EQ(added->GetByte("Konstrukce"), 1);
  EXPECT_EQ(FindNode(*editor, added)->parent(), editor->ElementNode(0));

  Select(FindNode(*editor, remembered));
  editor->UpdateConst();
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // OK is pressed with no field touched; confirming the dialog is enough to turn the remembered
  // item into the user's.
  dialog->OKButtonClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(remembered->GetByte("Typ"), kEditorUserItem) << "even when nothing was changed";
  EXPECT_EQ(TFEditorVybaveni::NodeImage(FindNode(*editor, remembered)), 6);
}

TEST_F(EditorVybaveniWindowTest, KeysOfTheTreeActOnTheSelectedNode) {
  TKXDataObject* item = AddEditorWindowItem("Dřevo"_cp, kEditorUserItem, 1);
  Open();
  // The keys go to the inner tree widget, not to the control that wraps it.
  QWidget* tree = editor->Tree()->Tree();
  QTest::keyClick(tree, Qt::Key_Insert);
  EXPECT_EQ(OpenDialog(), nullptr) << "keys act only while a node is selected";
  Select(editor->ElementNode(0));
  // The state is noted first because Return toggles it; the test does not depend on whether the
  // node starts open.
  const bool expanded = editor->ElementNode(0)->isExpanded();
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_NE(editor->ElementNode(0)->isExpanded(), expanded);
  QTest::keyClick(tree, Qt::Key_Insert);
  TFEditorItem* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->CancelButtonClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Select(FindNode(*editor, item));
  // The Delete key asks for confirmation as well, so the answer is prepared beforehand.
  messages.Answer(IDYES);
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_EQ(EditorVybaveni().CountEditorItems(9), 0);
}

}  // namespace

namespace {

// An item of more purposes than the detail's sheet was laid out for: every purpose can be
// scrolled into view inside the window.
TEST_F(EditorVybaveniWindowTest, EveryPurposeOfTheSelectedItemIsInReach) {
  TKXDataObject* item = AddEditorWindowItem("Zděné"_cp, kEditorUserItem, 2);
  // The purposes are numbered 1 to 16 in their text, so each line can be told apart in the saved
  // picture.
  for (int i = 0; i < 16; ++i) {
    TKXDataObject* purpose = AppendListRecord(item, "Subitems");
    ASSERT_NE(purpose, nullptr);
    purpose->SetString("Ucel", ("Účel užití "_cp + std::to_string(i + 1)).c_str());
  }
  Open();
  editor->Tree()->Tree()->expandAll();
  Select(FindNode(*editor, item));
  TKXSheet& sheet = *editor->findChild<TKXSheet*>("KXSheet1");
  // Checked first, because the reach test says little if the sheet holds fewer lines than the item
  // has purposes.
  ASSERT_GE(sheet.GetLineCnt(), 16);
  sheettest::ExpectEveryLineInReach(sheet);
  SaveShot(editor->grab(), "taxaro_editor_vybaveni_purposes.png");
}

}  // namespace
