/*
 * Checks a grid whose rows are the elements of a record's list, or the slots of vectors, and whose
 * columns come from pattern controls. Filling turns the data into cell texts; entering a cell puts
 * an editor bound to that element's item on it, and leaving the cell stores the value, updates the
 * text and reports the change. Handlers and pattern settings that affect filling are set before
 * MakeGrid or Show, which load the grid. Clicks and keys may leave work queued, so many checks
 * first process events or retry until the result appears.
 */
#include "GridTesting.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/labels/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXScrollBox.h"

#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class GridTest : public testing::Test, public GridFixture {
 protected:
  // Row 0 has a value of each kind, except "Volba", while rows 1 and 2 leave several items unset,
  // so the tests also see what an unset item looks like. The names and the counts 2, 5 and 1 recur
  // in the expectations below.
  GridTest() {
    TKXDataClassObject* first = AddElement("Sklep", 2);
    first->SetExpression("Vyraz", TKXExpression("12"));
    first->SetBool("Hotovo", true);
    first->SetDword("Druh", 3);
    first->SetString("Pozn", TKXString("vlhký"_cp));
    TKXDataClassObject* second = AddElement("Půda"_cp, 5);
    second->SetDword("Druh", 1);
    second->SetBool("Volba", true);
    AddElement("Garáž"_cp, 1);
    grid->OnDataChanged = [this](TKXGrid*, int col, int row) { changed.push_back({col, row}); };
  }

  // Reads one column from top to bottom, including the empty pattern row when the grid has one.
  std::vector<AnsiString> Column(int col) {
    std::vector<AnsiString> texts;
    for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->Cell(col, row));
    return texts;
  }

  // The column and row of each reported change, in order. A test that installs its own
  // OnDataChanged gets nothing here.
  std::vector<std::pair<int, int>> changed;
};

TEST_F(GridTest, FillingTheGridShowsEveryKindOfColumnAsItsControlWould) {
  MakeGrid();
  ASSERT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(Column(gcName), (std::vector<AnsiString>{"Sklep", "Půda"_cp, "Garáž"_cp}));
  EXPECT_EQ(Column(gcCount), (std::vector<AnsiString>{"2", "5", "1"}));
  // An expression cell holds the expression as entered, a semicolon, and then its result with the
  // unit.
  EXPECT_EQ(grid->Cell(gcExpr, 0), "12;12 m2");
  EXPECT_EQ(Column(gcDone), (std::vector<AnsiString>{"1", "0", "0"}));
  EXPECT_EQ(Column(gcChoice), (std::vector<AnsiString>{"0", "1", "0"}));
  EXPECT_EQ(grid->Cell(gcNote, 0), "vlhký"_cp);
  // Button columns are not filled from the data; a fixed-text column shows its text.
  EXPECT_EQ(Column(gcIcon), (std::vector<AnsiString>{"", "", ""}));
  EXPECT_EQ(Column(gcFixed), (std::vector<AnsiString>{"pevný"_cp, "pevný"_cp, "pevný"_cp}));
  // The shown form gave the grid the focus: its first cell has the editor.
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(0, 0));
  Picture("filled");
}

// Whole-grid fills once wrote the selection's boolean ("1"/"0") into its cells.
TEST_F(GridTest, SelectionColumnsAreFilledWithTheTextOfTheirChoice) {
  MakeGrid(rtSeqEditor);
  // "Druh" is 3, 1 and unset in the three elements; the unset one shows "Neuvedeno", while the
  // pattern row has no element and stays empty.
  EXPECT_EQ(Column(gcKind), (std::vector<AnsiString>{"Garáž"_cp, "Rodinný dům"_cp, "Neuvedeno", ""}));
  Element(2)->SetDword("Druh", 2);
  // Setting the item changes only the record, so the grid has to be filled again before the cell
  // shows the new choice.
  grid->GetData();
  EXPECT_EQ(grid->Cell(gcKind, 2), "Dům s byty"_cp);
}

// Three elements and the pattern row make four rows. The pattern row shows unticked boxes as "0"
// and an empty name, although no element stands behind it.
TEST_F(GridTest, ASequenceEditorGridHasAPatternRowAndFollowsItsRowCountInHeight) {
  MakeGrid(rtSeqEditor);
  ASSERT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->height(), 4 * grid->GetDefaultRowHeight() + 4);
  EXPECT_EQ(grid->Cell(gcName, 3), "");
  EXPECT_EQ(grid->Cell(gcDone, 3), "0");
  EXPECT_EQ(grid->Cell(gcChoice, 3), "0");
  grid->AutoHeight = true;
  grid->UpdateHeight();
  EXPECT_EQ(grid->height(), 5 * grid->GetDefaultRowHeight() + 4) << "UpdateHeight gives one row more";
}

// Each column names a vector and the row picks the slot, so column 0 in row 2 is "Nazvy.#2". Slots
// never set show as "" or "0". Lines can be neither inserted nor deleted.
TEST_F(GridTest, AVectorGridBindsEachRowToASlotOfItsColumnsVector) {
  Record().SetString("Nazvy.#0", TKXString("první"_cp));
  Record().SetString("Nazvy.#2", TKXString("třetí"_cp));
  Record().SetBool("Stavy.#1", true);
  pName->Reference = "Nazvy";
  pDone->Reference = "Stavy";
  // The fixture's other patterns are no columns of this grid, and as plain controls of the form
  // they would load items of the list's elements from its record.
  for (TKXWinControl* unused : std::initializer_list<TKXWinControl*>{pCount, pExpr, pKind, pChoice, pIcon, pNote})
    delete unused;
  // The reference type, the columns and the row count have to be set before Show() fills the grid.
  // The number of rows is given here by the caller and not by a list of elements.
  grid->ReferenceType = rtVector;
  grid->SetColControls({"pName", "pDone"});
  grid->SetRowCount(3);
  bool asked = false;
  // The handler leaves its flag alone, so the grid still fills itself after asking.
  grid->OnGetData = [&asked](TKXGrid*, bool&) { asked = true; };
  Show();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Column(0), (std::vector<AnsiString>{"první"_cp, "", "třetí"_cp}));
  EXPECT_EQ(Column(1), (std::vector<AnsiString>{"0", "1", "0"}));
  AnsiString path;
  grid->ComposeCellReference(path, 0, 2);
  EXPECT_EQ(path, "Nazvy.#2");
  EXPECT_FALSE(grid->InsertLine(0));
  EXPECT_FALSE(grid->DeleteLine(0));

  ClickCell(0, 1);
  ASSERT_NE(grid->Editor(), nullptr);
  TypeIntoEditor("druhy");
  // Down leaves the cell, which stores the text into slot 1 and moves on to row 2.
  KeyInEditor(Qt::Key_Down);
  EXPECT_EQ(AnsiString(Record().GetString("Nazvy.#1")), "druhy");
  EXPECT_EQ(grid->Cell(0, 1), "druhy");
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridTest, AFormThatFillsTheGridItselfKeepsItsTexts) {
  grid->OnGetData = [](TKXGrid* sender, bool& custom) {
    // Setting the flag tells the grid not to fill itself. The count cell stays empty although the
    // element holds 2.
    custom = true;
    sender->SetCell(gcName, 0, "vlastní"_cp);
  };
  MakeGrid();
  EXPECT_EQ(grid->Cell(gcName, 0), "vlastní"_cp);
  EXPECT_EQ(grid->Cell(gcCount, 0), "");
}


// Walks along row 1 and checks that the editor's type follows the column. Tab stores the value and
// moves right, so each entry is checked in the record and in the cell before the next editor is
// used.
TEST_F(GridTest, EditsNumbersExpressionsAndCombosAreEditedInPlaceAndStoredOnLeaving) {
  MakeGrid();
  ClickCell(gcName, 0);
  KeyInEditor(Qt::Key_Down);
  ASSERT_NE(dynamic_cast<TKXStringEdit*>(grid->Editor()), nullptr);
  // The editor's path is made of the list, the row's index and the item of the column.
  EXPECT_EQ(grid->Editor()->Reference, "Radky.#1.Nazev");
  TypeIntoEditor("Podkrovi");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_EQ(AnsiString(Element(1)->GetString("Nazev")), "Podkrovi");
  EXPECT_EQ(grid->Cell(gcName, 1), "Podkrovi");
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 1));
  ASSERT_NE(dynamic_cast<TKXIntEdit*>(grid->Editor()), nullptr);

  TypeIntoEditor("40");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_EQ(Element(1)->GetInt32("Pocet"), 40);
  EXPECT_EQ(grid->Cell(gcCount, 1), "40");
  ASSERT_NE(dynamic_cast<TKXExpEdit*>(grid->Editor()), nullptr);

  TypeIntoEditor("2*6");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_EQ(AnsiString(Element(1)->GetExpression("Vyraz")), "2*6");
  EXPECT_EQ(grid->Cell(gcExpr, 1), "2*6;12 m2");

  ClickCell(gcNote, 1);
  ASSERT_NE(dynamic_cast<TKXComboBox*>(grid->Editor()), nullptr);
  TypeIntoEditor("suchy");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_EQ(AnsiString(Element(1)->GetString("Pozn")), "suchy");
  EXPECT_EQ(grid->Cell(gcNote, 1), "suchy");
  // One report for each cell stored, in the order they were left; passing through a cell without
  // typing adds none.
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{gcName, 1}, {gcCount, 1}, {gcExpr, 1}, {gcNote, 1}}));
  Picture("edited");
}

// The limit of 100 refuses 500, so the record keeps 2. Key, click and focus change are then tried
// in turn, and each must leave the user in the refused cell.
TEST_F(GridTest, ARefusedValueKeepsTheUserInTheCell) {
  pCount->MaxValue = 100;
  MakeGrid();
  ClickCell(gcCount, 0);
  TypeIntoEditor("500");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_FALSE(messages.Shown().empty());
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 0));
  EXPECT_EQ(Element(0)->GetInt32("Pocet"), 2);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->Reference, "Radky.#0.Pocet");

  ClickCell(gcName, 2);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 0)) << "a click elsewhere does not leave it either";
  below->setFocus(Qt::OtherFocusReason);
  // Lets anything queued by the focus change run before looking at where the focus ended up.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget())) << "nor does the focus";
  EXPECT_TRUE(changed.empty());
}

// A command run while a cell is being typed (a menu's or a tool bar's, which take no focus)
// stores the cell as leaving it would, and the user goes on typing in the same cell.
TEST_F(GridTest, ACommandStoresTheCellBeingTypedAndLeavesTheEditorOnIt) {
  pCount->MaxValue = 100;
  MakeGrid();
  struct CellCase {
    int col;
    QString typed;
    const char* cell;
  };
  const CellCase cases[] = {{gcCount, "40", "40"}, {gcExpr, "2*6", "2*6;12 m2"}, {gcName, "Suteren", "Suteren"}};
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.cell);
    // The cell entered from the one above, so that typing replaces its value.
    ClickCell(c.col, 0);
    KeyInEditor(Qt::Key_Down);
    // Drops reports from the steps that led here, so the check below sees only what the command
    // stored.
    changed.clear();
    TypeIntoEditor(c.typed);
    // Kept to show that the command leaves the same editor object in place rather than opening a
    // new one on the cell.
    TKXWinControl* editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(CommitActiveEdit(form));
    EXPECT_EQ(grid->Cell(c.col, 1), AnsiString(c.cell));
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{c.col, 1}}));
    EXPECT_EQ(grid->Editor(), editor) << "the editor stays on its cell";
    EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(c.col, 1));
    EXPECT_TRUE(editor->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == editor);
  }
  EXPECT_EQ(Element(1)->GetInt32("Pocet"), 40);
  EXPECT_EQ(AnsiString(Element(1)->GetString("Nazev")), "Suteren");

  // A value the cell refuses stops the command and stays in the cell to be corrected.
  ClickCell(gcCount, 1);
  KeyInEditor(Qt::Key_Down);
  changed.clear();
  TypeIntoEditor("500");
  EXPECT_FALSE(CommitActiveEdit(form));
  EXPECT_FALSE(messages.Shown().empty());
  EXPECT_EQ(Element(2)->GetInt32("Pocet"), 1);
  EXPECT_EQ(grid->Cell(gcCount, 2), "1");
  ASSERT_NE(dynamic_cast<TKXIntEdit*>(grid->Editor()), nullptr);
  // The refused text is still in the editor, while the record and the cell keep the old 1.
  EXPECT_EQ(static_cast<TKXIntEdit*>(grid->Editor())->GetText(), "500");
  EXPECT_TRUE(changed.empty());
}

// A cell whose store fails on the way (a handler of the change throwing) does not hold up the
// command, as a failing store of any other control does not.
TEST_F(GridTest, ACellWhoseStoreFailsLetsTheCommandGoOn) {
  MakeGrid();
  grid->OnDataChanged = [](TKXGrid*, int, int) { throw std::runtime_error("handler failed"); };
  ClickCell(gcCount, 0);
  KeyInEditor(Qt::Key_Down);
  TypeIntoEditor("7");
  // Starts as false so that an exception escaping from the commit could not pass for an accepted
  // one.
  bool accepted = false;
  EXPECT_NO_THROW(accepted = CommitActiveEdit(form));
  EXPECT_TRUE(accepted);
}

TEST_F(GridTest, CheckBoxesRadioButtonsAndButtonsAreWorkedByTheClickThatEntersThem) {
  int ownClicks = 0;
  // Set on the pattern control, yet it runs when a cell's button is clicked; the grid's own
  // OnButtonClicked reports the same click with its cell.
  pIcon->OnClick = [&ownClicks](TKXWinControl*) { ++ownClicks; };
  std::vector<std::pair<int, int>> buttons;
  grid->OnButtonClicked = [&buttons](TKXGrid*, int col, int row) { buttons.push_back({col, row}); };
  MakeGrid();

  ClickCell(gcDone, 1);
  ASSERT_NE(dynamic_cast<TKXCheckBox*>(grid->Editor()), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Element(1)->GetBool("Hotovo"));
  EXPECT_EQ(grid->Cell(gcDone, 1), "1");

  ClickCell(gcChoice, 0);
  ASSERT_NE(dynamic_cast<TKXRadioButtonG*>(grid->Editor()), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Element(0)->GetBool("Volba"));
  EXPECT_EQ(grid->Cell(gcChoice, 0), "1");

  ClickCell(gcIcon, 2);
  ASSERT_NE(dynamic_cast<TKXButton*>(grid->Editor()), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(ownClicks, 1);
  EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{gcIcon, 2}}));
  // The button adds nothing here, as it stores no value.
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{gcDone, 1}, {gcChoice, 0}}));

  // Leaving a check-box cell stores nothing more: the click stored it.
  ClickCell(gcDone, 2);
  QCoreApplication::processEvents();
  // Counted after the click has stored its value, so that an extra store on leaving the cell would
  // show as one more undo item.
  const int undoItems = int(stack.UndoItems().size());
  KeyInEditor(Qt::Key_Right);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcKind, 2));
  EXPECT_EQ(int(stack.UndoItems().size()), undoItems);
  EXPECT_TRUE(Element(2)->GetBool("Hotovo"));
}

TEST_F(GridTest, ASelectionCellOpensItsMenuAndTakesTheChoicesText) {
  std::vector<TKXWinControl*> dropped;
  grid->OnComboDropDown = [&dropped](TKXGrid*, int, int, TKXWinControl* combo) { dropped.push_back(combo); };
  MakeGrid();
  bool opened = false;
  // Has to be arranged before the click that opens the menu. The third entry, at index 2, stores
  // the value 3, so an entry's position is not the stored value.
  OnNextPopup([&opened](QWidget* popup) {
    opened = true;
    auto* menu = qobject_cast<QMenu*>(popup);
    QAction* garage = menu->actions().at(2);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(garage).center());
  });
  ClickCell(gcKind, 1);
  QTRY_VERIFY(opened);
  QTRY_COMPARE(Element(1)->GetDword("Druh"), 3u);
  QTRY_COMPARE(grid->Cell(gcKind, 1), AnsiString("Garáž"_cp));
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0], grid->Editor());
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{gcKind, 1}}));
}


// Expr is hidden in every row and Count is disabled in row 1. Right from Count 0 therefore lands
// on Done, and Down from Count 0 lands on row 2. Shift+Tab from the first cell of row 1 goes back
// to Note, the last cell of row 0 that can be entered.
TEST_F(GridTest, MovesSkipCellsThatCannotBeEnteredAndLeaveTheGridBelowTheLastRow) {
  grid->OnEnableCell = [](TKXGrid*, int col, int row, eEnableCell& enabled) {
    if (col == gcCount && row == 1) enabled = ecDisabled;
    if (col == gcExpr) enabled = ecHidden;
  };
  MakeGrid();
  ClickCell(gcName, 0);
  const struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QPoint cell;
  } steps[] = {
      {Qt::Key_Right, {}, QPoint(gcCount, 0)},       {Qt::Key_Right, {}, QPoint(gcDone, 0)},
      {Qt::Key_Left, {}, QPoint(gcCount, 0)},        {Qt::Key_Down, {}, QPoint(gcCount, 2)},
      {Qt::Key_Tab, Qt::ShiftModifier, QPoint(gcName, 2)}, {Qt::Key_Up, {}, QPoint(gcName, 1)},
      {Qt::Key_Tab, Qt::ShiftModifier, QPoint(gcNote, 0)},
  };
  for (const Step& step : steps) {
    KeyInEditor(step.key, step.modifiers);
    EXPECT_EQ(QPoint(grid->Col(), grid->Row()), step.cell) << step.key;
    ASSERT_NE(grid->Editor(), nullptr) << step.key;
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget())) << step.key;
  }
  // Clicks on cells that cannot be entered choose nothing.
  ClickCell(gcCount, 1);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcNote, 0));
  ClickCell(gcExpr, 2);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcNote, 0));

  ClickCell(gcName, 1);
  KeyInEditor(Qt::Key_Down);
  TypeIntoEditor("Kotelna");
  // Row 2 is the last, so Down leaves the grid for the control below it, storing the entry on the
  // way.
  KeyInEditor(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), below);
  EXPECT_EQ(TKXGrid::LastGridLeft(), grid);
  EXPECT_EQ(AnsiString(Element(2)->GetString("Nazev")), "Kotelna") << "leaving the grid stores the cell";
  // The editor may outlast the loss of focus for a moment, so its removal is awaited.
  QTRY_COMPARE(grid->Editor(), nullptr);
}

// The reason for the focus decides the row: Backtab enters at row 2, Tab at row 0. The name column
// is read-only here and is passed over, so both land on Count.
TEST_F(GridTest, TheFocusEntersAtTheFirstCellFromAboveAndAtTheLastRowFromBelow) {
  grid->OnEnableCell = [](TKXGrid*, int col, int, eEnableCell& enabled) {
    if (col == gcName) enabled = ecReadOnly;
  };
  MakeGrid();
  below->setFocus(Qt::OtherFocusReason);
  // The old editor must be gone first; otherwise the check for an editor after the focus returns
  // would prove nothing.
  QTRY_COMPARE(grid->Editor(), nullptr);
  grid->setFocus(Qt::BacktabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 2));
  ASSERT_NE(grid->Editor(), nullptr);

  above->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(grid->Editor(), nullptr);
  grid->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 0));
}

TEST_F(GridTest, TypingOnThePatternRowStartsANewElementThatTakesTheKey) {
  std::vector<std::pair<TKXDataObject*, TKXDataObject*>> inserted;
  grid->OnInsertLine = [&inserted](TKXGrid*, TKXDataObject* src, TKXDataObject*& dest) { inserted.push_back({src, dest}); };
  MakeGrid(rtSeqEditor);
  ClickCell(gcName, 3);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->ControlFunction, cfGridPattern);
  // This key turns the pattern row into element 3 and is typed into it: "d" now and "ilna" later
  // give "dilna". The new pattern row becomes row 4.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(ElementCount(), 4);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->height(), 5 * grid->GetDefaultRowHeight() + 4);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcName, 3));
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->ControlFunction, cfGridControl);
  ASSERT_EQ(inserted.size(), 1u);
  EXPECT_EQ(inserted[0].first, nullptr) << "the new element copies nothing";
  TypeIntoEditor("ilna");
  KeyInEditor(Qt::Key_Tab);
  EXPECT_EQ(AnsiString(Element(3)->GetString("Nazev")), "dilna");
  EXPECT_EQ(grid->Cell(gcName, 3), "dilna");
  EXPECT_EQ(grid->Cell(gcDone, 4), "0") << "the pattern row moved down";
  Picture("appended");
}

// Row 3 is the pattern row when it is clicked. The report also says row 3, which by then belongs
// to the new fourth element.
TEST_F(GridTest, AButtonOnThePatternRowAppendsAnElementBeforeItsClickIsReported) {
  std::vector<std::pair<int, int>> buttons;
  grid->OnButtonClicked = [&buttons](TKXGrid*, int col, int row) { buttons.push_back({col, row}); };
  MakeGrid(rtSeqEditor);
  ClickCell(gcIcon, 3);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(ElementCount(), 4);
  EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{gcIcon, 3}}));
}

// Inserting at row 1 puts a copy of "Půda" next to the original, giving five rows with the pattern
// row, and the editor stays at row 1.
TEST_F(GridTest, InsertingCopiesTheElementAtTheRowAndTheEditorStaysWithItsElement) {
  MakeGrid(rtSeqEditor);
  ClickCell(gcCount, 1);
  KeyInEditor(Qt::Key_Insert);
  ASSERT_EQ(ElementCount(), 4);
  EXPECT_EQ(AnsiString(Element(1)->GetString("Nazev")), "Půda"_cp);
  EXPECT_EQ(AnsiString(Element(2)->GetString("Nazev")), "Půda"_cp);
  EXPECT_EQ(Column(gcName), (std::vector<AnsiString>{"Sklep", "Půda"_cp, "Půda"_cp, "Garáž"_cp, ""}));
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcCount, 1));

  // An entry in a later row goes to its own element, which moved down, before the new row
  // becomes current.
  ClickCell(gcName, 0);
  KeyInEditor(Qt::Key_Down);
  KeyInEditor(Qt::Key_Down);
  KeyInEditor(Qt::Key_Down);
  TypeIntoEditor("Dvur");
  // The unsaved "Dvur" belongs to row 3. Inserting at row 0 moves its element to index 4, and the
  // entry must follow it there; stored by the old row number it would overwrite "Půda", which is
  // now element 3.
  EXPECT_TRUE(grid->InsertLine(0));
  EXPECT_EQ(AnsiString(Element(4)->GetString("Nazev")), "Dvur");
  EXPECT_EQ(AnsiString(Element(3)->GetString("Nazev")), "Půda"_cp);
  EXPECT_EQ(grid->Cell(gcName, 4), "Dvur");
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcName, 0));
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->Reference, "Radky.#0.Nazev");
}

TEST_F(GridTest, DeletingNeedsConsentInASequenceGridAndIsAllowedInAnEditorGrid) {
  MakeGrid();
  ClickCell(gcName, 1);
  KeyInEditor(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(ElementCount(), 3) << "a sequence grid without OnCanDelete deletes nothing";
  EXPECT_EQ(grid->RowCount(), 3);

  std::vector<std::pair<AnsiString, int>> deleted;
  // Consents to deleting anything but "Sklep", so the same key is seen both to work and to be
  // refused.
  grid->OnCanDelete = [](TKXGrid*, TKXDataObject* item, int, bool& result) {
    result = AnsiString(item->GetString("Nazev")) != "Sklep";
  };
  // The element can still be read in this handler, and the row given is the one it had before the
  // deletion.
  grid->OnDeleteLine = [&deleted](TKXGrid*, TKXDataObject* item, int row) {
    deleted.push_back({AnsiString(item->GetString("Nazev")), row});
  };
  KeyInEditor(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(ElementCount(), 2);
  EXPECT_EQ(deleted, (std::vector<std::pair<AnsiString, int>>{{"Půda"_cp, 1}}));
  EXPECT_EQ(Column(gcName), (std::vector<AnsiString>{"Sklep", "Garáž"_cp}));
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(gcName, 1)) << "the row below takes the deleted one's place";
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->Reference, "Radky.#1.Nazev");

  ClickCell(gcName, 0);
  KeyInEditor(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(ElementCount(), 2) << "OnCanDelete refused";
}

// With a handler set, the key only reports the cell and nothing is deleted, even in an editor
// grid.
TEST_F(GridTest, CtrlDeleteGoesToTheFormWhenItHandlesIt) {
  std::vector<std::pair<int, int>> asked;
  grid->OnCtrlDelete = [&asked](TKXGrid*, int col, int row) { asked.push_back({col, row}); };
  MakeGrid(rtSeqEditor);
  ClickCell(gcCount, 2);
  KeyInEditor(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{gcCount, 2}}));
  EXPECT_EQ(ElementCount(), 3);
}

TEST_F(GridTest, TheWheelScrollsTheScrollBoxAroundTheGridByOneLine) {
  auto* box = new TKXScrollBox(form);
  box->setGeometry(0, 0, 760, 120);
  auto* content = new QWidget;
  content->resize(740, 600);
  // The content is 600 high in a box of 120, so the scroll bar has room to move; starting at 100
  // allows steps both ways.
  box->setWidget(content);
  grid->setParent(content);
  grid->setGeometry(0, 200, 740, 150);
  MakeGrid();
  QScrollBar* bar = box->verticalScrollBar();
  bar->setValue(100);
  const int step = bar->singleStep();
  const QPoint at = grid->viewport()->rect().center();
  // A delta of 120 is one notch of the wheel in Qt. One notch down gives 100 + step, and two
  // notches up from there give 100 - step, while the grid's own top row stays at 0.
  const auto turn = [&](int delta) {
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid->viewport(), &wheel);
  };
  turn(-120);
  EXPECT_EQ(bar->value(), 100 + step);
  turn(120);
  turn(120);
  EXPECT_EQ(bar->value(), 100 - step);
  EXPECT_EQ(grid->TopRow(), 0);
}

TEST_F(GridTest, HiddenAndDisabledCellsAreDrawnInTheirStatesColours) {
  Globals->DisabledBackground = 0x00C0FF;
  grid->OnEnableCell = [](TKXGrid*, int col, int row, eEnableCell& enabled) {
    if (row == 1) enabled = ecHidden;
    if (row == 2 && col == gcName) enabled = ecDisabled;
  };
  MakeGrid();
  // Moves the focus out of the grid and waits for the editor to go, so that the picture shows only
  // painted cells in their unfocused colours.
  above->setFocus();
  QTRY_COMPARE(grid->Editor(), nullptr);
  const QImage picture = grid->viewport()->grab().toImage();
  Picture("states");
  const QColor face = grid->palette().color(QPalette::Window);
  const QRect hidden = grid->CellRect(gcDone, 1);
  // Two corners and the centre are sampled to show that a hidden cell is filled all over and has
  // no check box drawn in it.
  for (const QPoint p : {hidden.topLeft(), hidden.center(), hidden.bottomRight() - QPoint(1, 1)}) {
    EXPECT_EQ(picture.pixelColor(p), QColor(GetSystemColor(eSystemColor::ButtonFace) & 0xFF,
                                            (GetSystemColor(eSystemColor::ButtonFace) >> 8) & 0xFF,
                                            (GetSystemColor(eSystemColor::ButtonFace) >> 16) & 0xFF));
  }
  const QRect disabled = grid->CellRect(gcName, 2);
  // The colour keeps red in its lowest byte, so 0x00C0FF is red 0xFF, green 0xC0 and blue 0x00.
  EXPECT_EQ(picture.pixelColor(disabled.left() + 70, disabled.center().y()), QColor(0xFF, 0xC0, 0x00));
  const QRect enabled = grid->CellRect(gcName, 0);
  const TColor window = Globals->InactiveBackground;
  EXPECT_EQ(picture.pixelColor(enabled.left() + 70, enabled.center().y()),
            QColor(window & 0xFF, (window >> 8) & 0xFF, (window >> 16) & 0xFF));
  (void)face;
}

}  // namespace
