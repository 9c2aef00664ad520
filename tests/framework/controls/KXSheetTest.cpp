#include "SheetTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXMultiLineEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/SheetClipboardRecord.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "tests/support/SheetTextRoom.h"
#include "Shots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const SelItem kKinds[] = {{1, "byt", nullptr, kSelItemNoImage},
                          {2, "sklep", nullptr, kSelItemNoImage},
                          {kSelItemEnd, nullptr, nullptr, 0}};

// A shown form over a record with lists, with sheets placed on it.
class SheetWindow {
 public:
  SheetWindow() : settings_(FormatSettings) {
    DeclareSheetClasses();
    FormatSettings = TFormatSettings::Czech();
    Globals->UndoStack = &stack;
    record = std::make_unique<TKXDataClassObject>(&sheetRootClass);
    SetNextFormData(record.get(), nullptr);
    form = new TKXForm;
    form->resize(720, 520);
    guard_ = form;
  }
  ~SheetWindow() {
    delete guard_.data();
    Globals->UndoStack = nullptr;
    FormatSettings = settings_;
  }
  SheetWindow(const SheetWindow&) = delete;
  SheetWindow& operator=(const SheetWindow&) = delete;

  // A sheet with a column of each kind the appraisers use most.
  TKXSheet* MakeSheet(const char* list, QPoint at) {
    auto* sheet = new TKXSheet(form);
    sheet->Reference = list;
    sheet->move(at);
    AddColumn(*sheet, "Nazev", gctAuto, 120);
    TGridColumn* area = AddColumn(*sheet, "Vymera", gctEdit, 80);
    area->DblDecimalPlaces = 2;
    area->SetContentAlignment(taRightJustify);
    AddColumn(*sheet, "Pocet", gctAuto, 60)->AllowedNaN = true;
    AddColumn(*sheet, "Typ", gctSelection, 80);
    AddColumn(*sheet, "Hotovo", gctCheck, 50);
    AddColumn(*sheet, "Ikona", gctButton, 60)->StaticText = "Foto";
    sheet->OnSelectionSetParams = [](TSheetSender, int, int, const AnsiString&, const SelItem*& items) { items = kKinds; };
    return sheet;
  }

  // A sheet whose names wrap within their cells, as the lists of structures have them, with
  // the quantity beside them.
  TKXSheet* MakeNameSheet(const char* list, QPoint at) {
    auto* sheet = new TKXSheet(form);
    sheet->Reference = list;
    sheet->move(at);
    AddColumn(*sheet, "Nazev", gctMemo, 160);
    AddColumn(*sheet, "Vymera", gctEdit, 80)->DblDecimalPlaces = 2;
    return sheet;
  }

  void Fill(const char* list, int count) {
    for (int i = 0; i < count; ++i) AddElement(*record, list, ("Prvek " + std::to_string(i)).c_str(), 10 + i);
  }

  void Show() {
    form->Loaded();
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
    Settle();
  }

  static void Settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }

  // A key to whatever has the focus, and what follows from it.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
  static void Type(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    Settle();
  }

  // The sheet's control that has the focus, or the sheet itself.
  static QWidget* Focused(TKXSheet* sheet) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
      if (w == sheet || w->parentWidget() == sheet) return w;
    }
    return nullptr;
  }

  std::unique_ptr<TKXDataClassObject> record;
  TKXUndoStack stack;
  MessageSink messages;
  TKXForm* form = nullptr;

 private:
  TFormatSettings settings_;
  QPointer<TKXForm> guard_;
};

AnsiString Item(SheetWindow&, const char* list, int row, const char* item) {
  return list + AnsiString(".#") + std::to_string(row) + "." + item;
}

TEST(KXSheetTest, GivesEachColumnTheEditorOfItsTypeEvenForAnEmptyList) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  AddColumn(*sheet, "Vyraz", gctAuto, 120);
  AddColumn(*sheet, "Velky", gctAuto, 80);
  AddColumn(*sheet, "Neni", gctAuto, 40);
  w.Show();
  EXPECT_NE(dynamic_cast<TKXStringEdit*>(sheet->Columns[0]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXDoubleEdit*>(sheet->Columns[1]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXIntEdit*>(sheet->Columns[2]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXSelection*>(sheet->Columns[3]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXCheckBox*>(sheet->Columns[4]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXButton*>(sheet->Columns[5]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXMultiLineEdit*>(sheet->Columns[6]->EditControl), nullptr);
  auto* big = dynamic_cast<TKXIntEdit*>(sheet->Columns[7]->EditControl);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->IntType, itInt64);
  EXPECT_EQ(sheet->Columns[8]->EditControl, nullptr);
  EXPECT_EQ(sheet->Columns[1]->EditControl->Sheet.data(), sheet);
  EXPECT_EQ(sheet->Columns[1]->EditControl->CellIndex, 1);
  // Only the extra line, which counts: the sheet is enabled.
  EXPECT_EQ(sheet->GetLineCnt(), 1);
  EXPECT_TRUE(sheet->isEnabled());
  sheet->SetShowExtraLine(false);
  sheet->GetData();
  EXPECT_FALSE(sheet->isEnabled());
}

TEST(KXSheetTest, EditsCellsOfEachTypeAndStoresThemWhenTheLineIsLeft) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  int clicks = 0;
  sheet->OnButtonClick = [&](TSheetModel* sender, int row, int col, const AnsiString& name) {
    EXPECT_EQ(sender, sheet);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(name, "Ikona");
    ++clicks;
  };
  w.Fill("Polozky", 3);
  w.record->SetByte(Item(w, "Polozky", 0, "Typ").c_str(), 2);
  w.Show();

  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  EXPECT_EQ(sheet->ActiveLine(), sheet->GetLine(0));
  EXPECT_EQ(sheet->Columns[0]->EditControl->Reference, "Polozky.#0.Nazev");
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[0]->EditControl);
  EXPECT_EQ(static_cast<TKXSelection*>(sheet->Columns[3]->EditControl)->ShownText(), "sklep");
  SheetWindow::Type("Kuchyn");
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(ElementName(*w.record, "Polozky", 0), "Kuchyn");
  EXPECT_EQ(sheet->ActiveLine(), sheet->GetLine(1));
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[0]->EditControl);

  const struct {
    int col;
    const char* typed;
    const char* item;
    double stored;
  } numbers[] = {{1, "2*3,5", "Vymera", 7.0}, {2, "12", "Pocet", 12}};
  for (const auto& c : numbers) {
    ASSERT_TRUE(sheet->FocusOnColRow(c.col, 1));
    SheetWindow::Type(c.typed);
    SheetWindow::Press(Qt::Key_Up);
    const AnsiString path = Item(w, "Polozky", 1, c.item);
    const double stored = c.col == 1 ? w.record->GetDouble(path.c_str()) : w.record->GetInt32(path.c_str());
    EXPECT_DOUBLE_EQ(stored, c.stored) << c.item;
    EXPECT_EQ(sheet->ActiveLine(), sheet->GetLine(0));
  }
  // The stored values show in the line that left edit mode.
  EXPECT_EQ(sheet->GetLine(1)->Cell(1)->Text, "7,00");
  EXPECT_EQ(sheet->GetLine(1)->Cell(2)->Text, "12");

  // One click on a check box of a line in view mode edits the line and toggles the box.
  const QRect check = sheet->CellRect(4, 2);
  ASSERT_FALSE(check.isEmpty());
  QTest::mouseClick(sheet, Qt::LeftButton, {}, check.center());
  SheetWindow::Settle();
  EXPECT_EQ(sheet->ActiveLine(), sheet->GetLine(2));
  EXPECT_TRUE(w.record->GetBool(Item(w, "Polozky", 2, "Hotovo").c_str()));

  // A click on a cell button runs the frame's handler for that line.
  QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->CellRect(5, 1).center());
  SheetWindow::Settle();
  EXPECT_EQ(clicks, 1);
}

TEST(KXSheetTest, EditsChoicesAndExpressions) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  AddColumn(*sheet, "Vyraz", gctAuto, 120);
  AddColumn(*sheet, "Vyraz", gctExprResult, 80)->StaticText = "= % m2";
  w.Fill("Polozky", 2);
  w.Show();

  ASSERT_TRUE(sheet->FocusOnColRow(3, 0));
  auto* choice = static_cast<TKXSelection*>(sheet->Columns[3]->EditControl);
  EXPECT_EQ(SheetWindow::Focused(sheet), choice);
  choice->BuildMenu();
  choice->GetPopupMenu()->actions().at(1)->trigger();
  EXPECT_EQ(w.record->GetByte("Polozky.#0.Typ"), 2);

  ASSERT_TRUE(sheet->FocusOnColRow(6, 0));
  EXPECT_NE(dynamic_cast<TKXMultiLineEdit*>(SheetWindow::Focused(sheet)), nullptr);
  SheetWindow::Type("2*3,5");
  SheetWindow::Press(Qt::Key_Tab);
  EXPECT_EQ(AnsiString(w.record->GetExpression("Polozky.#0.Vyraz")), "2*3,5");
  // The result column on the same item follows at once.
  EXPECT_EQ(sheet->GetLine(0)->Cell(7)->Text, "= 7.00 m2");

  ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
  EXPECT_EQ(sheet->GetLine(0)->Cell(3)->Text, "sklep");
  EXPECT_EQ(sheet->GetLine(0)->Cell(6)->Text, "2*3,5");
}

TEST(KXSheetTest, AButtonEditingACellDrawsThePictureTheSheetsHandlerGives) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  std::vector<std::pair<int, std::string>> asked;
  TKXWinControl* sender = nullptr;
  sheet->OnCellSetImage = [&](TSheetSender from, int row, int, const AnsiString& name, QImage& image) {
    auto* control = std::get_if<TKXWinControl*>(&from);
    if (!control) return;
    sender = *control;
    asked.emplace_back(row, std::string(name));
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
  };
  w.Fill("Polozky", 2);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
  auto* button = dynamic_cast<TKXButton*>(sheet->Columns[5]->EditControl);
  ASSERT_NE(button, nullptr);
  const QImage shown = button->grab().toImage();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(sender, button);
  EXPECT_EQ(asked.back(), (std::pair<int, std::string>{1, "Ikona"}));
  bool red = false;
  for (int y = 0; y < shown.height() && !red; ++y)
    for (int x = 0; x < shown.width() && !red; ++x) red = QColor(shown.pixel(x, y)) == QColor(Qt::red);
  EXPECT_TRUE(red) << "the handler's picture is drawn";
}

TEST(KXSheetTest, TheResultColumnShowsTheExpressionsResultWhileItIsTyped) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  AddColumn(*sheet, "Vyraz", gctAuto, 120);
  AddColumn(*sheet, "Vyraz", gctExprResult, 80)->StaticText = "= % m2";
  w.Fill("Polozky", 2);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(6, 0));
  auto* memo = dynamic_cast<TKXMultiLineEdit*>(SheetWindow::Focused(sheet));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->GetResultCell(), sheet->GetLine(0)->Cell(7));

  SheetWindow::Type("2*3");
  EXPECT_EQ(sheet->GetLine(0)->Cell(7)->Text, "= 6.00 m2");
  SheetWindow::Type(",5");
  EXPECT_EQ(sheet->GetLine(0)->Cell(7)->Text, "= 7.00 m2");
  EXPECT_NE(AnsiString(w.record->GetExpression("Polozky.#0.Vyraz")), "2*3,5") << "nothing is stored while typing";
  SheetWindow::Settle();
  SaveShot(sheet->window()->grab(), "sheet-result.png");

  // Another line's editor shows its own result; the first line's cell is left to its stored value.
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(memo->GetResultCell(), sheet->GetLine(1)->Cell(7));
  EXPECT_EQ(AnsiString(w.record->GetExpression("Polozky.#0.Vyraz")), "2*3,5");
  EXPECT_EQ(sheet->GetLine(0)->Cell(7)->Text, "= 7.00 m2");
}

// Focus going from a cell to another control of the form stores the entry first: the frame hears
// of the change on the line and column it was typed in, and the line then shows the stored value.
TEST(KXSheetTest, AnEntryLeftForAnotherControlIsStoredBeforeTheLineIsShownAgain) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  AddColumn(*sheet, "Vyraz", gctAuto, 120);
  AddColumn(*sheet, "Vyraz", gctExprResult, 80)->StaticText = "= %";
  auto* elsewhere = new QLineEdit(w.form);
  elsewhere->setGeometry(10, 400, 120, 24);
  std::vector<std::pair<int, int>> changes;
  sheet->OnDataChanged = [&](TSheetModel*, int row, int col, const AnsiString&) {
    changes.emplace_back(row, col);
    EXPECT_EQ(sheet->ActiveLine(), sheet->GetLine(row)) << "the line is still the one being edited";
  };
  w.Fill("Polozky", 2);
  w.Show();

  const struct {
    int col;
    const char* typed;
    const char* shown;
    const char* result;
  } cells[] = {{0, "Pokoj", "Pokoj", nullptr}, {1, "12,5", "12,50", nullptr}, {6, "968", "968", "= 968.00"}};
  for (const auto& cell : cells) {
    changes.clear();
    ASSERT_TRUE(sheet->FocusOnColRow(cell.col, 1));
    SheetWindow::Type(cell.typed);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    SheetWindow::Settle();
    ASSERT_TRUE(elsewhere->hasFocus()) << cell.typed;
    EXPECT_EQ(sheet->ActiveLine(), nullptr) << "the sheet was left";
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, cell.col}})) << cell.typed;
    EXPECT_EQ(sheet->GetLine(1)->Cell(cell.col)->Text, cell.shown);
    if (cell.result) EXPECT_EQ(sheet->GetLine(1)->Cell(cell.col + 1)->Text, cell.result);
  }
  EXPECT_EQ(ElementName(*w.record, "Polozky", 1), "Pokoj");
  EXPECT_DOUBLE_EQ(w.record->GetDouble("Polozky.#1.Vymera"), 12.5);
  EXPECT_DOUBLE_EQ(double(w.record->GetExpression("Polozky.#1.Vyraz")), 968);
}

// The program hears of an entry in a cell only after the sheet's frame has reacted to it, so
// that whatever the frame computes from the cell is what the program then shows.
TEST(KXSheetTest, TheProgramHearsOfAnEntryAfterTheSheetsFrame) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  int framed = 0;
  sheet->OnDataChanged = [&](TSheetModel*, int, int, const AnsiString&) { ++framed; };
  std::vector<int> framedWhenHeard;
  Globals->OnDataChanged = [&](QObject*) { framedWhenHeard.push_back(framed); };
  w.Fill("Polozky", 2);
  w.Show();

  const struct {
    const char* kind;
    int col;
    const char* typed;  // nullptr: the check box is clicked
  } cells[] = {{"text", 0, "Pokoj"}, {"decimal", 1, "12,5"}, {"whole number", 2, "7"}, {"check box", 4, nullptr}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.kind);
    framed = 0;
    framedWhenHeard.clear();
    if (cell.typed) {
      ASSERT_TRUE(sheet->FocusOnColRow(cell.col, 1));
      SheetWindow::Type(cell.typed);
      SheetWindow::Press(Qt::Key_Up);
    } else {
      QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->CellRect(cell.col, 1).center());
      SheetWindow::Settle();
    }
    EXPECT_EQ(framed, 1);
    EXPECT_EQ(framedWhenHeard, std::vector<int>{1}) << "heard once, after the frame";
  }
  Globals->OnDataChanged = nullptr;
}

TEST(KXSheetTest, MovesThroughTheSheetByKeysAndMouse) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Fill("Polozky", 3);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(2, 0));
  auto* count = sheet->Columns[2]->EditControl;
  EXPECT_EQ(SheetWindow::Focused(sheet), count);

  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(sheet->CurrentLine, 1);
  EXPECT_EQ(SheetWindow::Focused(sheet), count) << "the focus keeps its column";
  SheetWindow::Press(Qt::Key_Tab);
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[3]->EditControl);
  SheetWindow::Press(Qt::Key_Up);
  EXPECT_EQ(sheet->CurrentLine, 0);
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[3]->EditControl);

  // Down from the last data line reaches the extra line; Enter there adds an element.
  SheetWindow::Press(Qt::Key_Down);
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(sheet->CurrentLine, 2);
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), sheet);
  EXPECT_TRUE(sheet->IsExtraLine());
  SheetWindow::Press(Qt::Key_Return);
  EXPECT_EQ(w.record->GetList("Polozky")->GetCount(), 4);
  EXPECT_EQ(sheet->GetLineCnt(), 5);

  // A click on a cell puts its line into edit mode and focuses the cell.
  QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->CellRect(0, 1).center());
  SheetWindow::Settle();
  EXPECT_EQ(sheet->CurrentLine, 1);
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[0]->EditControl);
  EXPECT_EQ(sheet->Columns[0]->EditControl->Reference, "Polozky.#1.Nazev");

  // A click on the extra line adds an element.
  const TGridLine* extra = sheet->GetLine(sheet->GetLineCnt() - 1);
  QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(30, extra->GetTop() + extra->GetHeight() / 2));
  SheetWindow::Settle();
  EXPECT_EQ(w.record->GetList("Polozky")->GetCount(), 5);
}

// A frame made before its owner hands it a record shows its sheet first without a list: the
// columns get their editors once the record is there, and a click enters the lines made for
// the list although the sheet kept the focus, so that every cell still takes input.
TEST(KXSheetTest, ASheetBoundAfterItWasShownGivesEachColumnItsEditor) {
  SheetWindow w;
  std::unique_ptr<TKXDataClassObject> later = std::move(w.record);
  w.form->SetDataObjects(nullptr, nullptr);
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Show();
  for (int col = 0; col < sheet->Columns.Count(); ++col) EXPECT_EQ(sheet->Columns[col]->EditControl, nullptr) << col;

  w.record = std::move(later);
  w.Fill("Polozky", 2);
  w.form->SetDataObjects(w.record.get(), nullptr);
  SheetWindow::Settle();
  EXPECT_NE(dynamic_cast<TKXStringEdit*>(sheet->Columns[0]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXDoubleEdit*>(sheet->Columns[1]->EditControl), nullptr);
  EXPECT_NE(dynamic_cast<TKXButton*>(sheet->Columns[5]->EditControl), nullptr);
  QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->CellRect(0, 1).center());
  SheetWindow::Settle();
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[0]->EditControl);
  SheetWindow::Type("Sklep");
  SheetWindow::Press(Qt::Key_Tab);
  EXPECT_EQ(ElementName(*w.record, "Polozky", 1), "Sklep");
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[1]->EditControl) << "Tab goes on to the next cell";
}

// However the user enters a cell, its whole value is taken as selected: what he types then
// replaces the "0,00" shown rather than joining it where a click happened to put the caret.
TEST(KXSheetTest, TypingIntoACellJustEnteredReplacesItsValue) {
  enum Entry { ClickOnAViewLine, ClickOnTheEditedLine, TabFromTheCellBefore };
  for (Entry entry : {ClickOnAViewLine, ClickOnTheEditedLine, TabFromTheCellBefore}) {
    SCOPED_TRACE(int(entry));
    SheetWindow w;
    TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
    w.Fill("Polozky", 2);
    w.record->SetDouble("Polozky.#1.Vymera", 0);
    w.Show();
    if (entry != ClickOnAViewLine) {
      ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
      SheetWindow::Type("Sklep");
    }
    auto* area = sheet->Columns[1]->EditControl;
    if (entry == TabFromTheCellBefore) {
      SheetWindow::Press(Qt::Key_Tab);
    } else {
      const QRect cell = sheet->CellRect(1, 1);
      const QPoint nearLeftEdge(cell.left() + 4, cell.center().y());
      if (entry == ClickOnTheEditedLine) {
        ASSERT_TRUE(area->isVisible());
        QWidget* box = area->childAt(area->mapFrom(sheet, nearLeftEdge));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(sheet, nearLeftEdge));
      } else {
        QTest::mouseClick(sheet, Qt::LeftButton, {}, nearLeftEdge);
      }
      SheetWindow::Settle();
    }
    ASSERT_EQ(SheetWindow::Focused(sheet), area);
    EXPECT_EQ(area->GetMStatus(), stActive) << "the whole value is selected";
    EXPECT_EQ(static_cast<TKXMainEdit*>(area)->GetText(), "0,00");
    SheetWindow::Type("1500");
    EXPECT_EQ(static_cast<TKXMainEdit*>(area)->GetText(), "1500");
    SheetWindow::Press(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(w.record->GetDouble("Polozky.#1.Vymera"), 1500);
    if (entry != ClickOnAViewLine) EXPECT_EQ(ElementName(*w.record, "Polozky", 1), "Sklep");
  }
}

// A name long enough to wrap to three lines and more in a name column.
constexpr const char* kLongName = "Kolna na zahradni naradi s pristavkem a drevnikem u plotu";

// On the line being typed, a click on another cell moves the entry there and the name typed
// stays in the cell left: also when the frame lays the sheet out again as the name is stored
// (the frames that recompute a line on each entry do), and when the click lands beside the
// cell's editor on a line that the long name typed made taller than the editor.
TEST(KXSheetTest, AClickOnAnotherCellOfTheLineBeingTypedMovesTheEntryThere) {
  enum Click { OnTheEditor, BesideTheEditor };
  struct Case {
    const char* stored;
    const char* typed;
    Click click;
    bool frameLaysOut;
  };
  const Case cases[] = {
      {"Prvek", "KolnaK", OnTheEditor, false},
      {"Prvek", "KolnaK", OnTheEditor, true},
      {"Prvek", kLongName, OnTheEditor, true},
      {kLongName, "Kolna u sousedu", OnTheEditor, true},
      {"Prvek", kLongName, BesideTheEditor, false},
      {"Prvek", kLongName, BesideTheEditor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " + " + c.typed + (c.click == OnTheEditor ? ", on the editor" : ", beside it") +
                 (c.frameLaysOut ? ", laid out again" : ""));
    SheetWindow w;
    TKXSheet* sheet = w.MakeNameSheet("Polozky", {10, 10});
    if (c.frameLaysOut) sheet->OnDataChanged = [sheet](TSheetModel*, int, int, const AnsiString&) { sheet->Refresh(); };
    w.Fill("Polozky", 2);
    w.record->SetString("Polozky.#1.Nazev", TKXString(c.stored));
    w.Show();
    ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
    SheetWindow::Type(c.typed);

    auto* quantity = sheet->Columns[1]->EditControl;
    ASSERT_TRUE(quantity->isVisible());
    if (c.click == OnTheEditor) {
      const QPoint at = quantity->geometry().center();
      QWidget* box = sheet->childAt(at);
      ASSERT_NE(box, nullptr);
      QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(sheet, at));
    } else {
      const QRect cell = sheet->CellRect(1, 1);
      const QPoint above(cell.center().x(), cell.top() + 2);
      ASSERT_LT(above.y(), quantity->geometry().top()) << "the line is taller than the editor";
      QTest::mouseClick(sheet, Qt::LeftButton, {}, above);
    }
    SheetWindow::Settle();
    EXPECT_EQ(SheetWindow::Focused(sheet), quantity) << "the entry moved to the quantity";
    SheetWindow::Type("5");
    SheetWindow::Press(Qt::Key_Tab);
    EXPECT_EQ(ElementName(*w.record, "Polozky", 1), c.typed);
    EXPECT_DOUBLE_EQ(w.record->GetDouble("Polozky.#1.Vymera"), 5);
  }
}

// While a name is typed its line follows the editor's height, so that the editor covers no
// line below it, and shrinks again with the name.
TEST(KXSheetTest, TheLineBeingTypedFollowsTheHeightOfItsName) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeNameSheet("Polozky", {10, 10});
  w.Fill("Polozky", 2);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  QWidget* name = sheet->Columns[0]->EditControl;
  const int shortLine = sheet->GetLine(0)->GetHeight();

  SheetWindow::Type(kLongName);
  ASSERT_GT(name->height(), shortLine) << "the editor shows every line of the name";
  EXPECT_GE(sheet->GetLine(0)->GetHeight(), name->height());
  EXPECT_GT(sheet->GetLine(1)->GetTop(), name->geometry().bottom()) << "the next line is below the editor";
  EXPECT_GT(sheet->height(), sheet->GetLine(1)->GetTop() + sheet->GetLine(1)->GetHeight()) << "the sheet holds it";

  SheetWindow::Press(Qt::Key_A, Qt::ControlModifier);
  SheetWindow::Type("Kolna");
  EXPECT_EQ(sheet->GetLine(0)->GetHeight(), shortLine);
  EXPECT_GT(sheet->GetLine(1)->GetTop(), name->geometry().bottom());
}

TEST(KXSheetTest, AsksTheFrameWhetherACellIsEnabled) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->Columns[2]->Enabled = false;
  std::vector<int> presets;
  sheet->OnEditControlEnable = [&](TSheetSender, int, int col, const AnsiString&, eEnableCell& enabled) {
    if (col == 2) presets.push_back(enabled);
    if (col == 0) enabled = ecReadOnly;
    if (col == 1) enabled = ecHidden;
  };
  w.Fill("Polozky", 2);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  auto* name = static_cast<TKXStringEdit*>(sheet->Columns[0]->EditControl);
  EXPECT_TRUE(name->isEnabled());
  EXPECT_TRUE(name->ReadOnly);
  EXPECT_FALSE(sheet->Columns[1]->EditControl->isVisible());
  EXPECT_FALSE(sheet->Columns[2]->EditControl->isEnabled());
  ASSERT_FALSE(presets.empty());
  EXPECT_EQ(presets.front(), ecDisabled);
}

// In the edit line a read-only cell's editor has the grey the cell is painted with elsewhere,
// and the column's editor gets its editable colour back on a line where the cell is editable.
TEST(KXSheetTest, AReadOnlyCellsEditorLooksReadOnly) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->OnEditControlEnable = [&](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    if (row == 0 && (col == 0 || col == 1)) enabled = ecReadOnly;
  };
  w.Fill("Polozky", 2);
  w.Show();
  for (int row : {0, 1, 0}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(sheet->FocusOnColRow(2, row));
    SheetWindow::Settle();
    for (int col : {0, 1}) {
      const TKXWinControl* editor = sheet->Columns[col]->EditControl;
      EXPECT_EQ(editor->GetColor() == Globals->DisabledBackground, row == 0) << col;
    }
  }
}

TEST(KXSheetTest, AValueTheFrameRefusesKeepsTheFocusOnItsLine) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Fill("Polozky", 3);
  std::vector<std::pair<int, int>> asked;
  sheet->OnValidateField = [&](TKXWinControl* sender, int col, int row, const void* value, const AnsiString& ref,
                               TKXString& message, bool& result) {
    EXPECT_EQ(sender, sheet->Columns[2]->EditControl);
    EXPECT_EQ(ref, "Polozky.#1.Pocet");
    asked.emplace_back(col, row);
    if (*static_cast<const std::int32_t*>(value) > 100) {
      message = TKXString("Příliš mnoho"_cp);
      result = false;
    }
  };
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(2, 1));
  SheetWindow::Type("500");
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(sheet->CurrentLine, 1);
  EXPECT_EQ(SheetWindow::Focused(sheet), sheet->Columns[2]->EditControl);
  EXPECT_NE(w.record->GetInt32("Polozky.#1.Pocet"), 500);
  ASSERT_FALSE(w.messages.Shown().empty());
  EXPECT_EQ(w.messages.Shown().back().text, "Příliš mnoho"_cp);
}

// Each entry is checked by the rule of the cell it was typed in, also when the focus has already
// moved on to the next cell as the entry is stored.
TEST(KXSheetTest, AnEntryIsCheckedByItsOwnColumnAsTheFocusMovesOn) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Fill("Polozky", 3);
  std::vector<std::pair<int, int>> asked;
  sheet->OnValidateField = [&](TKXWinControl* sender, int col, int, const void*, const AnsiString&, TKXString&,
                               bool&) { asked.emplace_back(sender->CellIndex, col); };
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
  SheetWindow::Type("Kuchyn");
  SheetWindow::Press(Qt::Key_Tab);
  SheetWindow::Type("7");
  SheetWindow::Press(Qt::Key_Tab);
  ASSERT_FALSE(asked.empty());
  for (const auto& [editor, col] : asked) EXPECT_EQ(col, editor);
}

struct LineFixture : SheetWindow {
  explicit LineFixture(int count = 3) {
    sheet = MakeSheet("Polozky", {10, 10});
    Fill("Polozky", count);
    Show();
  }
  std::vector<AnsiString> Names() { return ElementNames(*record, "Polozky"); }
  TKXSheet* sheet;
};

TEST(KXSheetTest, InsertsLinesWhereTheyBelong) {
  LineFixture f;
  std::vector<std::tuple<AnsiString, AnsiString, int>> inserted;
  f.sheet->OnLineInserted = [&](TSheetModel*, TKXDataObject* line, TKXDataObject* source, int pos) {
    inserted.emplace_back(AnsiString(line->GetString("Nazev")), source ? AnsiString(source->GetString("Nazev")) : "", pos);
  };
  ASSERT_NE(f.sheet->AddLine(), nullptr);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 1", "Prvek 2", ""}));
  EXPECT_EQ(f.sheet->GetLineCnt(), 5);
  EXPECT_TRUE(f.sheet->GetLine(4)->IsExtraLine());
  ASSERT_NE(f.sheet->InsertLine(2, nullptr), nullptr);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 1", "Prvek 2", "", ""}));
  EXPECT_EQ(std::get<2>(inserted.back()), 3);

  // Duplicating line 0 by the Insert key of its cell: the copy follows it.
  inserted.clear();
  ASSERT_TRUE(f.sheet->FocusOnColRow(0, 0));
  SheetWindow::Press(Qt::Key_Insert);
  EXPECT_EQ(f.Names()[1], "Prvek 0");
  ASSERT_EQ(inserted.size(), 1u);
  EXPECT_EQ(inserted[0], std::make_tuple(AnsiString("Prvek 0"), AnsiString("Prvek 0"), 1));
  EXPECT_EQ(f.sheet->CurrentLine, 1);
  // A quiet copy raises nothing.
  EXPECT_TRUE(f.sheet->InsertCopyOfDataLine(0, 3));
  EXPECT_TRUE(f.sheet->AddCopyOfDataLine(0));
  EXPECT_EQ(inserted.size(), 1u);
  EXPECT_EQ(f.Names().front(), "Prvek 2");
  EXPECT_EQ(f.Names().back(), "Prvek 2");
  EXPECT_FALSE(f.sheet->InsertCopyOfDataLine(0, 40));
  EXPECT_EQ(f.sheet->LineTotal(), int(f.Names().size()) + 1);

  // The frame may refuse.
  f.sheet->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  EXPECT_EQ(f.sheet->AddLine(), nullptr);
  EXPECT_FALSE(f.sheet->InsertCopyOfDataLine(0, 0));
  EXPECT_EQ(f.sheet->LineTotal(), int(f.Names().size()) + 1);
}

TEST(KXSheetTest, DeletesLinesAndContinuesOnASensibleLine) {
  LineFixture f;
  std::vector<std::pair<int, AnsiString>> deleted;
  f.sheet->OnLineDeleted = [&](TSheetModel*, int row, TKXDataObject* item) {
    deleted.emplace_back(row, AnsiString(item->GetString("Nazev")));
  };
  ASSERT_TRUE(f.sheet->FocusOnColRow(0, 1));
  SheetWindow::Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 2"}));
  EXPECT_EQ(deleted, (std::vector<std::pair<int, AnsiString>>{{1, "Prvek 1"}}));
  EXPECT_EQ(f.sheet->CurrentLine, 1) << "the next line moved up";
  EXPECT_EQ(SheetWindow::Focused(f.sheet), f.sheet->Columns[0]->EditControl);

  // The last data line: the line above.
  f.sheet->DeleteLine(1);
  EXPECT_EQ(f.sheet->CurrentLine, 0);
  EXPECT_EQ(f.sheet->Columns[0]->EditControl->Reference, "Polozky.#0.Nazev");

  f.sheet->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  f.sheet->DeleteLine(0);
  EXPECT_EQ(f.Names().size(), 1u);
  f.sheet->OnCanDeleteLine = nullptr;

  // The extra line is no line to delete; the only data line goes and the sheet keeps the focus.
  f.sheet->DeleteLine(1);
  EXPECT_EQ(f.Names().size(), 1u);
  f.sheet->DeleteLine(0);
  EXPECT_TRUE(f.Names().empty());
  EXPECT_EQ(QApplication::focusWidget(), f.sheet);
  EXPECT_EQ(f.sheet->GetLineCnt(), 1);
}

TEST(KXSheetTest, DeletingTheLastLineWithoutTheExtraLineHandsTheFocusToTheSurrogate) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->SetShowExtraLine(false);
  auto* surrogate = new TKXStringEdit(w.form);
  surrogate->move(10, 400);
  sheet->Surrogate = surrogate;
  w.Fill("Polozky", 1);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  sheet->DeleteLine(0);
  SheetWindow::Settle();
  EXPECT_EQ(SheetWindow::Focused(sheet), nullptr);
  EXPECT_TRUE(surrogate->hasFocus() || surrogate->isAncestorOf(QApplication::focusWidget()));
  EXPECT_FALSE(sheet->isEnabled());
}

TEST(KXSheetTest, MovesLinesUpAndDownWithTheFocus) {
  LineFixture f;
  ASSERT_TRUE(f.sheet->FocusOnColRow(1, 1));
  SheetWindow::Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 1", "Prvek 0", "Prvek 2"}));
  EXPECT_EQ(f.sheet->CurrentLine, 0);
  EXPECT_EQ(SheetWindow::Focused(f.sheet), f.sheet->Columns[1]->EditControl);
  EXPECT_FALSE(f.sheet->MoveUp()) << "the first line stays";
  SheetWindow::Press(Qt::Key_Down, Qt::ControlModifier);
  SheetWindow::Press(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 2", "Prvek 1"}));
  EXPECT_EQ(f.sheet->CurrentLine, 2);
  EXPECT_FALSE(f.sheet->MoveDown()) << "the last data line stays";
  EXPECT_EQ(f.sheet->GetLine(1)->Cell(0)->Text, "Prvek 2") << "the line left shows its moved element";

  int asked = -1;
  f.sheet->OnMoveLineUp = [&](TSheetModel*, int current) { asked = current; };
  EXPECT_TRUE(f.sheet->MoveUp());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 2", "Prvek 1"}));
}

TEST(KXSheetTest, CopiesCutsAndPastesLinesThroughTheClipboard) {
  SheetWindow w;
  TKXSheet* first = w.MakeSheet("Polozky", {10, 10});
  TKXSheet* second = w.MakeSheet("Druhe", {10, 260});
  w.Fill("Polozky", 3);
  AddElement(*w.record, "Druhe", "Jiny 0");
  w.Show();

  // Copy on the extra line does nothing.
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(first->FocusOnColRow(0, 1));
  SheetWindow::Press(Qt::Key_Down);
  SheetWindow::Press(Qt::Key_Down);
  EXPECT_TRUE(first->IsExtraLine());
  EXPECT_FALSE(first->CopyLine());
  EXPECT_TRUE(ClipboardRecord().isEmpty());

  ASSERT_TRUE(first->FocusOnColRow(0, 1));
  EXPECT_TRUE(first->CopyLine());
  TKXDataClassObject written(first->GetRowDataObject(1));
  EXPECT_EQ(ClipboardRecord().toStdString(), WriteSheetRecord(written));

  // Into another sheet: after its edit line, focused on the pasted line.
  ASSERT_TRUE(second->FocusOnColRow(0, 0));
  EXPECT_TRUE(second->PasteLine());
  EXPECT_EQ(ElementNames(*w.record, "Druhe"), (std::vector<AnsiString>{"Jiny 0", "Prvek 1"}));
  EXPECT_DOUBLE_EQ(w.record->GetDouble("Druhe.#1.Vymera"), 11);
  EXPECT_EQ(second->CurrentLine, 1);
  EXPECT_EQ(second->GetLineCnt(), 3);

  // Cut copies and deletes.
  ASSERT_TRUE(first->FocusOnColRow(0, 0));
  SheetWindow::Press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  first->CutLine();
  SheetWindow::Settle();
  EXPECT_EQ(ElementNames(*w.record, "Polozky"), (std::vector<AnsiString>{"Prvek 1", "Prvek 2"}));
  TKXDataClassObject cut(&sheetRowClass);
  cut.SetString("Nazev", TKXString("Prvek 0"));
  cut.SetDouble("Vymera", 10);
  EXPECT_EQ(ClipboardRecord().toStdString(), WriteSheetRecord(cut));
  EXPECT_TRUE(w.messages.Shown().empty());
}

TEST(KXSheetTest, RefusesADamagedOrForeignClipboardRecordWithAMessage) {
  LineFixture f;
  TKXDataClassObject foreign(&sheetOtherClass);
  TKXDataClassObject element(&sheetRowClass);
  const AnsiString good = WriteSheetRecord(element);
  const QByteArray cases[] = {QByteArray::fromStdString(WriteSheetRecord(foreign)),
                              QByteArray::fromStdString(good.substr(0, good.size() - 3)),
                              QByteArray("\xff\xff\xff\x7f", 4)};
  ASSERT_TRUE(f.sheet->FocusOnColRow(0, 0));
  for (const QByteArray& bytes : cases) {
    PutClipboardRecord(bytes);
    EXPECT_FALSE(f.sheet->PasteLine());
  }
  EXPECT_EQ(f.Names(), (std::vector<AnsiString>{"Prvek 0", "Prvek 1", "Prvek 2"}));
  EXPECT_EQ(f.sheet->LineTotal(), 4);
  ASSERT_EQ(f.messages.Shown().size(), 3u);
  EXPECT_EQ(f.messages.Shown()[0].text, BadSheetRecordMessage());
  EXPECT_EQ(f.messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(f.messages.Shown()[0].flags, unsigned(MB_ICONWARNING));
  // Nothing of the format on the clipboard: no paste, no message.
  QGuiApplication::clipboard()->setText("text");
  EXPECT_FALSE(f.sheet->PasteLine());
  EXPECT_EQ(f.messages.Shown().size(), 3u);
}

TEST(KXSheetTest, RefreshesASingleCellFromTheData) {
  LineFixture f;
  std::vector<std::pair<int, int>> texts;
  f.sheet->OnCellSetText = [&](TGridCell*, int row, int col, const AnsiString&, AnsiString& text) {
    texts.emplace_back(row, col);
    if (col == 0 && text == "upraveno") text = "upraveno!";
  };
  f.record->SetString("Polozky.#1.Nazev", TKXString("upraveno"));
  f.record->SetDouble("Polozky.#1.Vymera", 99.5);
  f.sheet->ClearAndRepaintCell(0, 1);
  EXPECT_EQ(f.sheet->GetLine(1)->Cell(0)->Text, "upraveno!");
  EXPECT_EQ(texts, (std::vector<std::pair<int, int>>{{1, 0}})) << "only the cell is recomputed";
  EXPECT_EQ(f.sheet->GetLine(1)->Cell(1)->Text, "11,00");
  f.sheet->ClearAndRepaintCell(1, 1);
  EXPECT_EQ(f.sheet->GetLine(1)->Cell(1)->Text, "99,50");
  f.sheet->ClearAndRepaintCell(9, 1);
  f.sheet->ClearAndRepaintCell(0, 9);

  // On the edit line the editor reloads its value.
  ASSERT_TRUE(f.sheet->FocusOnColRow(1, 2));
  f.record->SetString("Polozky.#2.Nazev", TKXString("znovu"));
  f.sheet->ClearAndRepaintCell(0, 2);
  EXPECT_EQ(static_cast<TKXStringEdit*>(f.sheet->Columns[0]->EditControl)->GetText(), "znovu");

  // A frame's own text stays until it sets another.
  f.sheet->SetCellText(2, 0, "vlastní");
  EXPECT_EQ(f.sheet->GetLine(0)->Cell(2)->Text, "vlastní");
}

TEST(KXSheetTest, FollowsTheListWhenItChangedBehindTheSheet) {
  LineFixture f(5);
  ASSERT_TRUE(f.sheet->FocusOnColRow(0, 4));
  TKXList* list = f.record->GetList("Polozky");
  delete list->Extract(std::uint16_t(0));
  delete list->Extract(std::uint16_t(0));
  f.sheet->Refresh();
  EXPECT_EQ(f.sheet->LineTotal(), 4);
  EXPECT_EQ(f.sheet->GetLine(0)->Cell(0)->Text, "Prvek 2");
  EXPECT_EQ(f.sheet->CurrentLine, 3) << "clamped to the last counted line";
  EXPECT_EQ(f.sheet->ActiveLine(), nullptr);
  EXPECT_TRUE(f.sheet->GetLine(3)->IsExtraLine());
}

TEST(KXSheetTest, AnswersWhereItsCellsAndEditorsAre) {
  LineFixture f;
  ASSERT_TRUE(f.sheet->SelectCell(1, 2));
  TKXWinControl* area = f.sheet->Columns[1]->EditControl;
  EXPECT_EQ(SheetWindow::Focused(f.sheet), area);
  EXPECT_EQ(f.sheet->FindCellByControl(area), f.sheet->GetLine(2)->Cell(1));
  EXPECT_EQ(f.sheet->GetLine(0)->IndexOfCellByControl(area), 1);
  EXPECT_EQ(f.sheet->GetLine(0)->IndexOfCellByControl(nullptr), -1);
  AnsiString path;
  EXPECT_EQ(f.sheet->GetLine(2)->GetDataTypeOfCell(1, path), dtDouble);
  EXPECT_EQ(path, "Polozky.#2.Vymera");
  EXPECT_FALSE(f.sheet->SelectCell(0, 9));

  int col = 0;
  int row = 0;
  EXPECT_TRUE(f.sheet->PointToColRow(f.sheet->CellRect(3, 1).center(), col, row));
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(3, 1));
  EXPECT_FALSE(f.sheet->PointToColRow(QPoint(f.sheet->width() + 5, 40), col, row));
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(-1, -1));

  // Columns the frame hides are skipped by painting and by the editors.
  f.sheet->OnColumnShow = [](TSheetModel*, int c, const AnsiString&, bool& visible) { visible = c != 1; };
  f.sheet->CheckColVisibility();
  EXPECT_FALSE(f.sheet->Columns[1]->GetVisible());
  f.sheet->Paint();
  EXPECT_EQ(f.sheet->Columns[2]->GetLeft(), f.sheet->Columns[0]->GetWidth() + 1);
  EXPECT_EQ(f.sheet->width(), 3 + 120 + 1 + 60 + 1 + 80 + 1 + 50 + 1 + 60 + 1);

  // A button cell takes the image the frame gives it.
  f.sheet->SetCellImageIndex(2, 5, 4);
  EXPECT_EQ(f.sheet->GetLine(2)->Cell(5)->ImageIndex, 4);
  EXPECT_EQ(static_cast<TKXButton*>(f.sheet->Columns[5]->EditControl)->GetImageIndex(), 4);
}

// Painting.

TEST(KXSheetTest, PaintsTheHeaderTheGridAndTheLines) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Fill("Polozky", 4);
  w.Show();
  const QImage image = sheet->grab().toImage();
  SaveShot(image, "taxaro-sheet.png");

  const int header = sheet->Sizes().headerHeight;
  EXPECT_GT(header, 10);
  // Every header cell is filled with the button face and framed white at its top.
  for (int col = 0; col < sheet->GetColCnt(); ++col) {
    const int x = sheet->Columns[col]->GetLeft() + 4;
    EXPECT_EQ(image.pixelColor(x, 3), Colour(Globals->ButtonFace)) << col;
    EXPECT_EQ(image.pixelColor(x, 2), QColor(Qt::white)) << col;
  }
  // Grid lines between the columns and under the lines.
  const QColor grid = Colour(Globals->InactiveBackground);
  const TGridLine* line = sheet->GetLine(0);
  const int between = sheet->Columns[0]->GetLeft() + sheet->Columns[0]->GetWidth() + 2;
  EXPECT_EQ(image.pixelColor(between, line->GetTop() + 3), grid);
  EXPECT_EQ(image.pixelColor(sheet->Columns[0]->GetLeft() + 10, line->GetTop() + line->GetHeight()), grid);
  // The sheet follows its columns and lines.
  int width = 3;
  for (int col = 0; col < sheet->GetColCnt(); ++col) width += sheet->Columns[col]->GetWidth() + 1;
  EXPECT_EQ(sheet->width(), width);
  EXPECT_GE(sheet->height(), header + 5 * (sheet->Sizes().lineHeight + 1) + 4);
  // The texts are in the cells.
  EXPECT_EQ(sheet->GetLine(3)->Cell(0)->Text, "Prvek 3");
  EXPECT_EQ(sheet->GetLine(3)->Cell(1)->Text, "13,00");
}

// A disabled edit cell's text is drawn in the sheet's disabled text colour when it has one.
TEST(KXSheetTest, DisabledCellsTakeTheSheetsDisabledTextColour) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->OnEditControlEnable = [](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
    enabled = ecDisabled;
  };
  // The second line: the first may be the one with the editors over it.
  w.Fill("Polozky", 2);
  w.Show();
  // Green text shows in green-tinted pixels whatever the font and its smoothing make of the
  // glyphs; nothing else of a cell is green.
  const auto greenTextIn = [sheet] {
    sheet->Paint();
    const QImage image = sheet->grab().toImage();
    const QRect cell = sheet->CellRect(1, 1).intersected(image.rect());
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        count += pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40;
      }
    return count;
  };
  EXPECT_EQ(greenTextIn(), 0);
  sheet->DisabledFontColor = 0x00A000;
  EXPECT_GT(greenTextIn(), 5);
  SaveShot(sheet->grab(), "taxaro-sheet-disabled.png");
}

// The rows of the picture within the area that carry text: some of their pixels are dark, but
// not all of them, as they are along a frame's edge.
std::vector<int> TextRows(const QImage& image, const QRect& area) {
  std::vector<int> rows;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    int dark = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) dark += image.pixelColor(x, y).lightness() < 128;
    if (dark > 0 && dark < inside.width() * 4 / 5) rows.push_back(y);
  }
  return rows;
}

// A name that wraps is drawn whole in its cell once its line is left, whether it was there
// already, typed or pasted, also when the sheet lays its lines out again from what the cells
// kept of their last computation.
TEST(KXSheetTest, ACellDrawsEveryLineOfAWrappedName) {
  enum Entry { Stored, Typed, Pasted };
  for (const char* name : {"Kolna", "Kolna na zahradni naradi", kLongName}) {
    for (Entry entry : {Stored, Typed, Pasted}) {
      SCOPED_TRACE(std::string(name) + ", entry " + std::to_string(int(entry)));
      SheetWindow w;
      TKXSheet* sheet = w.MakeNameSheet("Polozky", {10, 10});
      w.Fill("Polozky", 2);
      if (entry == Stored) w.record->SetString("Polozky.#0.Nazev", TKXString(name));
      w.Show();
      if (entry != Stored) {
        ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
        if (entry == Typed) {
          SheetWindow::Type(name);
        } else {
          QGuiApplication::clipboard()->setText(QString::fromLatin1(name));
          SheetWindow::Press(Qt::Key_V, Qt::ControlModifier);
        }
        SheetWindow::Press(Qt::Key_Tab);
        SheetWindow::Press(Qt::Key_Down);
        ASSERT_EQ(sheet->CurrentLine, 1) << "the line was left";
      }
      ASSERT_EQ(ElementName(*w.record, "Polozky", 0), name);
      sheet->Paint();
      sheet->Paint();
      const QImage image = sheet->grab().toImage();
      SaveShot(image, "taxaro-sheet-wrapped-name.png");

      const QFontMetrics metrics(sheet->font());
      const int width = sheet->Columns[0]->GetWidth() - 8;
      const int lines = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, QString::fromLatin1(name)).height() /
                        metrics.height();
      const QRect cell = sheet->CellRect(0, 0);
      // Inside the field's frame.
      const std::vector<int> rows = TextRows(image, cell.adjusted(3, 0, -3, 0));
      EXPECT_FALSE(rows.empty()) << "the name is drawn";
      if (!rows.empty()) EXPECT_GE(rows.back() - rows.front(), (lines - 1) * metrics.height()) << lines << " lines drawn";
      if (std::string(name) == kLongName) EXPECT_GE(lines, 3) << "the long name wraps to three lines at least";
    }
  }
}

// Fitting a text to its cell shapes it, which a sheet of many lines cannot afford at every
// paint: a cell fits the lines it draws once and draws them again as they were, until its text
// or its column's width changes.
TEST(KXSheetTest, ACellFitsTheLinesItDrawsOnlyWhenItsTextOrItsWidthChanges) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeNameSheet("Polozky", {10, 10});
  w.Fill("Polozky", 2);
  w.record->SetString("Polozky.#0.Nazev", TKXString(kLongName));
  w.Show();
  (void)sheet->grab();
  const TFittedCellLines& name = sheet->GetLine(0)->Cell(0)->FittedLines;
  const TFittedCellLines& area = sheet->GetLine(0)->Cell(1)->FittedLines;
  const TFittedCellLines& other = sheet->GetLine(1)->Cell(0)->FittedLines;
  ASSERT_GE(name.Fittings(), 1) << "the name was drawn";
  ASSERT_GE(area.Fittings(), 1) << "the area was drawn";
  struct Counts {
    int name, area, other;
  };
  const auto counts = [&] { return Counts{name.Fittings(), area.Fittings(), other.Fittings()}; };
  const auto expectCounts = [&](const Counts& expected) {
    EXPECT_EQ(name.Fittings(), expected.name) << "the long name";
    EXPECT_EQ(area.Fittings(), expected.area) << "the area";
    EXPECT_EQ(other.Fittings(), expected.other) << "the other line's name";
  };
  Counts before = counts();
  for (int i = 0; i < 3; ++i) {
    sheet->Paint();
    (void)sheet->grab();
  }
  expectCounts(before);

  SCOPED_TRACE("a new area");
  w.record->SetDouble("Polozky.#0.Vymera", 1234.5);
  sheet->ClearAndRepaintCell(1, 0);
  (void)sheet->grab();
  (void)sheet->grab();
  expectCounts({before.name, before.area + 1, before.other});
  EXPECT_EQ(sheet->GetLine(0)->Cell(1)->GetText(), "1\xA0" "234,50");

  SCOPED_TRACE("a wider name column");
  before = counts();
  sheet->Columns[0]->SetWidth(220);
  sheet->Paint();
  (void)sheet->grab();
  (void)sheet->grab();
  expectCounts({before.name + 1, before.area, before.other + 1});
}

TEST(KXSheetTest, PaintsOnlyTheColumnsThatFitAndSpansHeaders) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->SetAutoWidth(false);
  sheet->Columns[0]->HeaderColSpan = 2;
  w.Fill("Polozky", 1);
  w.Show();
  sheet->resize(230, sheet->height());
  sheet->Paint();
  const QImage image = sheet->grab().toImage();
  SaveShot(image, "taxaro-sheet-narrow.png");
  // The spanning header has no edge where its covered columns begin.
  const int edge = sheet->Columns[0]->GetWidth() + 1;
  EXPECT_EQ(image.pixelColor(edge, sheet->Sizes().headerHeight / 2), Colour(Globals->ButtonFace));
  // The third column does not fit and gets no editor on the edit line.
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  EXPECT_TRUE(sheet->Columns[1]->EditControl->isVisible());
  EXPECT_FALSE(sheet->Columns[2]->EditControl->isVisible());
}

TEST(KXSheetTest, AnEmptySheetWithAHeaderKeepsRoomForIt) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->SetShowExtraLine(false);
  w.Show();
  EXPECT_GE(sheet->height(), sheet->Sizes().headerHeight * 2 + 4);
}

// The top left corner of where the extra line draws the check box of column 4.
QPoint ExtraLineCheckBoxCorner(TKXSheet* sheet) {
  const TGridLine* extra = sheet->GetLine(sheet->GetLineCnt() - 1);
  const TGridColumn* column = sheet->Columns[4];
  const int size = sheet->Sizes().checkBoxWidth;
  return {column->GetLeft() + 3 + (column->GetWidth() - 2 - size) / 2, extra->GetTop() + 1 + (extra->GetHeight() - 2 - size) / 2};
}

TEST(KXSheetTest, ShowsTheExtraLineAsAnEmptyGridLineUntilTheFirstElement) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  sheet->SetExtraLineStyle(TSheetExtraLineStyle::elsFirstGrid);
  w.Show();
  QImage image = sheet->grab().toImage();
  SaveShot(image, "taxaro-sheet-grid-line.png");
  EXPECT_NE(image.pixelColor(ExtraLineCheckBoxCorner(sheet)), Colour(sheet->Color)) << "an empty check box";
  sheet->AddLine();
  image = sheet->grab().toImage();
  SaveShot(image, "taxaro-sheet-table-line.png");
  EXPECT_EQ(image.pixelColor(ExtraLineCheckBoxCorner(sheet)), Colour(sheet->Color)) << "the push-button line";
}

TEST(KXSheetTest, HighlightsTheCurrentLineOnlyWhenAsked) {
  SheetWindow w;
  TKXSheet* sheet = w.MakeSheet("Polozky", {10, 10});
  w.Fill("Polozky", 2);
  w.Show();
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
  const QRect cell = sheet->CellRect(2, 0);
  const QPoint inside(cell.right() - 4, cell.center().y());
  // Line 0 was left; with the default it shows no highlight.
  EXPECT_EQ(sheet->grab().toImage().pixelColor(inside), Colour(Globals->InactiveBackground));
  sheet->HideActiveLine = false;
  ASSERT_TRUE(sheet->FocusOnColRow(0, 0));
  ASSERT_TRUE(sheet->FocusOnColRow(0, 1));
  sheet->CurrentLine = 0;
  sheet->Paint();
  const QImage highlighted = sheet->grab().toImage();
  SaveShot(highlighted, "taxaro-sheet-edit.png");
  EXPECT_EQ(highlighted.pixelColor(inside), Colour(sheet->GetInactiveColor()));
}

}  // namespace

namespace {

// A column sized for its texts shows each whole in its cells and in the editor of the line being
// typed, an edit's right-aligned number as a choice's text; a column wide enough keeps its width.
TEST(KXSheetTest, AColumnFittedToItsTextsShowsThemWhole) {
  struct Case {
    int col;
    int width;
    QString text;
  };
  const Case cases[] = {
      {1, 40, QStringLiteral("100,00")},
      {1, 40, QStringLiteral("1 234 567,89")},
      {3, 60, QStringLiteral("č.p. 1234, LV 4321")},
      {3, 60, QStringLiteral("Královské Vinohrady, č.p. 1234, LV 4321")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    LineFixture f(1);
    TGridColumn* column = f.sheet->Columns[c.col];
    column->SetWidth(c.width);
    sheetcolumns::FitTexts(*f.sheet, column, {c.text});
    f.sheet->Refresh();
    LineFixture::Settle();
    sheettest::ExpectShownWhole(*f.sheet, c.col, 0, c.text);
    const int fitted = column->GetWidth();
    sheetcolumns::FitTexts(*f.sheet, column, {QStringLiteral("1")});
    EXPECT_EQ(column->GetWidth(), fitted) << "never narrowed";
  }
}

// A number column is fitted to its widest value as its cells write it.
TEST(KXSheetTest, ANumberColumnFitsItsWidestValueAsItsCellsWriteIt) {
  LineFixture f(1);
  f.record->SetDouble("Polozky.#0.Vymera", 100);
  TGridColumn* column = f.sheet->Columns[1];
  column->SetWidth(30);
  sheetcolumns::FitNumber(*f.sheet, column, 100);
  f.sheet->Refresh();
  LineFixture::Settle();
  ASSERT_EQ(f.sheet->GetLine(0)->Cell(1)->Text, AnsiString("100,00"));
  sheettest::ExpectShownWhole(*f.sheet, 1, 0, QStringLiteral("100,00"));
}

}  // namespace
