/*
 * Shows a grid over data records and checks its cell texts, row count, height, cell paths and
 * editing. The fixture's constructor adds three records before anything is shown; a test then sets
 * up the grid and calls MakeGrid, or binds the columns itself and calls Show. Handlers and
 * references have to be set before that call, because showing the grid fills it.
 */
#include "GridTesting.h"

#include "controls/labels/KXImageList.h"
#include "controls/labels/KXLabel.h"
#include "controls/menus/KXPopupMenu.h"
#include "controls/panels/KXScrollBox.h"

#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class GridTest : public testing::Test, public GridFixture {
 protected:
  // The first record has a value in several kinds of fields, the second only in two and the third
  // in none, so the columns show both set and unset values.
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

  // Reads down to RowCount, so in a sequence editor the pattern row comes as a last, fourth text.
  std::vector<AnsiString> Column(int col) {
    std::vector<AnsiString> texts;
    for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->Cell(col, row));
    return texts;
  }

  std::vector<std::pair<int, int>> changed;
};

TEST_F(GridTest, FillingTheGridShowsEveryKindOfColumnAsItsControlWould) {
  MakeGrid();
  ASSERT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(Column(gcName), (std::vector<AnsiString>{"Sklep", "Půda"_cp, "Garáž"_cp}));
  EXPECT_EQ(Column(gcCount), (std::vector<AnsiString>{"2", "5", "1"}));
  EXPECT_EQ(grid->Cell(gcExpr, 0), "12;12 m2");
  EXPECT_EQ(Column(gcDone), (std::vector<AnsiString>{"1", "0", "0"}));
  EXPECT_EQ(Column(gcChoice), (std::vector<AnsiString>{"0", "1", "0"}));
  EXPECT_EQ(grid->Cell(gcNote, 0), "vlhký"_cp);
  // Button and fixed-text columns are not filled from the data.
  EXPECT_EQ(Column(gcIcon), (std::vector<AnsiString>{"", "", ""}));
  EXPECT_EQ(Column(gcFixed), (std::vector<AnsiString>{"", "", ""}));
  // The shown form gave the grid the focus: its first cell has the editor.
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(0, 0));
  Picture("filled");
}

// Whole-grid fills once wrote the selection's boolean ("1"/"0") into its cells.
TEST_F(GridTest, SelectionColumnsAreFilledWithTheTextOfTheirChoice) {
  MakeGrid(rtSeqEditor);
  // Codes 3 and 1 give their texts, the third record without a code gives "Neuvedeno", and the
  // pattern row stays empty.
  EXPECT_EQ(Column(gcKind), (std::vector<AnsiString>{"Garáž"_cp, "Rodinný dům"_cp, "Neuvedeno", ""}));
  Element(2)->SetDword("Druh", 2);
  // The record was changed directly, so the grid has to read its data again before the cell can
  // follow.
  grid->GetData();
  EXPECT_EQ(grid->Cell(gcKind, 2), "Dům s byty"_cp);
}

TEST_F(GridTest, ASequenceEditorGridHasAPatternRowAndFollowsItsRowCountInHeight) {
  MakeGrid(rtSeqEditor);
  ASSERT_EQ(grid->RowCount(), 4);
  // Four rows, three records and the pattern row, plus 4 pixels.
  EXPECT_EQ(grid->height(), 4 * grid->GetDefaultRowHeight() + 4);
  EXPECT_EQ(grid->Cell(gcName, 3), "");
  EXPECT_EQ(grid->Cell(gcDone, 3), "0");
  EXPECT_EQ(grid->Cell(gcChoice, 3), "0");
  grid->AutoHeight = true;
  grid->UpdateHeight();
  EXPECT_EQ(grid->height(), 5 * grid->GetDefaultRowHeight() + 4) << "UpdateHeight gives one row more";
}

TEST_F(GridTest, AVectorGridBindsEachRowToASlotOfItsColumnsVector) {
  // Slots 0 and 2 get names and slot 1 a state, so each column must show its gap in the right row.
  Record().SetString("Nazvy.#0", TKXString("první"_cp));
  Record().SetString("Nazvy.#2", TKXString("třetí"_cp));
  Record().SetBool("Stavy.#1", true);
  pName->Reference = "Nazvy";
  pDone->Reference = "Stavy";
  grid->ReferenceType = rtVector;
  grid->SetColControls({"pName", "pDone"});
  // The rows stand for slots of a vector, not for records, so their number is set here.
  grid->SetRowCount(3);
  bool asked = false;
  grid->OnGetData = [&asked](TKXGrid*, bool&) { asked = true; };
  Show();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Column(0), (std::vector<AnsiString>{"první"_cp, "", "třetí"_cp}));
  EXPECT_EQ(Column(1), (std::vector<AnsiString>{"0", "1", "0"}));
  AnsiString path;
  grid->ComposeCellReference(path, 0, 2);
  EXPECT_EQ(path, "Nazvy.#2");
  // Lines of a vector grid cannot be inserted or deleted, and both calls report that by false.
  EXPECT_FALSE(grid->InsertLine(0));
  EXPECT_FALSE(grid->DeleteLine(0));

  ClickCell(0, 1);
  ASSERT_NE(grid->Editor(), nullptr);
  TypeIntoEditor("druhy");
  // Leaving the cell by the Down key stores the typed text in the record and in the cell and moves
  // on to row 2.
  KeyInEditor(Qt::Key_Down);
  EXPECT_EQ(AnsiString(Record().GetString("Nazvy.#1")), "druhy");
  EXPECT_EQ(grid->Cell(0, 1), "druhy");
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridTest, AFormThatFillsTheGridItselfKeepsItsTexts) {
  grid->OnGetData = [](TKXGrid* sender, bool& custom) {
    // The flag tells the grid not to fill itself, which is why the count column stays empty below.
    custom = true;
    sender->SetCell(gcName, 0, "vlastní"_cp);
  };
  MakeGrid();
  EXPECT_EQ(grid->Cell(gcName, 0), "vlastní"_cp);
  EXPECT_EQ(grid->Cell(gcCount, 0), "");
}

}  // namespace
