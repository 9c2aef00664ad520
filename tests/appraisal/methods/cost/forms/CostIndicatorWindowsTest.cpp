/*
 * Writes small synthetic URS and RTS catalogues into a temporary folder, opens the catalogue
 * windows on them and checks what reaches the labels, grids, status bar and data record. The
 * catalogue object is built first and supplies the data of one item; the window made from both is
 * set up and shown before its controls are used. Input then arrives through edits, tree selection
 * and simulated keys, and results are read back from the window's record and from displayed text.
 * The last test goes through ProvideUrsWindow instead, with the folder set as an option and the
 * messages caught by a sink.
 */
#include "appraisal/methods/cost/forms/CostIndicatorWindows.h"
#include "appraisal/methods/cost/forms/RTS.h"
#include "appraisal/methods/cost/forms/URS.h"

#include "MessageSink.h"
#include "PriceCatalogueWriter.h"
#include "TempDir.h"

#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Callers choose lastPrice so that the two prices add up to zrn and the shares to 100 percent: 300
// + 700 = 1000 for the first object, 300 + 1700 = 2000 for the second. The second measure has a
// code but quantity 0, the case of a row that must stay hidden.
SyntheticUrsObject IndicatorUrsObject(const std::string& name, std::uint32_t zrn, std::uint32_t lastPrice) {
  SyntheticUrsObject object;
  object.name = name;
  object.description = "Popis " + name;
  object.zrn = zrn;
  object.measures = {1, 20, 130, 0, 0, 0};
  object.quantities = {500, 0, 40, 0, 0, 0};
  object.prices[2] = 300;
  object.prices[10] = lastPrice;
  return object;
}

// The place in the list is the object's number in the tree: NodeOf finds "Hala" under 1.
SyntheticUrsFile IndicatorUrsFile() {
  SyntheticUrsFile file;
  file.title = "URS 2026";
  file.objects = {IndicatorUrsObject("Škola"_cp, 1000, 700), IndicatorUrsObject("Hala", 2000, 1700)};
  file.units = {"kus"};
  return file;
}

// The share is given in tenths of a percent, so 125 is read back as 12.5. Column 3 has a price and
// a name, column 5 a price only, which separates the column that can be chosen from the one that
// cannot.
SyntheticRtsFile IndicatorRtsFile(std::uint32_t price, std::uint16_t share) {
  SyntheticRtsFile file;
  file.title = "RTS 2026";
  SyntheticRtsObject object;
  object.name = "Dům"_cp;
  object.jkso = "803.6";
  object.unit = 0;
  object.prices[3] = price;
  object.prices[5] = 1000;
  object.shareTable = 0;
  file.objects.push_back(object);
  file.shareTables.push_back(RtsShareTable(3, share));
  file.columnNames = {"", "", "", "zděné", "", "", "", "", ""};
  // The literals are UTF-8, while the window's texts are compared as Windows-1250, so the names
  // are converted before they go into the file.
  for (std::string& name : file.columnNames) name = cp1250::FromUtf8(name);
  return file;
}

// Only leaves are considered: a group node without the data role would read as 0 and be taken for
// the first object. Returns null when no leaf carries the number.
QTreeWidgetItem* NodeOf(TKXTreeView* tree, std::uint32_t object) {
  for (QTreeWidgetItemIterator it(tree->Tree()); *it; ++it)
    if ((*it)->childCount() == 0 && (*it)->data(0, TKXTreeView::kNodeDataRole).toUInt() == object) return *it;
  return nullptr;
}

std::string Panel(TKXStatusBar* bar, int panel) { return QStringToAnsi(bar->Panels[panel].Text); }

// Clicks the grid's cell, types the text into its editor and leaves it downwards.
void TypeIntoGridCell(TKXGrid* grid, int col, int row, const char* text) {
  // The offset puts the click inside the cell instead of on its corner, where the grid line runs.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, row).topLeft() + QPoint(6, 8));
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
  ASSERT_NE(editor, nullptr);
  // Selecting everything first makes the typed text replace the old value instead of being
  // inserted into it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QApplication::processEvents();
}

TEST(URSWindowTest, MeasureRowsAdjustedPriceAndStatusFollowTheShownObject) {
  TempDir folder;
  folder.Write("urs1.dat", WriteUrsFile(IndicatorUrsFile()));
  const TURS urs(TKXString(folder.Path().c_str()));
  auto* window = new TFURS(urs, urs.GetItemData(0, 0));
  // Turns null by itself when the window is destroyed, which the end of the test relies on.
  QPointer<TFURS> alive(window);
  window->Setup();
  window->show();
  QApplication::processEvents();
  TKXDataObject* item = window->GetDataObject();

  EXPECT_TRUE(window->MeasureLabel(0)->isVisible());
  // The second measure has code 20 but quantity 0, so its row is hidden; the first and third have
  // quantities 500 and 40.
  EXPECT_FALSE(window->MeasureLabel(1)->isVisible());
  EXPECT_TRUE(window->MeasureLabel(2)->isVisible());
  EXPECT_EQ(window->MeasureLabel(0)->GetText(), TURS::QuantityLabel(1));
  const ThuShareSums sums = SumThuShares(item);
  EXPECT_NEAR(sums.shares, 100, 0.001);
  EXPECT_EQ(Panel(window->StatusBar(), 0), "URS 2026");
  EXPECT_EQ(Panel(window->StatusBar(), 1), UrsShareSumText(sums.shares)) << "not the figure of the window's creation";
  // The catalogue keeps the price in thousands: zrn 1000 is shown as 1000000.
  EXPECT_EQ(Panel(window->StatusBar(), 2), UrsTotalPriceText(1000000.0));

  item->SetDouble("JC.#0", 2000);
  item->SetDouble("P INDEX", 1.2);
  item->SetDouble("VRN", 10);
  // The three values were written straight into the record, past the controls, so the window is
  // given the record again before one of its edits is used.
  window->SetDataObjects(item, nullptr);
  const double priceIndex = 1.05;
  ASSERT_TRUE(window->PriceIndexEdit()->SetData(&priceIndex, setStore));
  // The edited index is a factor of its own beside P INDEX, and VRN is a percentage added on top:
  // 2000 * 1.2 * 1.05 = 2520, and 2520 * 1.10 = 2772.
  EXPECT_NEAR(item->GetDouble("U CENA"), 2772, 1e-9);
  EXPECT_EQ(window->AdjustedPriceEdit()->GetText(), FloatToStrF(2772, ffNumber, 18, 2));
  SaveShot(window->grab(), "taxaro_urs_prices.png");

  QTreeWidgetItem* hall = NodeOf(window->Tree(), 1);
  ASSERT_NE(hall, nullptr);
  // Selecting a node refills the same record, so the item pointer taken earlier now describes the
  // hall and the factors set above are gone.
  window->Tree()->Tree()->setCurrentItem(hall);
  EXPECT_EQ(item->GetDouble("C INDEX"), 1.0) << "another object brings its own defaults";
  EXPECT_EQ(item->GetDouble("VRN"), 0.0);
  EXPECT_EQ(Panel(window->StatusBar(), 2), UrsTotalPriceText(2000000.0));
  EXPECT_EQ(window->Description()->JoinedLines(), "Popis Hala");
  window->Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(window->Grid()->Cell(0, 2), "Svislé a kompletní konstrukce"_cp);
  EXPECT_EQ(window->Grid()->Cell(3, 2), IntToStr(item->GetDword("PC.%", 2)));
  SaveShot(window->grab(), "taxaro_urs_shares.png");

  // The shares and prices are edited in the grid; nothing else follows them.
  window->activateWindow();
  // Both texts are taken before typing, so the comparison below shows that the status bar stayed
  // as it was, whatever it said.
  const std::string shareSum = Panel(window->StatusBar(), 1);
  const std::string total = Panel(window->StatusBar(), 2);
  // The helper leaves the cell with the down arrow, and that move is what stores the typed value.
  TypeIntoGridCell(window->Grid(), 1, 2, "40");
  EXPECT_DOUBLE_EQ(item->GetDouble("OP.%", 2), 40);
  TypeIntoGridCell(window->Grid(), 3, 4, "1234");
  EXPECT_EQ(item->GetDword("PC.%", 4), 1234u);
  EXPECT_EQ(window->Grid()->Cell(3, 4), "1234");
  EXPECT_EQ(Panel(window->StatusBar(), 1), shareSum);
  EXPECT_EQ(Panel(window->StatusBar(), 2), total);
  SaveShot(window->grab(), "taxaro_urs_shares_edited.png");

  window->KXButton2Click();
  QApplication::processEvents();
  // The window was made with new and is not deleted here; the button has to end its life.
  EXPECT_TRUE(alive.isNull()) << "closing frees the window";
}

TEST(RTSWindowTest, APriceColumnPricesTheElements) {
  TempDir folder;
  folder.Write("rts1.dat", WriteRtsFile(IndicatorRtsFile(48000, 125)));
  const TRTS rts(TKXString(folder.Path().c_str()));
  auto* window = new TFRTS(rts, rts.GetItemData(0, 0));
  QPointer<TFRTS> alive(window);
  window->Setup();
  window->show();
  QApplication::processEvents();
  TKXDataObject* item = window->GetDataObject();

  EXPECT_TRUE(window->ColumnButton(3)->isEnabled());
  EXPECT_EQ(window->ColumnButton(3)->GetText(), "zděné"_cp);
  EXPECT_FALSE(window->ColumnButton(5)->isEnabled()) << "priced but not named";
  EXPECT_EQ(window->ColumnButton(5)->GetText(), "Nepoužito"_cp);
  // The file names nine columns, 0 to 8, so 9 lies past the named ones.
  EXPECT_FALSE(window->ColumnButton(9)->isEnabled()) << "no price in the undefined column";

  const std::int32_t column = 3;
  // Choosing a column does the whole computation: its price becomes the unit price and the share
  // table is turned into amounts.
  window->ColumnBox()->SetData(&column, setStore);
  EXPECT_EQ(item->GetByte("KMCH"), 3);
  EXPECT_DOUBLE_EQ(item->GetDouble("JC.#0"), 48000);
  EXPECT_DOUBLE_EQ(item->GetDouble("U CENA"), 48000);
  EXPECT_DOUBLE_EQ(item->GetDouble("OP.%", 0), 12.5);
  // 12.5 percent of 48000 is 6000.
  EXPECT_EQ(item->GetDword("PC.%", 0), 6000u);
  EXPECT_EQ(window->Grid()->Cell(1, 0), FloatToStrF(12.5, ffFixed, 8, 4));
  EXPECT_EQ(window->Grid()->Cell(3, 0), FloatToStrF(6000, ffFixed, 18, 2));
  EXPECT_EQ(window->Grid()->Cell(4, 0), "Kč"_cp);
  SaveShot(window->grab(), "taxaro_rts_prices.png");
  window->Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  window->activateWindow();
  TypeIntoGridCell(window->Grid(), 3, 1, "777");
  EXPECT_EQ(item->GetDword("PC.%", 1), 777u);
  // An amount typed by hand stays a single changed cell; the adjusted price is not derived back
  // from the amounts.
  EXPECT_DOUBLE_EQ(item->GetDouble("U CENA"), 48000) << "no recomputation";
  SaveShot(window->grab(), "taxaro_rts_shares.png");
  delete window;
}

// Keys typed into the shares grid as a quick typist types them: a value, the key that moves
// on, the next value, with the keys already waiting while the grid stores the cell and makes
// the next cell's editor. Every character belongs to the cell the key went to.
struct TypedValue {
  const char* text;
  Qt::Key move;
  // Needed for the back tabulator, which Qt delivers as Key_Backtab together with Shift.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A cell of the grid and the value stored for it: column 1 holds the shares, column 3 the
// prices.
struct StoredCell {
  int col;
  int row;
  double value;
};

// One run of the typing test: the cell clicked first, the values with the moves between them, and
// what the record must hold afterwards.
struct TypedGridCase {
  const char* label;
  int firstCol;
  int firstRow;
  std::vector<TypedValue> typed;
  std::vector<StoredCell> stored;
};

// Each key goes to the control that has the focus when its turn comes, with nothing run in
// between, as keys that waited behind a move are handed out.
void TypeWaitingKeys(const std::vector<TypedValue>& typed) {
  for (const TypedValue& value : typed) {
    for (const char* key = value.text; *key; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
    QTest::keyClick(QApplication::focusWidget(), value.move, value.modifiers);
  }
}

// Any column other than 1 is read as a price. Prices are 32-bit whole numbers, which a double
// holds exactly, so shares and prices can share one comparison.
double StoredInCell(TKXDataObject* item, const StoredCell& cell) {
  const auto row = std::uint16_t(cell.row);
  return cell.col == 1 ? item->GetDouble("OP.%", row) : double(item->GetDword("PC.%", row));
}

TEST(ThuGridTypingTest, EveryCharacterTypedBehindAMoveIsStoredInTheCellTheMoveWentTo) {
  // Cells are given as column, row. The tabulator alternates between the two editable columns and
  // wraps to the next row: (1,0), (3,0), (1,1). The back tabulator runs the other way: (3,1),
  // (1,1), (3,0). The vertical arrows stay in their column.
  const TypedGridCase cases[] = {
      {"tabulator", 1, 0, {{"40", Qt::Key_Tab}, {"1234", Qt::Key_Tab}, {"25", Qt::Key_Tab}},
       {{1, 0, 40}, {3, 0, 1234}, {1, 1, 25}}},
      {"back tabulator", 3, 1,
       {{"777", Qt::Key_Backtab, Qt::ShiftModifier}, {"12", Qt::Key_Backtab, Qt::ShiftModifier},
        {"888", Qt::Key_Backtab, Qt::ShiftModifier}},
       {{3, 1, 777}, {1, 1, 12}, {3, 0, 888}}},
      // Enter in a cell being edited goes on as the tabulator does.
      {"Enter", 1, 0, {{"40", Qt::Key_Return}, {"1234", Qt::Key_Return}}, {{1, 0, 40}, {3, 0, 1234}}},
      {"arrow down", 3, 0, {{"111", Qt::Key_Down}, {"222", Qt::Key_Down}}, {{3, 0, 111}, {3, 1, 222}}},
      {"arrow up", 3, 2, {{"111", Qt::Key_Up}, {"222", Qt::Key_Up}}, {{3, 2, 111}, {3, 1, 222}}},
      // The arrow leaves the cell once the cursor stands at the end of what was typed.
      {"arrow right", 1, 0, {{"40", Qt::Key_Right}, {"1234", Qt::Key_Right}}, {{1, 0, 40}, {3, 0, 1234}}},
  };
  TempDir folder;
  folder.Write("urs1.dat", WriteUrsFile(IndicatorUrsFile()));
  const TURS urs(TKXString(folder.Path().c_str()));
  for (const TypedGridCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case opens a window of its own, so the focus and the open editor of one case cannot
    // carry over into the next; the catalogue is only read and is shared.
    auto window = std::make_unique<TFURS>(urs, urs.GetItemData(0, 0));
    window->Setup();
    window->show();
    window->Pages()->setCurrentIndex(1);
    window->activateWindow();
    // Without an active window QApplication::focusWidget() is null and the keys would have no
    // receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TKXGrid* grid = window->Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->CellRect(c.firstCol, c.firstRow).topLeft() + QPoint(6, 8));
    QApplication::processEvents();
    // The expected cells are counted from this one, so a click that landed elsewhere ends the test
    // before anything is typed.
    ASSERT_EQ(grid->Col(), c.firstCol);
    ASSERT_EQ(grid->Row(), c.firstRow);
    // The click put the cursor into the cell's value; what is typed replaces all of it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);

    TypeWaitingKeys(c.typed);
    QApplication::processEvents();

    // The record is read, not the grid's text, so a value that is merely displayed does not pass.
    for (const StoredCell& cell : c.stored) {
      EXPECT_DOUBLE_EQ(StoredInCell(window->GetDataObject(), cell), cell.value)
          << "column " << cell.col << ", row " << cell.row;
    }
  }
}

// Takes ProvideUrsWindow through a missing file, a refused file and a good one. The sink's list
// grows through the whole test, so the expected counts are totals: 1, then 2, and still 2 after
// the window has opened.
TEST(CostIndicatorWindowsTest, OneWindowPerCatalogueAndAMissingOrRefusedFileSaysSoOnce) {
  MessageSink messages;
  TempDir folder;
  OptionGroup(ogAdresar)->SetString("Adresar URS", folder.Path().c_str());
  bool made = false;
  EXPECT_EQ(ProvideUrsWindow(made), nullptr) << "no catalogue installed";
  ASSERT_EQ(messages.Shown().size(), 1u) << "the missing file is named";
  EXPECT_EQ(messages.Shown()[0].text, "Databázi dat THU ÚRS Praha nelze otevřít: soubor „"_cp + folder.Path() +
                                          "/URS.dat“ v tomto počítači chybí.\nDatabázi nainstalujte, nebo ve „Volby – "
                                          "Nastavení“ na stránce „Adresáře“ zadejte složku, ve které je uložena."_cp);

  SyntheticUrsFile newer = IndicatorUrsFile();
  // A file with version 2 is turned down although its contents are otherwise those of the good
  // file.
  newer.version = 2;
  folder.Write("URS.dat", WriteUrsFile(newer));
  EXPECT_EQ(ProvideUrsWindow(made), nullptr);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_NE(messages.Shown()[1].text.find("URS.dat"), std::string::npos);

  // The good file replaces the refused one within the same run: the earlier failures must not be
  // remembered.
  folder.Write("URS.dat", WriteUrsFile(IndicatorUrsFile()));
  TFURS* window = ProvideUrsWindow(made);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(made);
  // While the window lives, the same one is returned and made goes back to false.
  EXPECT_EQ(ProvideUrsWindow(made), window);
  EXPECT_FALSE(made);
  EXPECT_EQ(messages.Shown().size(), 2u);
  delete window;
  // The flag is checked, not the address, because a new window may be allocated where the old one
  // was.
  EXPECT_NE(ProvideUrsWindow(made), nullptr);
  EXPECT_TRUE(made) << "a destroyed window is made again";
  // This call returns the window made just above, so deleting its result leaves none open after
  // the test.
  delete ProvideUrsWindow(made);
}

}  // namespace
