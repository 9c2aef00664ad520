/*
 * Presents the units of a linked unit overview on three pages, one sheet for each
 * OverviewUnitKind, below a header with buttons, a building filter and a manual price. An edited
 * price, wear or completion cell recomputes its own row, while KXButton7Click recomputes from the
 * whole method record and then emits Recalculated. Access to the unit rows goes through
 * Overview(), which yields null when the record or its link is absent, and the callers then do
 * without it. A page's index, its OverviewUnitKind value and its slot in sheets_ must be the same
 * number. Column positions are fixed by constants, so BuildSheet and those constants have to
 * change together.
 */
#include "appraisal/methods/cost/forms/VecnaJednotkyFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/areas/UnitCostValuation.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

constexpr int kValuationWidth = 1240;
constexpr int kValuationHeaderHeight = 55;
constexpr int kValuationManualHeaderHeight = 70;
constexpr int kValuationPagesHeight = 420;
constexpr int kValuationEditHeight = 22;
// The first column of the value columns: "jednotková cena" of flats and of the others.
constexpr int kValuationFlatPriceColumn = 6;
// One less than for flats, because only the flats sheet has the "Kategorie" column in front of the
// price.
constexpr int kValuationOtherPriceColumn = 5;
// The same on all three sheets: four columns precede the type everywhere, and the optional
// "Kategorie" is added after it.
constexpr int kValuationTypeColumn = 4;

// Tells the row computation which input was edited. Counted from the unit price, wear is two
// columns on and completion four, with a computed column after each: flats use 6, 8 and 10, the
// other kinds 5, 7 and 9. Whatever gives Other starts no recomputation.
UnitValuationEdit ValuationEditOfColumn(OverviewUnitKind kind, int col) {
  const int first = kind == OverviewUnitKind::Flats ? kValuationFlatPriceColumn : kValuationOtherPriceColumn;
  if (col == first) return UnitValuationEdit::UnitPrice;
  if (col == first + 2) return UnitValuationEdit::Wear;
  if (col == first + 4) return UnitValuationEdit::Completion;
  return UnitValuationEdit::Other;
}

// Sets only the size; Arrange gives the labels their positions, which depend on the header's
// state.
TKXLabel* ValuationLabel(QWidget* parent, const char* name, const char* text, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->resize(width, 18);
  return label;
}

// Buttons get their final place here, since Arrange moves only the controls left of them.
TKXButton* ValuationButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 4, width, 26);
  return button;
}

}  // namespace

TFVecnaJednotkyFrame::TFVecnaJednotkyFrame(QWidget* parent) : TKXFrame(parent) {
  setObjectName("FVecnaJednotkyFrame");
  BuildHeader();
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl2");
  // The pages must be added in the order of the enum's values, as SetCompletion turns the current
  // page index straight into an OverviewUnitKind.
  BuildSheet(OverviewUnitKind::Flats, "Bytové prostory"_cp, "BytySheet", "Prehled jednotek.Byty");
  BuildSheet(OverviewUnitKind::NonResidential, "Nebytové prostory"_cp, "NebytySheet", "Prehled jednotek.Nebyty");
  BuildSheet(OverviewUnitKind::Garages, "Garáže a garážová stání"_cp, "GarazeSheet", "Prehled jednotek.Garaze");
  // A first layout for one building, which needs the header, the pages and the sheets to exist;
  // ArrangeHeader replaces it once the appraisal is known.
  Arrange(false);
  Loaded();
}

void TFVecnaJednotkyFrame::BuildHeader() {
  header_ = new TKXPanel(this);
  header_->setObjectName("KXPanel9");
  header_->SetBevelOuter(bvNone);
  recompute_ = ValuationButton(header_, "KXButton7", "Přepočítat"_cp, 430, 130);
  recompute_->OnClick = [this](TKXWinControl*) { KXButton7Click(); };
  noCompletion_ = ValuationButton(header_, "KXButton5", "Nastavit rozestavěnost na 0 %"_cp, 570, 250);
  noCompletion_->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  fullCompletion_ = ValuationButton(header_, "KXButton6", "Nastavit rozestavěnost na 100 %"_cp, 828, 250);
  fullCompletion_->OnClick = [this](TKXWinControl*) { KXButton6Click(); };
  buildingLabel_ = ValuationLabel(header_, "KXLabel1", "Objekt:", 60);
  building_ = new TKXStringEdit(header_);
  building_->setObjectName("KXStringEdit1");
  building_->Reference = "Objekt";
  building_->resize(220, kValuationEditHeight);
  // The filter stays hidden until Arrange is called for several buildings.
  buildingLabel_->hide();
  building_->hide();
  manualPrice_ = new TKXCheckBox(header_);
  manualPrice_->setObjectName("KXCheckBox1");
  manualPrice_->Reference = "Manualni cena jednotky";
  manualPrice_->SetText("Stanovit jedn. cenu manuálně"_cp);
  manualPrice_->TextAlignment = taRight;
  manualPrice_->resize(300, kValuationEditHeight);
  manualPrice_->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoaded) { KXCheckBox1ChangeData(fromLoaded); };
  manualPriceLabel_ = ValuationLabel(header_, "KXLabel2", "Jedn. cena:", 80);
  manualPriceEdit_ = new TKXDoubleEdit(header_);
  manualPriceEdit_->setObjectName("KXDoubleEdit1");
  manualPriceEdit_->Reference = "MCJC";
  manualPriceEdit_->DecimalPlaces = 2;
  manualPriceEdit_->allowedNaN = true;
  manualPriceEdit_->resize(140, kValuationEditHeight);
  // Shown by Arrange when the record asks for a manual price.
  manualPriceLabel_->hide();
  manualPriceEdit_->hide();
}

// Builds one page with its sheet, bound to the given list path. The order of the AddColumn calls
// is what the column constants, ValuationEditOfColumn and the repainting in UnitSheetDataChanged
// count on, so a column inserted before the last one shifts them all.
void TFVecnaJednotkyFrame::BuildSheet(OverviewUnitKind kind, const char* page, const char* name, const char* list) {
  using namespace sheetcolumns;
  QWidget* tab = pages_->AddPage(page);
  auto* sheet = new TKXSheet(tab);
  sheet->setObjectName(name);
  sheet->Reference = list;
  sheet->SetShowExtraLine(false);
  const bool flats = kind == OverviewUnitKind::Flats;
  const bool garages = kind == OverviewUnitKind::Garages;
  AddColumn(*sheet, "Objekt", "objekt", gctStatic, 70);
  AddColumn(*sheet, "Cislo", flats ? "číslo bytu"_cp : "číslo jednotky"_cp, gctStatic, 100);
  AddColumn(*sheet, "Podlazi", "podlaží"_cp, gctStatic, 60);
  // Garages show their plain area, the other kinds the adjusted one, so the bound item differs
  // under the same caption.
  Decimals(AddColumn(*sheet, garages ? "Plocha" : "Upravena plocha", "plocha", gctStatic, 80), 2);
  ReadOnly(AddColumn(*sheet, "Typ prostoru", "typ prostoru", gctSelection, 120));
  if (flats) AddColumn(*sheet, "Kategorie", "kategorie", gctStatic, 70);
  Decimals(AddColumn(*sheet, "JRC", "jednotková cena"_cp, gctEdit, 120), 2);
  Decimals(AddColumn(*sheet, "RC", "reprodukční cena"_cp, gctStatic, 130), 2);
  TGridColumn* wear = Decimals(AddColumn(*sheet, "Opotrebeni", "opotřebení"_cp, gctEdit, 90), 2);
  if (flats) wear->SetMaxValue(100);
  Decimals(AddColumn(*sheet, "VHB", "věcná hodnota BS"_cp, gctStatic, 130), 2);
  Decimals(AddColumn(*sheet, "Rozestavenost", "rozestavěnost"_cp, gctEdit, 100), 2);
  // Outside flats this value can be typed over. Such an edit maps to Other, so
  // UnitSheetDataChanged leaves the row as the user entered it.
  Decimals(AddColumn(*sheet, "VHS", "věcná hodnota SS"_cp, flats ? gctStatic : gctEdit, 130), 2);
  // The pages keep their height: more units than it holds scroll in the sheet's own place, wide
  // enough for the sheet with its scroll bar.
  PlaceSheetInScrollArea(sheet, QRect(4, 4, ScrollPlaceWidth(*sheet, kValuationWidth - 16), kValuationPagesHeight - 36));
  // The kind is captured by value because one handler serves all three sheets and has to know
  // whose rows were edited.
  sheet->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    UnitSheetDataChanged(kind, row, col);
  };
  sheet->OnSelectionSetParams = [this, kind](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    UnitSheetSelectionSetParams(kind, col, params);
  };
  sheets_[int(kind)] = sheet;
}

// The link is tested before it is followed, so a record without an overview gives null instead of
// a failed read. Callers must check the result.
TKXDataObject* TFVecnaJednotkyFrame::Overview() const {
  TKXDataObject* method = GetDataObject();
  if (!method || method->TestData("Prehled jednotek") == dtNone) return nullptr;
  return method->GetDataObject("Prehled jednotek");
}

// Chooses among four header layouts. For one building the check box stands at 18, or at 0 with the
// manual price below it at 24. For several buildings the filter takes the top row and the box
// moves to 24; with a manual price as well, the box is at 22, the price at 44 and the header grows
// from 55 to 70, since 44 + 22 would not fit into 55.
void TFVecnaJednotkyFrame::Arrange(bool severalBuildings) {
  // Kept for KXButton7Click, which passes it on together with the building filter.
  severalBuildings_ = severalBuildings;
  TKXDataObject* method = GetDataObject();
  // Read from the record, not from the check box, so without a record the price edit stays hidden.
  const bool manual = method && method->GetBool("Manualni cena jednotky");
  int height = kValuationHeaderHeight;
  int boxTop = 18;
  int priceTop = 24;
  if (severalBuildings) {
    buildingLabel_->move(8, 3);
    building_->move(70, 0);
    buildingLabel_->show();
    building_->show();
    boxTop = 24;
    if (manual) {
      height = kValuationManualHeaderHeight;
      boxTop = 22;
      priceTop = 44;
    }
  } else if (manual) {
    boxTop = 0;
  }
  manualPrice_->move(8, boxTop);
  manualPriceLabel_->move(8, priceTop + 3);
  manualPriceEdit_->move(90, priceTop);
  manualPriceLabel_->setVisible(manual);
  manualPriceEdit_->setVisible(manual);
  header_->setGeometry(0, 0, kValuationWidth, height);
  // The pages start where the header ends, so the frame is 475 high, or 490 with the taller
  // header.
  pages_->setGeometry(0, height, kValuationWidth, kValuationPagesHeight);
  resize(kValuationWidth, height + kValuationPagesHeight);
}

// Takes the flag from the overview in the appraisal's root data, not from the method's link.
// Without an appraisal or an overview object the header is laid out for one building.
void TFVecnaJednotkyFrame::ArrangeHeader(TKXReview* appraisal) {
  bool several = false;
  if (appraisal && appraisal->GetRootData().TestData("Prehled jednotek") == dtDataObject)
    several = appraisal->GetRootData().GetBool("Prehled jednotek.Ve vice objektech");
  Arrange(several);
}

void TFVecnaJednotkyFrame::KXCheckBox1ChangeData(bool fromLoaded) {
  // A change that comes from loading is ignored; only later changes rearrange the header, because
  // the manual price row appears or disappears with them.
  if (fromLoaded) return;
  TKXDataObject* overview = Overview();
  Arrange(overview && overview->GetBool("Ve vice objektech"));
}

// Recomputes through the method record and does nothing, not even emit, when there is none.
void TFVecnaJednotkyFrame::KXButton7Click() {
  TKXDataObject* method = GetDataObject();
  if (!method) return;
  // The filter is what the edit shows, stored or not.
  RecomputeUnitValuation(*method, {severalBuildings_, AnsiString(building_->GetText().c_str())});
  // All the sheets are refreshed, not just the visible one, and the signal comes last so that
  // listeners find the rows already recomputed.
  for (TKXSheet* sheet : sheets_) sheet->Refresh();
  emit Recalculated();
}

// Affects only the units of the visible page: with page 1 current, the NonResidential list is
// changed and sheets_[1] refreshed. Recalculated is not emitted.
void TFVecnaJednotkyFrame::SetCompletion(double completion) {
  TKXDataObject* overview = Overview();
  const int page = pages_->currentIndex();
  // The index is -1 when no page is current, and must be 0 to 2 before it is used as a kind and as
  // an array index.
  if (!overview || page < 0 || page > 2) return;
  const auto kind = OverviewUnitKind(page);
  SetUnitsCompletion(overview->GetList(OverviewUnitListName(kind)), completion);
  sheets_[page]->Refresh();
}

void TFVecnaJednotkyFrame::KXButton5Click() { SetCompletion(0); }
void TFVecnaJednotkyFrame::KXButton6Click() { SetCompletion(100); }

// Recomputes the single row whose input cell was edited, then repaints what depends on it.
void TFVecnaJednotkyFrame::UnitSheetDataChanged(OverviewUnitKind kind, int row, int col) {
  TKXDataObject* overview = Overview();
  TKXList* rows = overview ? overview->GetList(OverviewUnitListName(kind)) : nullptr;
  // The bounds are checked on the int, before the row is narrowed to 16 bits for GetItem.
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  const UnitValuationEdit edit = ValuationEditOfColumn(kind, col);
  if (edit == UnitValuationEdit::Other) return;
  RecomputeUnitValuationRow(*static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData()),
                            kind == OverviewUnitKind::Garages, edit);
  const int first = kind == OverviewUnitKind::Flats ? kValuationFlatPriceColumn : kValuationOtherPriceColumn;
  // Covers the five columns after the price: 7 to 11 for flats, 6 to 10 for the others.
  for (int computed = first + 1; computed <= first + 5; ++computed) sheets_[int(kind)]->ClearAndRepaintCell(computed, row);
}

// Supplies the choices of the type column and leaves params untouched for other columns. They are
// rebuilt at each call, so changes in the overview's type list show up. The items live in a member
// because the sheet receives a bare pointer that must outlast this call; the next call from any of
// the sheets replaces them.
void TFVecnaJednotkyFrame::UnitSheetSelectionSetParams(OverviewUnitKind kind, int col, const SelItem*& params) {
  TKXDataObject* overview = Overview();
  if (col != kValuationTypeColumn || !overview) return;
  typeChoices_.RebuildTypes(overview->GetList(OverviewTypeListName(kind)));
  params = typeChoices_.Items();
}
