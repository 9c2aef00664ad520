/*
 * Builds a frame with one sheet over the bound overview record and keeps the two in step. The
 * number stored under "Typ seznamu jednotek" steers it: the list is hidden, shows "Jednotky KN"
 * without adding or deleting rows, or opens "Jednotky" for free editing. KXSelection1ChangeData
 * turns that number into the sheet's layout, while the insert, delete and detail handlers read it
 * back through Mode(). The copy, import and take-over buttons change the records directly and then
 * recreate the sheet. The detail opener and the CSV import are function pointers shared by all
 * frames of the program.
 */
#include "appraisal/methods/cost/forms/PrehledJednotekBD.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "appraisal/methods/cost/forms/VecnaForm.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>

#include <memory>

namespace {

constexpr int kUnitListWidth = 1110;
constexpr int kUnitListTop = 40;
constexpr int kUnitListSheetHeight = 360;
// The indexes count the AddColumn calls in the constructor from 0, the "/" separator included, so
// a column added before the buttons moves both numbers.
constexpr int kUnitListDetailColumn = 9;
constexpr int kUnitListDeleteColumn = 10;
// These numbers are stored in the record and repeated in the selection items below, so both places
// must change together.
constexpr std::uint32_t kUnitListNone = 0;
constexpr std::uint32_t kUnitListIdentification = 1;
constexpr std::uint32_t kUnitListManual = 2;

// The arrays are static because only a pointer to the first item is returned, and kSelItemEndRow
// marks the end in place of a length. The manual item keeps number 2 in the shorter list, so a
// stored mode means the same in both.
const SelItem* UnitListModes(bool withIdentification) {
  static const SelItem all[] = {PlainSelItem(0, "nepoužívat"_cp),
                                PlainSelItem(1, "navázat na identifikaci nemovitosti"_cp),
                                PlainSelItem(2, "zadávat jednotky manuálně"_cp), kSelItemEndRow};
  static const SelItem manual[] = {PlainSelItem(0, "nepoužívat"_cp), PlainSelItem(2, "zadávat jednotky manuálně"_cp),
                                   kSelItemEndRow};
  return withIdentification ? all : manual;
}

void OpenUnitDetail(QWidget* owner, TKXDataObject* unit, std::int32_t listMode) {
  SetNextFormData(unit, nullptr);
  auto form = std::make_unique<TFVecnaForm>(owner);
  // The detail form counts its modes one lower than the record: 1 becomes 0 and 2 becomes 1. With
  // another number the form keeps its own setting.
  if (listMode == 1) form->SetListMode(0);
  if (listMode == 2) form->SetListMode(1);
  RunFormModal(*form);
}

// Returning a reference to the static lets SetDetailOpener replace the pointer in place. It starts
// with a real function, so the click handler can call it without a null test.
TFPrehledJednotekBD::DetailOpener& UnitDetailOpener() {
  static TFPrehledJednotekBD::DetailOpener opener = OpenUnitDetail;
  return opener;
}

// This one starts as null, which is why KXButton2Click tests it before the call.
TFPrehledJednotekBD::CsvImport& UnitListCsvImport() {
  static TFPrehledJednotekBD::CsvImport import = nullptr;
  return import;
}

TKXButton* UnitListButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 7, width, 26);
  return button;
}

}  // namespace

TFPrehledJednotekBD::DetailOpener TFPrehledJednotekBD::SetDetailOpener(DetailOpener opener) {
  const DetailOpener previous = UnitDetailOpener();
  // Null puts the program's own opener back, so the stored pointer is never null. The replaced one
  // is returned so that the caller can restore it.
  UnitDetailOpener() = opener ? opener : OpenUnitDetail;
  return previous;
}

void TFPrehledJednotekBD::InstallCsvImport(CsvImport import) { UnitListCsvImport() = import; }

TFPrehledJednotekBD::TFPrehledJednotekBD(QWidget* owner) : TKXFrame(owner) {
  using namespace sheetcolumns;
  setObjectName("FPrehledJednotekBD");
  topPanel_ = new TKXPanel(this);
  topPanel_->setObjectName("KXPanel1");
  topPanel_->SetBevelOuter(bvNone);
  topPanel_->setGeometry(0, 0, kUnitListWidth, kUnitListTop);
  csvButton_ = UnitListButton(topPanel_, "KXButton2", "Načíst tabulku ze souboru CSV"_cp, 8, 230);
  csvButton_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  auto* caption = new TKXLabel(topPanel_);
  caption->SetText("Seznam jednotek:");
  caption->setGeometry(250, 11, 110, 18);
  listMode_ = new TKXSelection(topPanel_);
  listMode_->setObjectName("KXSelection1");
  listMode_->Reference = "Typ seznamu jednotek";
  // The stored width has to match Mode(), which reads the same field with GetDword.
  listMode_->IntType = TKXSelection::itDWord;
  listMode_->setGeometry(360, 9, 260, 22);
  listMode_->OnSetParams = [this](TKXSelection*) { KXSelection1SetParams(); };
  listMode_->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection1ChangeData(value); };
  // SetState can be called only after construction, so the frame can't know its state yet: the
  // button starts hidden and without a caption.
  copyButton_ = UnitListButton(topPanel_, "KXButton1", "", 634, 230);
  copyButton_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  copyButton_->hide();
  identificationButton_ = UnitListButton(topPanel_, "KXButton3", "Získat data z identifikace"_cp, 872, 230);
  identificationButton_->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  identificationButton_->hide();

  listPanel_ = new TKXPanel(this);
  listPanel_->setObjectName("KXPanel2");
  listPanel_->SetBevelOuter(bvNone);
  listPanel_->setGeometry(0, kUnitListTop, kUnitListWidth, kUnitListSheetHeight + 30);
  auto* title = new TKXLabel(listPanel_);
  title->SetText("Seznam jednotek");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setGeometry(8, 4, 300, 18);
  sheet_ = new TKXSheet(listPanel_);
  sheet_->setObjectName("KXSheet1");
  // This is only the starting list; KXSelection1ChangeData switches to "Jednotky KN" for mode 1.
  sheet_->Reference = "Jednotky";
  AddColumn(*sheet_, "Cislo vchodu", "Číslo jednotky"_cp, gctEdit, 110);
  AddColumn(*sheet_, "", "", gctStatic, 14)->StaticText = "/";
  AddColumn(*sheet_, "Cislo jednotky", "", gctEdit, 60);
  AddColumn(*sheet_, "Podlazi txt", "Podlaží"_cp, gctStatic, 90);
  AddColumn(*sheet_, "Dispozice txt", "Dispozice", gctStatic, 90);
  Decimals(AddColumn(*sheet_, "Podlahova plocha", "Podlahová plocha"_cp, gctStatic, 120), 2);
  Decimals(AddColumn(*sheet_, "Zapocitatelna plocha", "Započitatelná plocha"_cp, gctStatic, 150), 2);
  Decimals(AddColumn(*sheet_, "Jednotkova cena", "Jedn. cena", gctStatic, 110), 0);
  Decimals(AddColumn(*sheet_, "Cena celkem", "Cena", gctStatic, 130), 0);
  AddColumn(*sheet_, "", "", gctButton, 70)->StaticText = "Detail";
  AddColumn(*sheet_, "", "", gctButton, 30)->StaticText = "X";
  sheet_->setGeometry(8, 26, 1004, kUnitListSheetHeight);
  sheet_->OnButtonClick = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet1ButtonClick(row, col); };
  sheet_->OnCanInsertLine = [this](TSheetModel*, int, bool& can) { KXSheet1CanInsertLine(can); };
  sheet_->OnCanDeleteLine = [this](TSheetModel*, int, bool& can) { KXSheet1CanDeleteLine(can); };
  listPanel_->hide();
  resize(kUnitListWidth, kUnitListTop + kUnitListSheetHeight + 30);
  // The list's panel grows with the units, and the frame with it: its page scrolls it.
  FollowSheetHeight(listPanel_, sheet_, [this] { resize(width(), listPanel_->y() + listPanel_->height()); });
  Loaded();
}

// Finds an overview from the root of the open document, not from the bound record, because the
// copy needs both states. The type is tested first, so a missing document or a path that holds no
// object gives null.
TKXDataObject* TFPrehledJednotekBD::Appraisal(const char* overview) const {
  TKXReview* review = FindDocumentContext(const_cast<TFPrehledJednotekBD*>(this));
  if (!review) return nullptr;
  TKXDataObject& root = review->GetRootData();
  return root.TestData(overview) == dtDataObject ? root.GetDataObject(overview) : nullptr;
}

// Without a bound record the mode counts as unused, so lines can be neither inserted nor deleted.
std::uint32_t TFPrehledJednotekBD::Mode() const {
  return GetDataObject() ? GetDataObject()->GetDword("Typ seznamu jednotek") : kUnitListNone;
}

void TFPrehledJednotekBD::KXSelection1SetParams() {
  TKXReview* review = FindDocumentContext(this);
  // Without a document the type is 0 and both kinds of list are offered. Types 73 and 74 lose the
  // link to the identification.
  const std::uint16_t type = review ? review->GetRootData().GetWord("Titulni strana.Typ nemovitosti") : 0;
  listMode_->SetParams(UnitListModes(type != 73 && type != 74));
}

void TFPrehledJednotekBD::KXSelection1ChangeData(std::int32_t value) {
  listPanel_->setVisible(value != 0);
  const bool manual = std::uint32_t(value) == kUnitListManual;
  // Value 0 stops here: the panel is already hidden, and the sheet keeps its last layout until 1
  // or 2 sets it again.
  if (std::uint32_t(value) != kUnitListIdentification && !manual) return;
  identificationButton_->setVisible(manual);
  sheet_->Columns[kUnitListDeleteColumn]->SetVisible(manual);
  sheet_->SetShowExtraLine(manual);
  sheet_->Reference = manual ? "Jednotky" : "Jednotky KN";
  // The reference may now name the other list, so the sheet has to be rebuilt and not just
  // repainted.
  sheet_->RecreateSheet();
  sheet_->update();
}

void TFPrehledJednotekBD::KXSheet1ButtonClick(int row, int col) {
  if (col == kUnitListDetailColumn) {
    TKXDataObject* unit = sheet_->GetRowDataObject(row);
    if (!unit) return;
    UnitDetailOpener()(window(), unit, std::int32_t(Mode()));
    // The opener returns after the modal detail closes, and by then the values shown in this row
    // may have changed.
    sheet_->RepaintLine(row);
  } else if (col == kUnitListDeleteColumn) {
    sheet_->DeleteLine(row);
    sheet_->update();
  }
}

void TFPrehledJednotekBD::KXSheet1CanInsertLine(bool& can) { can = Mode() == kUnitListManual; }

void TFPrehledJednotekBD::KXSheet1CanDeleteLine(bool& can) {
  // The mode is tested first, so the question appears only where deleting is possible at all.
  can = Mode() == kUnitListManual &&
        ShowMessageBox("Opravdu chcete danou jednotku smazat?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TFPrehledJednotekBD::KXButton1Click() {
  TKXDataObject* current = Appraisal("Prehled jednotek");
  TKXDataObject* future = Appraisal("Prehled jednotek BS");
  // Both overviews must exist before either is overwritten.
  if (!current || !future) return;
  // Each state's button takes the other state, as its caption says.
  if (state_ == 1)
    future->Assign(current);
  else
    current->Assign(future);
  // The copy replaces the stored mode along with the units, so the selection and the layout must
  // follow. If this state had 2 and the other 1, the sheet ends on "Jednotky KN" without its X
  // column.
  listMode_->GetData();
  KXSelection1ChangeData(std::int32_t(Mode()));
  sheet_->RecreateSheet();
  update();
}

void TFPrehledJednotekBD::KXButton2Click() {
  CsvImport import = UnitListCsvImport();
  if (!import || !GetDataObject()) return;
  import(window(), GetDataObject());
  sheet_->RecreateSheet();
}

void TFPrehledJednotekBD::KXButton3Click() {
  // The list the frame shows, in the state the frame shows.
  TKXDataObject* overview = GetDataObject();
  if (!overview) return;
  // Assign replaces the whole manual list, including units typed in earlier; the "Jednotky KN"
  // list is only read.
  overview->GetList("Jednotky")->Assign(overview->GetList("Jednotky KN"));
  sheet_->RecreateSheet();
  update();
}
