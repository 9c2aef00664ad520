/*
 * Shows two parcel sheets side by side, both bound to lists of the same data object, and shifts
 * parcels from one list to the other. Rows cannot be typed in, added or deleted here: a click on a
 * row's arrow button or on one of the two middle buttons calls a move function on the data object,
 * and ReadBoth then rereads both sheets from it. The sheets therefore hold no state of their own
 * that has to be kept in step. The layout has to exist before the handlers are bound, because
 * binding looks the buttons up by name and relies on the column order.
 */
#include "appraisal/methods/land/forms/SubItemsList.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/land/ValuedParcelChoice.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFont>

namespace {

constexpr int kManagerMargin = 10;
constexpr int kManagerSheetWidth = 400;
constexpr int kManagerSheetHeight = 360;
// Index 0 is where the right sheet has its "<<<" button. In the left sheet the same index holds
// the parcel's name, and the button sits at index 3.
constexpr int kManagerNameColumn = 0;

// Only the bold case touches the font: it is copied from the label, changed and set back, so the
// label keeps its family and size.
TKXLabel* ManagerLabel(QWidget* parent, const char* text, int left, int top, int width, bool bold) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, top, width, 18);
  return label;
}

// The parcel columns both sheets share: name, number and area.
void ManagerParcelColumns(TKXSheet& sheet) {
  using namespace sheetcolumns;
  ReadOnly(AddColumn(sheet, "Nazev", "Název"_cp, gctEdit, 170));
  ReadOnly(AddColumn(sheet, "Parcelni cislo.PC", "PČ"_cp, gctEdit, 100));
  // Decimals hands the column back, which lets ReadOnly wrap it; the area is shown without decimal
  // places.
  ReadOnly(Decimals(AddColumn(sheet, "Rozloha", "Výměra"_cp, gctEdit, 70), 0));
}

// The reference names the list in the form's data object that the sheet shows. Both sheets get the
// same top and size, so only the left edge differs between them.
TKXSheet* ManagerSheet(QWidget* parent, const char* name, const char* reference, int left) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(left, 56, kManagerSheetWidth, kManagerSheetHeight);
  sheet->SetShowExtraLine(false);
  // Both line handlers refuse, and the extra line is switched off above, so the user can change
  // the lists here through the move buttons alone.
  sheet->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  sheet->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  return sheet;
}

// The column has an empty reference, so it is tied to no item of the parcel; the arrow comes from
// StaticText and is the same in every row.
TGridColumn* ManagerMoveColumn(TKXSheet& sheet, const char* text) {
  TGridColumn* column = sheetcolumns::AddColumn(sheet, "", "", gctButton, 40);
  column->StaticText = text;
  return column;
}

// A deed may hold more parcels than the sheet's height shows: the sheet scrolls in a place of its
// own above the legend, as wide as the sheet with its scroll bar.
void PlaceManagerSheet(TKXSheet& sheet) {
  PlaceSheetInScrollArea(&sheet, QRect(sheet.x(), sheet.y(), ScrollPlaceWidth(sheet, kManagerSheetWidth), kManagerSheetHeight));
}

}  // namespace

// BuildLayout must run before BindHandlers, which dereferences the sheets and the buttons found by
// name. Loaded comes last, when the sheets have their columns, references and handlers.
TFSubItemsList::TFSubItemsList(QWidget* owner) : TKXForm(owner) {
  setObjectName("FSubItemsList");
  setWindowTitle(QString::fromUtf8("Manažer objektů"));
  BuildLayout();
  BindHandlers();
  Loaded();
}

TFSubItemsList::~TFSubItemsList() = default;

// Searches the child widgets by object name and gives null for an unknown one. BindHandlers uses
// the result without a test, so the names there and in BuildLayout must stay the same.
TKXButton* TFSubItemsList::Button(const char* name) const { return findChild<TKXButton*>(name); }

void TFSubItemsList::BuildLayout() {
  // The gap of 80 between the sheets holds the middle buttons: the left sheet spans 10 to 410, the
  // buttons 420 to 480 and the right sheet starts at 490.
  const int right = kManagerMargin + kManagerSheetWidth + 80;
  ManagerLabel(this, "Pomocný seznam pozemků"_cp, kManagerMargin, 10, kManagerSheetWidth, true);
  ManagerLabel(this, "Seznam pozemků v posudku"_cp, right, 10, kManagerSheetWidth, true);
  ManagerLabel(this, "Pozemky", right, 32, kManagerSheetWidth, false);
  auxiliary_ = ManagerSheet(this, "KXSheet2", "Pozemky tmp", kManagerMargin);
  ManagerParcelColumns(*auxiliary_);
  // The button column is added after the three parcel columns and so gets index 3. In the right
  // sheet it is added first and gets index 0, which puts both arrows on the inner sides.
  // BindHandlers depends on these two positions.
  ManagerMoveColumn(*auxiliary_, ">>>");
  parcels_ = ManagerSheet(this, "KXSheet5", "Pozemky", right);
  ManagerMoveColumn(*parcels_, "<<<");
  ManagerParcelColumns(*parcels_);
  // The placing takes over the position the sheet already has, so it must follow the setGeometry
  // call in ManagerSheet.
  for (TKXSheet* sheet : {auxiliary_, parcels_}) PlaceManagerSheet(*sheet);

  constexpr int middle = kManagerMargin + kManagerSheetWidth + 10;
  auto addButton = [this](const char* name, const char* caption, int top) {
    auto* button = new TKXButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(middle, top, 60, 26);
  };
  // ">>>" empties the auxiliary list into the method's list, and "<<<" does the reverse. Both act
  // on whole lists, whatever row is current.
  addButton("ButtonPozDel", ">>>", 180);
  addButton("ButtonPozAdd", "<<<", 220);

  auto* legend = new TKXMemo(this);
  legend->setObjectName("KXMemo1");
  legend->SetAutoWrap(true);
  legend->SetText("Legenda:\n"
                  "Na tomto formuláři je možné přesouvat jednotlivé objekty (stavby, pozemky či porosty) ze seznamu "
                  "objektů v posudku či odhadu (hlavní seznam oceňovaných objektů) do seznamu staveb oceněné "
                  "nákladovým způsobem pro výpočet výnosové hodnoty. Samozřejmě je možné přesouvat objekty ze "
                  "seznamu pro nákladového ocenění do hlavního seznamu staveb v posudku či odhadu."_cp);
  // The window is 490 + 400 + 10 = 900 wide, and the legend 880, which leaves a margin of 10 on
  // both sides.
  const int width = right + kManagerSheetWidth + kManagerMargin;
  legend->setGeometry(kManagerMargin, 56 + kManagerSheetHeight + 10, width - 2 * kManagerMargin, 70);
  resize(width, 56 + kManagerSheetHeight + 90);
}

void TFSubItemsList::BindHandlers() {
  // Only the move buttons act; the parcel columns show what moves.
  const auto onlyButtons = [](int buttonColumn) {
    return [buttonColumn](TSheetSender, int, int col, const AnsiString&, eEnableCell& enabled) {
      enabled = col == buttonColumn ? ecEnabled : ecReadOnly;
    };
  };
  // The index must match the place of the button column in BuildLayout; a column added before it
  // would make the arrows read-only and open a parcel column to editing.
  auxiliary_->OnEditControlEnable = onlyButtons(3);
  parcels_->OnEditControlEnable = onlyButtons(kManagerNameColumn);
  auxiliary_->OnButtonClick = [this](TSheetModel*, int row, int, const AnsiString&) { KXSheet2ButtonClick(row); };
  parcels_->OnButtonClick = [this](TSheetModel*, int row, int, const AnsiString&) { KXSheet5ButtonClick(row); };
  Button("ButtonPozDel")->OnClick = [this](TKXWinControl*) { ButtonPozDelClick(); };
  Button("ButtonPozAdd")->OnClick = [this](TKXWinControl*) { ButtonPozAddClick(); };
}

// Both sheets are reread because a move takes a line from one list and adds it to the other. The
// clicked sheet gets the focus back if it is visible; null, passed by the buttons that move
// everything, leaves the focus where it is.
void TFSubItemsList::ReadBoth(TKXSheet* clicked) {
  for (TKXSheet* sheet : {auxiliary_, parcels_}) {
    sheet->GetData();
    sheet->Refresh();
  }
  if (clicked && clicked->isVisible()) clicked->setFocus();
}

void TFSubItemsList::KXSheet2ButtonClick(int row) {
  // The row is tested for being negative before the cast, since -1 would turn into 65535 as an
  // unsigned 16-bit number. If the move reports false, the sheets are left as they are.
  if (!GetDataObject() || row < 0 || !MoveParcelToMethod(*GetDataObject(), std::uint16_t(row))) return;
  ReadBoth(auxiliary_);
}

void TFSubItemsList::KXSheet5ButtonClick(int row) {
  if (!GetDataObject() || row < 0 || !MoveParcelToAuxiliary(*GetDataObject(), std::uint16_t(row))) return;
  ReadBoth(parcels_);
}

// No result is evaluated here, so both sheets are reread even if there was nothing to move.
void TFSubItemsList::ButtonPozDelClick() {
  if (!GetDataObject()) return;
  MoveAllParcelsToMethod(*GetDataObject());
  ReadBoth(nullptr);
}

void TFSubItemsList::ButtonPozAddClick() {
  if (!GetDataObject()) return;
  MoveAllParcelsToAuxiliary(*GetDataObject());
  ReadBoth(nullptr);
}
