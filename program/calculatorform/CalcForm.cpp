/*
 * Shows the calculator window and passes user actions to a TCalculator, which holds the results,
 * while the controls only display them. Handlers change the calculator first and then call
 * ShowState, or ShowView after a change of view, to redraw from it. Keypad buttons and keyboard
 * keys meet in Press. OpenCalculator reuses one live form, sets the control that receives the
 * result and waits until the form is hidden. A transfer writes into the data item behind that
 * control and closes the window.
 */
#include "program/calculatorform/CalcForm.h"

#include "program/calculator/CalcFigures.h"
#include "program/calculator/CalcTransfer.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// The keypad and the list share the right column and overlap by one pixel: 209 - 1 + 237 = 445,
// the height of the other panels. Changing one height means adjusting the others.
constexpr int kCatalogueWidth = 200;
constexpr int kPanelHeight = 445;
constexpr int kKeypadHeight = 209;
constexpr int kListHeight = 237;
constexpr int kMenuHeight = 24;

// The one calculator form, found by the constructor, the destructor, WCalc and OpenCalculator.
// QPointer turns null by itself when the form is destroyed, so a stale pointer is never returned.
QPointer<TFCalc>& LiveCalculator() {
  static QPointer<TFCalc> calculator;
  return calculator;
}

// One button of the keypad: the key it presses, its caption in UTF-8, its object name, its place
// in the grid and its text colour. A null colour leaves the button's normal colour.
struct KeyCap {
  CalcKey key;
  const char* caption;
  const char* name;
  int row;
  int column;
  const char* colour;
};

// The keypad in rows of six: memory and editing, digits in blue, operators in red.
const KeyCap kKeyCaps[] = {
    {CalcKey::MemoryClear, "MC", "BMC", 0, 0, "#c00000"},
    {CalcKey::MemoryRecall, "MR", "BMR", 0, 1, "#c00000"},
    {CalcKey::MemoryStore, "MS", "BMS", 0, 2, "#c00000"},
    {CalcKey::MemoryAdd, "M+", "BMPlus", 0, 3, "#c00000"},
    {CalcKey::Clear, "Smaž", "BClear", 0, 4, nullptr},
    {CalcKey::Back, "Zpět", "BBack", 0, 5, nullptr},
    {CalcKey::Digit7, "7", "BSedum", 1, 0, "#0000c0"},
    {CalcKey::Digit8, "8", "BOsum", 1, 1, "#0000c0"},
    {CalcKey::Digit9, "9", "BDevet", 1, 2, "#0000c0"},
    {CalcKey::Divide, "/", "BDeleno", 1, 3, "#c00000"},
    {CalcKey::OpenBracket, "(", "BLZavorka", 1, 4, nullptr},
    {CalcKey::CloseBracket, ")", "BPZavorka", 1, 5, nullptr},
    {CalcKey::Digit4, "4", "BCtyri", 2, 0, "#0000c0"},
    {CalcKey::Digit5, "5", "BPet", 2, 1, "#0000c0"},
    {CalcKey::Digit6, "6", "BSest", 2, 2, "#0000c0"},
    {CalcKey::Times, "*", "BKrat", 2, 3, "#c00000"},
    {CalcKey::Power, "^", "BMocnina", 2, 4, nullptr},
    {CalcKey::Root, "v", "BOdmocnina", 2, 5, nullptr},
    {CalcKey::Digit1, "1", "BJedna", 3, 0, "#0000c0"},
    {CalcKey::Digit2, "2", "BDva", 3, 1, "#0000c0"},
    {CalcKey::Digit3, "3", "BTri", 3, 2, "#0000c0"},
    {CalcKey::Minus, "-", "BMinus", 3, 3, "#c00000"},
    {CalcKey::Percent, "%", "BProcenta", 3, 4, nullptr},
    {CalcKey::Pi, "PI", "KXButton1", 3, 5, nullptr},
    {CalcKey::Digit0, "0", "BNula", 4, 0, "#0000c0"},
    {CalcKey::Comma, ",", "BTecka", 4, 1, "#0000c0"},
    {CalcKey::Equals, "=", "BRovnase", 4, 2, "#c00000"},
    {CalcKey::Plus, "+", "BPlus", 4, 3, "#c00000"},
};

// The widest of the captions in the buttons' font (the desktop's family at their size).
template <typename Captions>
int CalcWidestCaption(const Captions& captions) {
  // A temporary button supplies the font, so this needs a running QApplication. That is why the
  // widths are functions and not constants.
  const QFontMetrics metrics(TKXButton().font());
  int widest = 0;
  for (const char* caption : captions) widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(caption)));
  return widest;
}

// The keys are as wide as the calculator was drawn, or as their widest caption needs inside a
// key's bevel, and stand two pixels apart; the keypad holds six of them in a row.
int CalcKeyWidth() {
  std::vector<const char*> captions;
  for (const KeyCap& cap : kKeyCaps) captions.push_back(cap.caption);
  // Three pixels on each side are left for the bevel: a widest caption of 40 makes every key 46
  // wide, while one of 30 leaves the drawn 39.
  return std::max(39, CalcWidestCaption(captions) + 6);
}
// Six keys, five gaps of 2 and a left margin of 6 leave 11 pixels on the right. Keys of 39 make
// the keypad 261 wide.
int CalcKeypadWidth() { return 6 * CalcKeyWidth() + 27; }

// The inputs' panel is as wide as it was drawn, or as its widest button needs.
const char* const kCalcInputsButtons[] = {"Zkopírovat výpočet do schránky", "Přidat výpočet do seznamu"};
// The 6 is the bevel and the 12 the margins beside the buttons, which BuildInputs makes 12
// narrower than the panel. A caption of 230 gives a panel of 248 and buttons of 236.
int CalcInputsWidth() { return std::max(220, CalcWidestCaption(kCalcInputsButtons) + 6 + 12); }

TKXButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  // The Qt parent owns the button and deletes it.
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(QStringToAnsi(caption));
  button->setGeometry(bounds);
  return button;
}

// A box the user types into that the calculator reads itself: leaving it stores nothing.
template <typename Edit>
Edit* MakeBox(QWidget* parent, const char* name, const QRect& bounds) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->KillFocusMode = kfInactive;
  edit->setGeometry(bounds);
  return edit;
}

// The virtual-key code the keypad's keyboard table knows for a Qt key.
int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool pad = event.modifiers() & Qt::KeypadModifier;
  // The numeric pad has codes of its own, so it is tested before the digits of the main row: 7 on
  // the pad becomes 0x67, while 7 in the main row stays 0x37.
  if (pad && key >= Qt::Key_0 && key <= Qt::Key_9) return 0x60 + (key - Qt::Key_0);
  if (pad) {
    switch (key) {
      case Qt::Key_Asterisk: return 0x6A;
      case Qt::Key_Plus: return 0x6B;
      case Qt::Key_Minus: return 0x6D;
      // The decimal key of the pad reports a comma or a period depending on the keyboard layout,
      // and both must give the same code.
      case Qt::Key_Comma:
      case Qt::Key_Period: return 0x6E;
      case Qt::Key_Slash: return 0x6F;
      default: break;
    }
  }
  switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Backslash: return 0xDC;
    // Qt reports the shifted character and not the key. On a layout where Shift+0 types a closing
    // bracket this turns it back into the 0 key, and keyPressEvent passes the Shift state along
    // separately.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_ParenLeft: return '9';
    default: break;
  }
  // Qt's codes for the digits equal their character codes, which are also the virtual-key codes.
  // Any other key becomes 0.
  return key >= Qt::Key_0 && key <= Qt::Key_9 ? key : 0;
}

}  // namespace

TFCalc::TFCalc(QWidget* owner) : TKXForm(owner) {
  setObjectName("FCalc");
  setWindowTitle(AnsiToQString("Kalkulačka"_cp));

  MainMenu = new TKXMainMenu(this);
  MainMenu->setObjectName("MainMenu1");
  QMenu* view = MainMenu->addMenu(AnsiToQString("&Zobrazit"_cp));
  Stavarska = view->addAction(AnsiToQString("Stavařská"_cp));
  Standardni = view->addAction(AnsiToQString("Standardní"_cp));
  Stavarska->setCheckable(true);
  Standardni->setCheckable(true);
  PrenestVysledek = MainMenu->addAction(AnsiToQString("&Přenést výsledek"_cp));
  Konec1 = MainMenu->addAction("&Konec");
  connect(Stavarska, &QAction::triggered, this, [this] { SpecialClick(); });
  connect(Standardni, &QAction::triggered, this, [this] { NormalClick(); });
  // The menu starts the same transfer as the button under the list, so it can also be used in the
  // standard view, where the list is hidden.
  connect(PrenestVysledek, &QAction::triggered, this, [this] { BPrenesClick(); });
  connect(Konec1, &QAction::triggered, this, [this] { Konec1Click(); });

  BuildCatalogue();
  BuildInputs();
  BuildList();
  BuildKeypad();
  // ShowView and ShowState touch controls of all the panels, so they must come after the four
  // Build calls.
  ShowView();
  ShowState();
  Loaded();
  // From here on WCalc and OpenCalculator find this form.
  LiveCalculator() = this;
}

TFCalc::~TFCalc() {
  // The QPointer is cleared only later, in the QObject destructor, so the form withdraws itself
  // here already. A pointer to another form is left alone.
  if (LiveCalculator() == this) LiveCalculator() = nullptr;
}

void TFCalc::BuildCatalogue() {
  KXGroupBox1 = new QGroupBox(this);
  KXGroupBox1->setObjectName("KXGroupBox1");
  KXGroupBox1->setGeometry(0, kMenuHeight, kCatalogueWidth, kPanelHeight);
  Catalogue = new TKXScrollBox(KXGroupBox1);
  Catalogue->setObjectName("ScrollBox1");
  Catalogue->setGeometry(2, 8, kCatalogueWidth - 4, kPanelHeight - 10);
  auto* content = new QWidget;
  // The top of the next entry: a heading moves it by 25 and a button by 30.
  int y = 5;
  for (int row = 0; row < kCalcFigureCount; ++row) {
    const CalcFigure* figure = CalcFigureRow(row);
    if (figure->IsHeading()) {
      auto* heading = new TKXLabel(content);
      QFont font = heading->font();
      font.setBold(true);
      font.setUnderline(true);
      heading->setFont(font);
      heading->SetText(figure->Name);
      heading->setGeometry(16, y, 140, 20);
      y += 25;
      continue;
    }
    TKXButton* button = MakeButton(content, figure->Icon, AnsiToQString(figure->Name), QRect(16, y, 160, 26));
    // This replaces the name given by MakeButton, so that each button is named after its row in
    // the catalogue.
    button->setObjectName(QString("Figure%1").arg(row));
    // The row is captured by value, since the loop variable is gone when the button is clicked. It
    // is the same index that ChooseFigure expects.
    button->OnClick = [this, row](TKXWinControl*) { b_teleso_on_click(row); };
    y += 30;
  }
  // After a heading and two buttons y is 5 + 25 + 30 + 30 = 90, so the content is 95 high and the
  // last button keeps a margin below it.
  content->resize(kCatalogueWidth - 24, y + 5);
  Catalogue->setWidget(content);
}

void TFCalc::BuildInputs() {
  KXGroupBox2 = new QGroupBox(this);
  KXGroupBox2->setObjectName("KXGroupBox2");
  KXGroupBox2->setGeometry(kCatalogueWidth, kMenuHeight, CalcInputsWidth(), kPanelHeight);
  Image1 = new QLabel(KXGroupBox2);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Image1->setGeometry(10, 12, 200, 120);
  for (int i = 0; i < kCalcInputCount; ++i) {
    // Ten rows of 20 end at 386, just above the first of the two buttons at 389. More or taller
    // rows would run into them.
    const int y = 186 + i * 20;
    InputLabels[std::size_t(i)] = new TKXLabel(KXGroupBox2);
    InputLabels[std::size_t(i)]->setObjectName(QString("KXLabel%1").arg(i + 2));
    InputLabels[std::size_t(i)]->setGeometry(10, y, 70, 20);
    InputBoxes[std::size_t(i)] = MakeBox<TKXDoubleEdit>(KXGroupBox2, "DEdit", QRect(84, y, 126, 20));
    InputBoxes[std::size_t(i)]->setObjectName(QString("DEdit%1").arg(i + 2));
    InputBoxes[std::size_t(i)]->DecimalPlaces = 2;
  }
  for (int i = 0; i < kCalcWayButtonCount; ++i) {
    // Two rows of three buttons: the fifth, i = 4, stands at x = 77 and y = 162. The second row
    // ends at 184, just above the first input box.
    const QRect bounds(10 + (i % 3) * 67, 138 + (i / 3) * 24, 64, 22);
    WayButtons[std::size_t(i)] = MakeButton(KXGroupBox2, "BSwitch", QString(), bounds);
    WayButtons[std::size_t(i)]->setObjectName(QString("BSwitch%1").arg(i + 1));
    // The calculator counts the way buttons from 1, the array from 0.
    WayButtons[std::size_t(i)]->OnClick = [this, i](TKXWinControl*) { BSwitchClick(i + 1); };
  }
  // The captions come from the array that CalcInputsWidth measures, so the panel always fits them.
  BSchranka = MakeButton(KXGroupBox2, "BSchranka", QString::fromUtf8(kCalcInputsButtons[0]),
                         QRect(6, kPanelHeight - 56, CalcInputsWidth() - 12, 24));
  BPridat = MakeButton(KXGroupBox2, "BPridat", QString::fromUtf8(kCalcInputsButtons[1]),
                       QRect(6, kPanelHeight - 29, CalcInputsWidth() - 12, 24));
  BSchranka->OnClick = [this](TKXWinControl*) { BSchrankaClick(); };
  BPridat->OnClick = [this](TKXWinControl*) { BPridatClick(); };
}

void TFCalc::BuildList() {
  KXGroupBox3 = new QGroupBox(AnsiToQString("Seznam vypočtených výrazů"_cp), this);
  KXGroupBox3->setObjectName("KXGroupBox3");
  KXGroupBox3->setGeometry(kCatalogueWidth + CalcInputsWidth(), kMenuHeight + kKeypadHeight - 1, CalcKeypadWidth(), kListHeight);
  KXListView1 = new QTreeWidget(KXGroupBox3);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setRootIsDecorated(false);
  KXListView1->setHeaderLabels({AnsiToQString("Výraz"_cp), AnsiToQString("Hodnota")});
  KXListView1->setColumnWidth(0, 150);
  KXListView1->setGeometry(6, 20, CalcKeypadWidth() - 12, kListHeight - 80);
  Label2 = new TKXLabel(KXGroupBox3);
  Label2->setObjectName("Label2");
  Label2->setGeometry(6, kListHeight - 56, CalcKeypadWidth() - 12, 20);
  BPrenes = MakeButton(KXGroupBox3, "BPrenes", AnsiToQString("Přenést výsledný seznam do odhadu"_cp),
                       QRect(6, kListHeight - 32, CalcKeypadWidth() - 12, 24));
  BPrenes->OnClick = [this](TKXWinControl*) { BPrenesClick(); };
}

void TFCalc::BuildKeypad() {
  KXGroupBox4 = new QGroupBox(this);
  KXGroupBox4->setObjectName("KXGroupBox4");
  KXGroupBox4->setGeometry(kCatalogueWidth + CalcInputsWidth(), kMenuHeight, CalcKeypadWidth(), kKeypadHeight);
  KXStringEdit1 = MakeBox<TKXStringEdit>(KXGroupBox4, "KXStringEdit1", QRect(6, 10, CalcKeypadWidth() - 12, 22));
  KXStringEdit1->Trim = false;
  // What the user types straight into the line reaches the keypad only through this handler.
  KXStringEdit1->OnInactive = [this](TKXWinControl*) { KXStringEdit1Exit(); };
  // A plain group box takes no focus by default. Without this policy the setFocus calls in Press
  // and SpecialClick would have no effect, and typed keys could stay with an edit box instead of
  // reaching keyPressEvent.
  KXGroupBox4->setFocusPolicy(Qt::StrongFocus);
  LMemory = MakeBox<TKXStringEdit>(KXGroupBox4, "LMemory", QRect(6, 36, 30, 20));
  LError = MakeBox<TKXStringEdit>(KXGroupBox4, "LError", QRect(40, 36, 60, 20));
  LMemory->SetReadOnly(true);
  LError->SetReadOnly(true);
  const int key = CalcKeyWidth();
  for (const KeyCap& cap : kKeyCaps) {
    // With keys 39 wide, column 3 of row 2 stands at x = 6 + 3 * 41 = 129 and y = 62 + 2 * 28 =
    // 118.
    const QRect bounds(6 + cap.column * (key + 2), 62 + cap.row * 28, key, 26);
    TKXButton* button = MakeButton(KXGroupBox4, cap.name, QString::fromUtf8(cap.caption), bounds);
    if (cap.colour) {
      button->SetUseFontColor(true);
      // The colour is packed with red in the lowest byte, the reverse of the caption table's
      // notation: #c00000 becomes 0x0000C0.
      button->SetUserColor(QColor(cap.colour).red() | (QColor(cap.colour).green() << 8) | (QColor(cap.colour).blue() << 16));
    }
    // Inside the loop this name hides the key width declared above, so the bounds must be computed
    // before it. The handler captures a copy of it.
    const CalcKey key = cap.key;
    button->OnClick = [this, key](TKXWinControl*) { Press(key); };
    Keys[key] = button;
  }
  BDolu = MakeButton(KXGroupBox4, "BDolu", AnsiToQString("dolů"_cp), QRect(6 + 4 * (key + 2), 62 + 4 * 28, 2 * key + 2, 26));
}

void TFCalc::ShowView() {
  const bool builders = calculator_.View() == CalcView::Builders;
  // setChecked does not emit triggered, so marking the menu items here does not call the click
  // handlers again.
  Stavarska->setChecked(builders);
  Standardni->setChecked(!builders);
  KXGroupBox1->setVisible(builders);
  KXGroupBox2->setVisible(builders);
  KXGroupBox3->setVisible(builders);
  BDolu->setVisible(builders);
  if (builders) {
    // Beside the catalogue and the inputs the keypad stands directly above the list and takes its
    // x from it.
    KXGroupBox4->move(KXGroupBox3->x(), kMenuHeight);
    setFixedSize(kCatalogueWidth + CalcInputsWidth() + CalcKeypadWidth() + 4, kMenuHeight + kPanelHeight + 4);
  } else {
    // With the other panels hidden the keypad moves to the left edge, and the window shrinks
    // around it.
    KXGroupBox4->move(0, kMenuHeight);
    setFixedSize(CalcKeypadWidth() + 2, kMenuHeight + kKeypadHeight + 2);
  }
}

void TFCalc::ShowState() {
  // Everything is written again from the calculator on each call, so a handler need not know what
  // its action changed. The texts in the input boxes are the exception: they belong to the user,
  // and only their visibility changes here.
  const TCalcKeypad& keypad = calculator_.Keypad();
  KXStringEdit1->SetText(keypad.LineText());
  LMemory->SetText(keypad.MemoryIndicator());
  LError->SetText(keypad.ErrorIndicator());
  const auto& labels = calculator_.InputLabels();
  for (std::size_t i = 0; i < InputBoxes.size(); ++i) {
    // There are as many labels as the chosen way has inputs, so the index must be checked before a
    // label is read. With three labels the boxes from the fourth on are hidden.
    const bool shown = i < labels.size();
    if (shown) InputLabels[i]->SetText(labels[i]);
    InputLabels[i]->setVisible(shown);
    InputBoxes[i]->setVisible(shown);
  }
  const auto& captions = calculator_.WayButtonCaptions();
  for (std::size_t i = 0; i < WayButtons.size(); ++i) {
    WayButtons[i]->SetCaption(captions[i]);
    WayButtons[i]->setVisible(!captions[i].empty());
  }
  const auto& rows = calculator_.Computations().Rows();
  // The list is rebuilt from empty, otherwise each refresh would add all the rows once more.
  KXListView1->clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* item = new QTreeWidgetItem(KXListView1, {AnsiToQString(rows[i].Formula), AnsiToQString(rows[i].ValueText)});
    // The last row, the newest computation, is shown in blue.
    if (i + 1 == rows.size()) {
      item->setForeground(0, Qt::blue);
      item->setForeground(1, Qt::blue);
    }
  }
  Label2->SetText(calculator_.Computations().TotalText());
}

TCalculator::InputTexts TFCalc::InputTexts() const {
  TCalculator::InputTexts texts;
  // Hidden boxes are copied too, which does no harm because ReadInputs goes only as far as the
  // labels.
  for (std::size_t i = 0; i < InputBoxes.size(); ++i) texts[i] = InputBoxes[i]->GetText();
  return texts;
}

void TFCalc::SpecialClick() {
  if (calculator_.SetView(CalcView::Builders)) ShowView();
  // The focus goes to the keypad even when the view was already shown, so that the keyboard works
  // it at once.
  KXGroupBox4->setFocus();
}

void TFCalc::NormalClick() {
  if (calculator_.SetView(CalcView::Standard)) ShowView();
}

void TFCalc::Konec1Click() { close(); }

void TFCalc::b_teleso_on_click(int row) {
  calculator_.ChooseFigure(row);
  // The two parts are joined as they are, so the program folder must end with a separator.
  const QString picture = AnsiToQString(GetExeDir()) + AnsiToQString(calculator_.PicturePath());
  // The path is empty before the first choice, and the bare folder would then pass the test for
  // existence; hence the separate check.
  if (!calculator_.PicturePath().empty() && QFileInfo::exists(picture)) Image1->setPixmap(QPixmap(picture));
  ShowState();
}

void TFCalc::BSwitchClick(int button) {
  calculator_.ChooseWay(button);
  ShowState();
}

void TFCalc::BPridatClick() {
  const int focus = calculator_.AddComputation(InputTexts());
  ShowState();
  // The box is focused last, after the controls have been refreshed. With -1 every box was
  // readable or nothing was read, and the focus stays where it is.
  if (focus >= 0) InputBoxes[std::size_t(focus)]->Window()->setFocus();
}

void TFCalc::BSchrankaClick() {
  // The calculator receives the clipboard as a function, so it does not depend on Qt. Copying
  // changes neither the line nor the list, so no ShowState follows.
  const int focus = calculator_.CopyComputation(InputTexts(), [](const AnsiString& text) {
    QApplication::clipboard()->setText(AnsiToQString(text));
  });
  if (focus >= 0) InputBoxes[std::size_t(focus)]->Window()->setFocus();
}

void TFCalc::BPrenesClick() {
  const std::optional<long double> value = calculator_.TransferValue();
  // TransferValue may have put the total into the line, so the window is refreshed even if nothing
  // can be transferred afterwards.
  ShowState();
  // Without a target the total still appears in the line and the window stays open. A line that
  // cannot be evaluated also stops the transfer of an expression.
  if (!value || !Target) return;
  TKXDataObject* data = GetOwnerDataObject(Target);
  const char* path = Target->Reference.c_str();
  if (!data || Target->Reference.empty()) return;
  // An expression item must be handled before StoreCalcValue, which would refuse it. It receives
  // the computation itself and not only its value.
  if (data->TestData(path) == dtExpression) {
    StoreCalcExpression(*data, path, calculator_.TransferExpressionText());
  } else if (!StoreCalcValue(*data, path, *value, calculator_.Keypad().LineText())) {
    // The item has another type and nothing was stored, so the window stays open.
    return;
  }
  // The control is asked to get its data only after the item has been written; the other way round
  // it would get the old value.
  Target->GetData();
  close();
}

void TFCalc::Press(CalcKey key) {
  // The calculator acts first, then its state is shown. Taking the focus last brings the next
  // typed key to the keypad as well, whether this one came from a button or the keyboard.
  calculator_.Press(key);
  ShowState();
  KXGroupBox4->setFocus();
}

void TFCalc::KXStringEdit1Exit() {
  calculator_.Keypad().LineEdited(KXStringEdit1->GetText());
  // The keypad has taken over the edited line, so the line and its indicators are shown again from
  // its state.
  ShowState();
}

void TFCalc::keyPressEvent(QKeyEvent* event) {
  const CalcKey key = CalcKeyForKeyCode(KeyCodeOf(*event), event->modifiers() & Qt::ShiftModifier);
  if (key == CalcKey::None) {
    // Keys that the keypad does not use keep their normal handling in the form.
    TKXForm::keyPressEvent(event);
    return;
  }
  Press(key);
}

// Null until a calculator has been created, and again after it is destroyed.
TFCalc* WCalc() { return LiveCalculator(); }

void OpenCalculator(TKXWinControl* target) {
  // The result of new is not kept because the constructor registers the form itself, so
  // LiveCalculator finds it on the next line.
  if (!LiveCalculator()) new TFCalc(QApplication::activeWindow());
  QPointer<TFCalc> calculator = LiveCalculator();
  // The form is reused, so the target must be set at each opening; otherwise the result would go
  // to the control of an earlier one.
  calculator->Target = target;
  // Closing only hides the calculator: what it holds stays for the next opening.
  calculator->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  // Qt applies a change of modality only to a window that is not shown yet, so this must come
  // before show.
  calculator->setWindowModality(Qt::ApplicationModal);
  // The caller is held here until the calculator is hidden, while events are still processed. The
  // loop sleeps between events, and if the form is destroyed meanwhile the QPointer turns null and
  // ends it.
  QEventLoop loop;
  calculator->show();
  while (calculator && calculator->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}
