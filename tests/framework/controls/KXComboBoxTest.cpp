/*
 * Checks a combo box that keeps its text in one record item and the id of the chosen item in
 * another. MakeCombo binds the box to the record and gives it two items; tests then choose, type
 * or paste, and either call SetData or move the focus away to have the value stored. GetData goes
 * the other way and selects the item whose text is stored. Further tests cover keys with the list
 * open and closed, the drawing of list items, and the simple combo box, which has no record. Keys
 * are sent to the focus widget, so the form must be shown and active first.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/document/KXConfig.h"
#include "MessageSink.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds the record, the form over it and the two neighbours that the arrow keys should reach.
// Tests call MakeCombo for the kind of box and the id item they need.
class ComboBoxTest : public testing::Test {
 protected:
  // An editable combo box on S and D between neighbours on the left and below.
  TKXComboBox* MakeCombo(bool writeInEdit, const char* referenceInt = "D", eIntType type = itDWord) {
    // Every call makes a new pair of neighbours, and the members point to the latest. Earlier ones
    // stay on the form as its children until the form goes or a test deletes them.
    left = new TTextControl(&form);
    left->setGeometry(10, 10, 80, 22);
    below = new TTextControl(&form);
    below->setGeometry(100, 60, 150, 22);
    auto* combo = new TKXComboBox(&form);
    combo->setGeometry(100, 10, 150, 22);
    combo->SetWriteInEdit(writeInEdit);
    combo->Reference = "S";
    combo->ReferenceInt = referenceInt;
    combo->IntType = type;
    // The arguments are the text, the id stored in the integer item and the image index, so the
    // first item has id 12 and image 3.
    combo->AddItem("Zděná"_cp, 12, 3);
    combo->AddItem("Dřevěná"_cp, 14, 0);
    // Comes last, once the references and items are there, because loading looks for the stored
    // text among the items.
    combo->Loaded();
    return combo;
  }

  void ShowForm() {
    form.show();
    // Leaves just this helper when it fails; the calling test goes on and its key checks then fail
    // as well.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  ChoiceRecord data;
  // Takes the address of the record, so data has to be declared before it.
  ChoiceForm form{&data.record};
  TTextControl* left = nullptr;
  TTextControl* below = nullptr;
};

TEST_F(ComboBoxTest, StoringWritesTheTextAndTheSelectedItemsId) {
  TKXComboBox* combo = MakeCombo(false);
  std::vector<std::int32_t> ids;
  combo->OnChangeDataInt = [&ids](TKXComboBox*, std::int32_t id, bool fromLoaded) {
    EXPECT_FALSE(fromLoaded);
    ids.push_back(id);
  };
  combo->SetCurSel(0);
  // GetSelIndex gives the id of the selected item, 12, whereas GetCurSel gives its position, 0.
  EXPECT_EQ(combo->GetSelIndex(), 12);
  // With a null pointer the box stores what it shows at the moment instead of a value handed in.
  EXPECT_TRUE(combo->SetData(nullptr, setStore));
  EXPECT_EQ(data.record.GetDword("D"), 12u);
  EXPECT_EQ(AnsiString(data.record.GetString("S").c_str()), "Zděná"_cp);
  EXPECT_EQ(ids, std::vector<std::int32_t>{12});

  data.record.SetString("S", TKXString("Dřevěná"_cp));
  combo->GetData();
  EXPECT_EQ(combo->GetCurSel(), 1) << "loading selects the item of the stored text";
}

TEST_F(ComboBoxTest, WithoutASelectionTheIdIs65535CutToTheItemsType) {
  struct Case {
    const char* reference;
    eIntType type;
    std::int32_t stored;
  };
  // The id 65535 is 0xFFFF. One byte of it is 0xFF, read as 255 unsigned and -1 signed; two bytes
  // read as 65535 or -1; in four bytes it stays 65535 either way.
  const Case cases[] = {{"B", itByte, 255}, {"W", itWord, 65535}, {"D", itDWord, 65535},
                        {"I8", itInt8, -1}, {"I16", itInt16, -1}, {"I32", itInt32, 65535}};
  for (const Case& c : cases) {
    // Starts from 12, so the expected number can only come from the store below.
    WriteIntItem(&data.record, c.reference, c.type, 12);
    TKXComboBox* combo = MakeCombo(false, c.reference, c.type);
    std::vector<std::int32_t> fired;
    combo->OnChangeDataInt = [&fired](TKXComboBox*, std::int32_t id, bool) { fired.push_back(id); };
    combo->SetCurSel(-1);
    combo->SetData(nullptr, setStore);
    EXPECT_EQ(ReadChoiceItem(&data.record, c.reference, c.type), c.stored) << c.reference;
    // The event gets the id before it is cut to the width of the item, so it is 65535 for each
    // type.
    EXPECT_EQ(fired, std::vector<std::int32_t>{65535}) << c.reference;
  }
}

TEST_F(ComboBoxTest, ARefusedTextIsNotStoredAndTheReasonIsShown) {
  TKXComboBox* combo = MakeCombo(false);
  combo->OnValidate = [](TKXComboBox*, const char* text, AnsiString& message, bool& result) {
    // Refuses just the first item's text; the message set here is what the box must show to the
    // user.
    result = AnsiString(text) != "Zděná"_cp;
    message = "Nelze"_cp;
  };
  MessageSink sink;
  // A value other than the refused item's id 12, so an id written in spite of the refusal would be
  // seen. Text and id must both stay as they were.
  data.record.SetDword("D", 5);
  combo->SetCurSel(0);
  EXPECT_FALSE(combo->SetData(nullptr, setStore));
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, "Nelze"_cp);
  EXPECT_TRUE(sink.Shown()[0].flags & MB_ICONWARNING);
  EXPECT_EQ(AnsiString(data.record.GetString("S").c_str()), "");
  EXPECT_EQ(data.record.GetDword("D"), 5u);
}

TEST_F(ComboBoxTest, TypingEditsAndLeavingStoresTheTextAndTheId) {
  TKXComboBox* combo = MakeCombo(true);
  combo->SetCurSel(1);
  ShowForm();
  combo->setFocus();
  QLineEdit* edit = combo->Combo()->lineEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(combo->GetMStatus(), stActive);
  edit->clear();
  QTest::keyClicks(QApplication::focusWidget(), "Mix");
  EXPECT_EQ(combo->GetMStatus(), stEdited);
  below->setFocus();
  EXPECT_EQ(AnsiString(data.record.GetString("S").c_str()), "Mix");
  // Typing a text that is in no item leaves the selection alone, so the id of the item chosen
  // before, 14, is stored beside the new text.
  EXPECT_EQ(data.record.GetDword("D"), 14u);
}

// The box that can be typed in kept the first 32 767 characters of a paste (the window's default
// length) and dropped what was typed after them, without a word. Its text goes into a text
// item, which holds more than the window: a megabyte is kept and stored whole, with the keys
// typed after it, and shown whole again from the item.
TEST_F(ComboBoxTest, AMegabytePastedIsKeptAndStoredWholeWithTheKeysTypedAfterIt) {
  TKXComboBox* combo = MakeCombo(true);
  ShowForm();
  combo->setFocus();
  QLineEdit* edit = combo->Combo()->lineEdit();
  ASSERT_NE(edit, nullptr);
  MessageSink sink;
  // 21 characters repeated 50000 times make 1050000, and with the two typed keys the box must hold
  // 1050002.
  const QString megabyte = QString::fromUtf8("Rodinný dům č. p. 12 ").repeated(50000);
  QApplication::clipboard()->setText(megabyte);
  // The paste replaces the whole selection, so the length below counts the pasted text and the
  // typed keys alone.
  edit->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "xy");
  QApplication::processEvents();
  ASSERT_EQ(edit->text().size(), megabyte.size() + 2);
  below->setFocus();
  EXPECT_EQ(AnsiString(data.record.GetString("S").c_str()), QStringToAnsi(megabyte + QStringLiteral("xy")));
  // Nothing may be cut, so no message is expected either.
  EXPECT_TRUE(sink.Shown().empty());
  combo->GetData();
  EXPECT_EQ(edit->text().size(), megabyte.size() + 2);
}

// Lines pasted into a combo box that can be typed in stood in its box and its item with their
// breaks; they are one line there, each break a space.
TEST_F(ComboBoxTest, LinesPastedAreOneLineInTheBoxAndTheItem) {
  TKXComboBox* combo = MakeCombo(true);
  ShowForm();
  combo->setFocus();
  QLineEdit* edit = combo->Combo()->lineEdit();
  ASSERT_NE(edit, nullptr);
  // Holds both kinds of break: the pair of carriage return and line feed must become one space,
  // not two, and so must the single line feed.
  QApplication::clipboard()->setText(QString::fromUtf8("Zděná\r\nstodola\nse sklepem"));
  edit->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), QString::fromUtf8("Zděná stodola se sklepem"));
  below->setFocus();
  EXPECT_EQ(AnsiString(data.record.GetString("S").c_str()), "Zděná stodola se sklepem"_cp);
}

TEST_F(ComboBoxTest, LeftLeavesOnlyFromTheStartOfTheEditedText) {
  TKXComboBox* combo = MakeCombo(true);
  ShowForm();
  combo->setFocus();
  QWidget* edit = QApplication::focusWidget();
  QTest::keyClicks(edit, "abc");
  ASSERT_EQ(combo->GetMStatus(), stEdited);
  QTest::keyClick(edit, Qt::Key_Left);
  // The focus may rest on the combo box itself or on a widget inside it, so both are accepted.
  EXPECT_TRUE(combo->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == combo->Combo());
  // After typing three characters the cursor stood at 3; the first Left just moves it to 2. With
  // the cursor at 0 the next Left has nowhere to go in the text and moves to the neighbour.
  EXPECT_EQ(combo->Combo()->lineEdit()->cursorPosition(), 2);
  combo->Combo()->lineEdit()->setCursorPosition(0);
  QTest::keyClick(edit, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), left);
}

TEST_F(ComboBoxTest, DownMovesInTheOpenListAndOtherwiseToTheControlBelow) {
  TKXComboBox* combo = MakeCombo(true);
  combo->SetCurSel(0);
  ShowForm();
  combo->setFocus();
  combo->Combo()->showPopup();
  QAbstractItemView* list = combo->Combo()->view();
  ASSERT_TRUE(list->isVisible());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->currentIndex().row(), 1);
  combo->Combo()->hidePopup();
  // The list had the keys while it was open, so the focus is put back on the box before Down is
  // tried with the list closed.
  combo->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), below);
}

// The list opens on the item of the value the box shows, typed or picked: Down with Enter takes
// the item after it.
TEST_F(ComboBoxTest, TheListOpensOnTheShownValuesItemAndDownTakesTheNextOne) {
  for (const bool writeInEdit : {true, false}) {
    SCOPED_TRACE(writeInEdit ? "a box to type in" : "a list only");
    // Set again in each round, since the pick at the end of the round before may have changed the
    // stored text.
    data.record.SetString("S", TKXString("Dřevěná"_cp));
    TKXComboBox* combo = MakeCombo(writeInEdit);
    combo->AddItem("Kamenná"_cp, 16, 0);
    // Loads once more now that the third item is there, so position 1 is selected in a list of
    // three and Down has an item to go to.
    combo->GetData();
    ASSERT_EQ(combo->GetText(), "Dřevěná"_cp);
    ShowForm();
    combo->setFocus();
    combo->Combo()->showPopup();
    QAbstractItemView* list = combo->Combo()->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex().row(), 1) << "the shown value's item is marked";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(combo->GetText(), "Kamenná"_cp);
    EXPECT_EQ(combo->GetSelIndex(), 16);
    // The next round makes its own box and neighbours in the same places, so these are removed
    // first.
    delete combo;
    delete left;
    delete below;
  }
}

// Escape closes a dropped list and nothing more: the form around the box stays open, with the
// list dropped or not, in both kinds of box.
TEST_F(ComboBoxTest, EscapeClosesTheDroppedListAndNeverTheForm) {
  int closeAsked = 0;
  form.OnCloseQuery = [&closeAsked](TKXForm*, bool& canClose) {
    ++closeAsked;
    // Refusing keeps the form open even if Escape did ask for it, so the remaining steps still run
    // and the count shows the fault.
    canClose = false;
  };
  TKXComboBox* editable = MakeCombo(true);
  TKXComboBox* listOnly = MakeCombo(false);
  listOnly->move(100, 110);
  ShowForm();
  for (TKXComboBox* combo : {editable, listOnly}) {
    SCOPED_TRACE(combo == editable ? "editable" : "list only");
    combo->SetCurSel(0);
    combo->setFocus();
    QApplication::processEvents();
    combo->Combo()->showPopup();
    QAbstractItemView* list = combo->Combo()->view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    combo->setFocus();
    QApplication::processEvents();
    // The state in which any other control's Escape closes its form.
    combo->SetActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Lets a close request that was only posted arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(closeAsked, 0) << "Escape on a closed list leaves the form alone";
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(combo->GetCurSel(), 0);
  }
}

TEST_F(ComboBoxTest, AListOnlyComboHasNoEditAndNavigatesByItsOwnKeys) {
  TKXComboBox* combo = MakeCombo(false);
  EXPECT_EQ(combo->Combo()->lineEdit(), nullptr);
  ShowForm();
  combo->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  // With the list closed Down leaves for the control below, as in the box that can be typed in.
  EXPECT_EQ(QApplication::focusWidget(), below);
}

TEST_F(ComboBoxTest, CtrlDeleteInAGridCellAsksTheGridToDeleteTheLine) {
  MessageRecorder grid;
  for (bool writeInEdit : {true, false}) {
    grid.messages.clear();
    TKXComboBox* combo = MakeCombo(writeInEdit);
    // The recorder takes the place of the grid: the box sends its command to ControlMaster when
    // its function is cfGridControl.
    combo->ControlMaster = &grid;
    combo->ControlFunction = cfGridControl;
    ShowForm();
    combo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.messages.size(), 1u) << writeInEdit;
    EXPECT_EQ(grid.messages[0].type, WM_GRID_COMMAND);
    EXPECT_EQ(grid.messages[0].wParam, gcDeleteLine);
  }
}

TEST_F(ComboBoxTest, ImageListItemsShowTheirImage) {
  TCustomImageList images;
  // The images get the indexes 0 to 3 in this order, so yellow is image 3, the one the first item
  // names.
  for (QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    images.Add(QIcon(pixmap));
  }
  TKXComboBox* combo = MakeCombo(false);
  // The items were added before the list of images was set, so their icons have to be looked up
  // afterwards.
  combo->SetImages(&images);
  combo->SetType(TKXComboBox::tImageList);
  const QImage shown = combo->Combo()->itemIcon(0).pixmap(16, 16).toImage();
  EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(Qt::yellow)) << "item 0 carries image 3";
  combo->SetCurSel(0);
  ShowForm();
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) form.grab().save("combo.png");
}

// An item of the dropped list as the combo box's painter draws it, 150 × 32 pixels.
QImage DrawnItem(TKXComboBox& combo, int row, bool selected) {
  QImage image(150, 32, QImage::Format_RGB32);
  // Black is none of the expected colours, so a pixel the painter leaves alone cannot pass for a
  // drawn background.
  image.fill(Qt::black);
  QPainter painter(&image);
  QStyleOptionViewItem option;
  // Fills in the palette and font of the list, but also its own rectangle and state, so the two
  // assignments below must come after it.
  option.initFrom(combo.Combo()->view());
  option.rect = image.rect();
  option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
  combo.Combo()->itemDelegate()->paint(&painter, option, combo.Combo()->model()->index(row, 0));
  return image;
}

TEST_F(ComboBoxTest, IconAndImageListsAreDrawnInTheConfiguredListColours) {
  TCustomImageList images;
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::red);
  for (int i = 0; i < 4; ++i) images.Add(QIcon(pixmap));
  // Globals is shared by the tests, so the whole configuration is copied here and put back at the
  // end. The checks between are EXPECT ones because a failing ASSERT would return before that.
  const TKXConfig saved = *Globals;
  // These colours have red in the lowest byte: 0x00FFFF is full red and green without blue, and
  // 0x808000 is half green and half blue without red.
  Globals->ListBackground = 0x00FFFF;            // yellow
  Globals->ListSelectionBackground = 0x808000;   // teal
  TKXComboBox* combo = MakeCombo(false);
  combo->SetImages(&images);
  for (const TKXComboBox::eType type : {TKXComboBox::tIcons, TKXComboBox::tImageList}) {
    combo->SetType(type);
    const QImage plain = DrawnItem(*combo, 1, false);
    const QImage chosen = DrawnItem(*combo, 1, true);
    // A point near the lower right corner of the 150 by 32 item, away from the image and the text,
    // so it shows the background.
    EXPECT_EQ(QColor(plain.pixel(140, 28)), QColor(Qt::yellow)) << int(type);
    EXPECT_EQ(QColor(chosen.pixel(140, 28)), QColor(0, 0x80, 0x80)) << int(type);
    if (type == TKXComboBox::tImageList) {
      EXPECT_EQ(QColor(plain.pixel(8, 8)), QColor(Qt::red)) << "the item's image";
      SaveShot(chosen, "taxaro-combo-selected-item.png");
    }
  }
  combo->SetType(TKXComboBox::tStrings);
  EXPECT_NE(QColor(DrawnItem(*combo, 1, false).pixel(140, 28)), QColor(Qt::yellow)) << "plain texts keep the system's look";
  *Globals = saved;
}

TEST_F(ComboBoxTest, EnterOnAListOnlyComboReportsTheSelection) {
  TKXComboBox* combo = MakeCombo(false);
  combo->SetCurSel(1);
  std::vector<int> selected;
  int enterDowns = 0;
  combo->OnEnterDown = [&enterDowns](TKXComboBox*) { ++enterDowns; };
  ShowForm();
  combo->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(enterDowns, 1);
  // Set only after the first Enter, so one box shows both outcomes: without this handler Enter
  // calls OnEnterDown, with it OnSelected gets the position 1 instead.
  combo->OnSelected = [&selected](TKXComboBox*, int curSel) { selected.push_back(curSel); };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(enterDowns, 1) << "OnSelected takes the place of OnEnterDown";
}

TEST(SimpleComboBoxTest, SelectingReportsTheChangeAndClosingTheList) {
  TKXSimpleComboBox combo;
  combo.addItems({"a", "b"});
  int changes = 0;
  int ends = 0;
  combo.OnChange = [&changes](TKXSimpleComboBox*) { ++changes; };
  combo.OnSelectionEnd = [&ends](TKXSimpleComboBox*) { ++ends; };
  // Unlike a plain setCurrentIndex, SelectItem counts as a pick and calls OnChange.
  combo.SelectItem(1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(changes, 1);
  combo.show();
  combo.showPopup();
  // Closing the list is enough for OnSelectionEnd, even though nothing was picked in it.
  combo.hidePopup();
  EXPECT_EQ(ends, 1);
}

TEST(SimpleComboBoxTest, OnlyTheUsersPickReportsAChange) {
  TKXSimpleComboBox combo;
  combo.addItems({"a", "b", "c"});
  std::vector<int> changes;
  combo.OnChange = [&changes](TKXSimpleComboBox* sender) { changes.push_back(sender->currentIndex()); };
  combo.setCurrentIndex(2);
  EXPECT_TRUE(changes.empty()) << "a preset by the program is no change of the user's";
  combo.show();
  combo.setFocus();
  QTest::keyClick(&combo, Qt::Key_Up);
  // Up moved from the preset position 2 to 1, and the list has one entry, so the preset itself was
  // not reported later either.
  EXPECT_EQ(changes, std::vector<int>{1});
}

}  // namespace
