#pragma once

#include "ChoiceTesting.h"
#include "EditTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "core/data/KXList.h"
#include "Shots.h"

#include <QImage>
#include <string>

// An element with one item for each kind of column, a record with a list of them and with
// vectors of names and states for vector grids.
inline DataItem gridRowRows[] = {
    EditRow("Nazev", dtString), EditRow("Pocet", dtInt32), EditRow("Vyraz", dtExpression), EditRow("Hotovo", dtBool),
    EditRow("Druh", dtDword),   EditRow("Volba", dtBool),  EditRow("Ikona", dtByte),       EditRow("Pozn", dtString),
    {}};
inline TKXDataClass gridRowClass;
inline DataItem gridRootRows[] = {
    {"Radky", dtList, &gridRowClass, 0, 0, 1, nullptr},
    {"Nazvy", dtArray, dtString, 3, 0, 1, nullptr},
    {"Stavy", dtArray, dtBool, 3, 0, 1, nullptr},
    {}};
inline TKXDataClass gridRootClass;

inline void DeclareGridClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  gridRowClass.Declare("DC_T_GRID_ROW", 1, gridRowRows, 0, nullptr, nullptr, true);
  gridRootClass.Declare("DC_T_GRID_ROOT", 1, gridRootRows, 0, nullptr, nullptr, false);
}

// The columns of the sequence grid, in order, and the names of their patterns.
enum GridColumn { gcName, gcCount, gcExpr, gcDone, gcKind, gcChoice, gcIcon, gcNote, gcFixed, kGridColumns };

// A shown form over a record with elements, the hidden pattern of every kind of column and a
// grid over them; the grid is made by MakeGrid once the test has set its kind and events.
class GridFixture {
 public:
  GridFixture() : record_((DeclareGridClasses(), &gridRootClass)), settings_(FormatSettings) {
    FormatSettings = TFormatSettings::Czech();
    Globals->UndoStack = &stack;
    SetNextFormData(&record_, nullptr);
    form = new TKXForm;
    form->resize(760, 300);
    guard_ = form;
    MakePatterns();
    grid = new TKXGrid(form);
    grid->setObjectName("grid");
    grid->setGeometry(10, 10, 740, 150);
    below = new TTextControl(form, "");
    below->setObjectName("below");
    below->setGeometry(10, 220, 200, 22);
    above = new TTextControl(form, "");
    above->setGeometry(10, 0, 200, 8);
  }
  ~GridFixture() {
    delete guard_.data();
    Globals->UndoStack = nullptr;
    Globals->OnDataChanged = nullptr;
    FormatSettings = settings_;
  }
  GridFixture(const GridFixture&) = delete;
  GridFixture& operator=(const GridFixture&) = delete;

  TKXDataClassObject* AddElement(const char* name, std::int32_t count = 0) {
    auto* element = new TKXDataClassObject(&gridRowClass);
    element->SetString("Nazev", TKXString(name));
    element->SetInt32("Pocet", count);
    record_.GetList("Radky")->Insert(element);
    return element;
  }
  TKXDataObject& Record() { return record_; }
  TKXDataObject* Element(int index) {
    return dynamic_cast<TKXDataObject*>(record_.GetList("Radky")->GetItem(std::uint16_t(index)));
  }
  int ElementCount() { return record_.GetList("Radky")->GetCount(); }

  // The sequence grid over the list, every kind of column; the form is loaded and shown.
  void MakeGrid(eGridType type = rtSeq) {
    grid->Reference = "Radky";
    grid->ReferenceType = type;
    grid->SetColControls({"pName", "pCount", "pExpr", "pDone", "pKind", "pChoice", "pIcon", "pNote", "*pevný"_cp});
    const int widths[] = {90, 60, 130, 80, 90, 70, 60, 90, 60};
    for (int col = 0; col < kGridColumns; ++col) grid->SetColWidth(col, widths[col]);
    grid->aaDown = below;
    Show();
  }

  void Show() {
    form->Loaded();
    grid->Loaded();
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
  }

  // A click in the middle of the cell's left part, as a user chooses a cell.
  void ClickCell(int col, int row, QPoint offset = QPoint(6, 8)) {
    const QRect cell = grid->CellRect(col, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + offset);
    QCoreApplication::processEvents();
  }

  // Types into the current editor's window, then moves on with the key.
  void TypeIntoEditor(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target, text);
  }
  void KeyInEditor(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  QImage Picture(const char* name) {
    const QImage image = form->grab().toImage();
    SaveShot(image, QString("grid-%1.png").arg(name));
    return image;
  }

  TKXUndoStack stack;
  MessageSink messages;
  TKXForm* form = nullptr;
  TKXGrid* grid = nullptr;
  TTextControl* below = nullptr;
  TTextControl* above = nullptr;
  TKXStringEdit* pName = nullptr;
  TKXIntEdit* pCount = nullptr;
  TKXExpEdit* pExpr = nullptr;
  TKXCheckBox* pDone = nullptr;
  TKXSelection* pKind = nullptr;
  TKXRadioButtonG* pChoice = nullptr;
  TKXButton* pIcon = nullptr;
  TKXComboBox* pNote = nullptr;

 private:
  template <typename T>
  T* Pattern(const char* name, const char* reference, int width) {
    auto* pattern = new T(form);
    pattern->setObjectName(name);
    pattern->Reference = reference;
    pattern->setGeometry(0, 260, width, 21);
    pattern->hide();
    return pattern;
  }

  void MakePatterns() {
    pName = Pattern<TKXStringEdit>("pName", "Nazev", 88);
    pCount = Pattern<TKXIntEdit>("pCount", "Pocet", 58);
    pCount->IntType = itInt32;
    pCount->Alignment = almRight;
    pExpr = Pattern<TKXExpEdit>("pExpr", "Vyraz", 128);
    pExpr->SetEditWidth(60);
    pExpr->ResultText = "% m2";
    pDone = Pattern<TKXCheckBox>("pDone", "Hotovo", 78);
    pDone->SetText("hotovo");
    pKind = Pattern<TKXSelection>("pKind", "Druh", 88);
    pKind->IntType = TKXSelection::itDWord;
    pKind->AutoWidth = false;
    pKind->SetParams(kBuildingKinds);
    pChoice = Pattern<TKXRadioButtonG>("pChoice", "Volba", 68);
    pChoice->IntType = TKXRadioButtonG::itBool;
    pChoice->Text = "ano";
    pIcon = Pattern<TKXButton>("pIcon", "", 58);
    pIcon->SetCaption("...");
    pNote = Pattern<TKXComboBox>("pNote", "Pozn", 88);
    pNote->SetWriteInEdit(true);
  }

  TKXDataClassObject record_;
  TFormatSettings settings_;
  QPointer<TKXForm> guard_;
};
