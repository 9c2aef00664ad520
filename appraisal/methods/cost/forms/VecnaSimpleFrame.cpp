/*
 * Edits a simplified cost table of structures, the "Ostatni stavby" list of the frame's data, in
 * one scrolling sheet. An edit in an input column is mapped to a SimpleCostEdit and the row is
 * recomputed, then the sheet is refreshed; the two result columns cannot be edited. The deed
 * column offers choices gathered from the surrounding review each time the sheet asks, depending
 * on property type and on whether the present or the future state counts. The column enum and the
 * constructor's AddColumn calls must keep the same order.
 */
#include "appraisal/methods/cost/forms/VecnaSimpleFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/methods/cost/areas/SimpleCostRows.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <QEvent>
#include <QFont>
#include <QScrollArea>

namespace {

constexpr int kSimpleSheetTop = 30;
constexpr int kSimpleSheetHeight = 300;
// The key for FindInterfaceItem; the item found supplies the building and property types that
// decide the deed choices.
constexpr int kSimpleInterfaceItem = 15;
// The subject code for which the deed column lists units instead of buildings.
constexpr std::uint16_t kSimpleUnitSubject = 2003;

// Positions in the sheet, counted from 0 in the order the constructor adds the columns: scQuantity
// is 4, scCost 8 and scValue 10. A new column needs its entry at the same place here.
enum SimpleColumn : int {
  scDeed, scName, scParcel, scDescription, scQuantity, scUnit, scUnitPrice, scCompletion, scCost, scWear, scValue
};

// Only the four numeric inputs lead to a recomputation; texts, the deed and the result columns
// give Other.
SimpleCostEdit SimpleEditOfColumn(int col) {
  switch (col) {
    case scQuantity: return SimpleCostEdit::Quantity;
    case scUnitPrice: return SimpleCostEdit::UnitPrice;
    case scCompletion: return SimpleCostEdit::Completion;
    case scWear: return SimpleCostEdit::Wear;
    default: return SimpleCostEdit::Other;
  }
}

// Returns the deed list of the future or the present state, or null when the root holds no list at
// that path.
TKXList* SimpleDeedList(TKXReview& review, bool future) {
  TKXDataObject& root = review.GetRootData();
  const char* path = future ? "Listy vlastnictvi.Listy vlastnictvi BS" : "Listy vlastnictvi.Listy vlastnictvi";
  return root.TestData(path) == dtList ? root.GetList(path) : nullptr;
}

}  // namespace

TFVecnaSimpleFrame::TFVecnaSimpleFrame(QWidget* owner) : TKXMainFrame(owner) {
  using namespace sheetcolumns;
  setObjectName("FVecnaSimpleFrame");
  panel_ = new TKXPanel(this);
  panel_->setObjectName("KXPanel17");
  panel_->SetBevelOuter(bvNone);
  auto* title = new TKXLabel(panel_);
  title->SetText("Zjednodušená věcná hodnota hlavních staveb"_cp);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setGeometry(8, 6, 500, 18);
  sheet_ = new TKXSheet(panel_);
  sheet_->setObjectName("KXSheet2");
  sheet_->Reference = "Ostatni stavby";
  AddColumn(*sheet_, "StavbaIdx", "Evidováno na LV jako"_cp, gctSelection, 170);
  AddColumn(*sheet_, "Nazev", "Název"_cp, gctEdit, 120);
  AddColumn(*sheet_, "PC", "Parcelní číslo"_cp, gctEdit, 100);
  AddColumn(*sheet_, "Popis", "Popis", gctMemo, 140);
  Decimals(AddColumn(*sheet_, "Mnozstvi", "Množství"_cp, gctEdit, 70), 2);
  AddColumn(*sheet_, "Jednotka", "Jednotka", gctEdit, 60);
  Decimals(AddColumn(*sheet_, "JC", "Jedn. cena", gctEdit, 80), 2);
  // The per cent columns are wide enough for their "100,00".
  FitNumber(*sheet_, Decimals(AddColumn(*sheet_, "Rozestavenost", "Roz.", gctEdit, 50), 2), 100)->SetMaxValue(100);
  Decimals(AddColumn(*sheet_, "RC", "Repr. cena [Kč]"_cp, gctStatic, 118), 2);
  FitNumber(*sheet_, Decimals(AddColumn(*sheet_, "Opotrebeni", "Opotř."_cp, gctEdit, 50), 2), 100)->SetMaxValue(100);
  Decimals(AddColumn(*sheet_, "VH", "Věcná hodnota [Kč]"_cp, gctStatic, 135), 2);
  // The structures scroll in a place of the sheet's height below the caption, as wide as the
  // sheet with its scroll bar: the object window gives the frame the room below its header, and
  // more structures, or taller ones, than the place holds would lie past the panel's end.
  QScrollArea* place = PlaceSheetInScrollArea(sheet_, QRect(8, kSimpleSheetTop, ScrollPlaceWidth(*sheet_), kSimpleSheetHeight));
  // Sized from the scroll place, with a margin of 8 to its right and below it: the height is 30 +
  // 300 + 8 = 338.
  panel_->setGeometry(0, 0, place->x() + place->width() + 8, kSimpleSheetTop + kSimpleSheetHeight + 8);

  sheet_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet2DataChanged(s, row, col); };
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet2EditControlEnable(row, col, enabled);
  };
  sheet_->OnSelectionSetParams = [this](TSheetSender, int row, int col, const AnsiString&, const SelItem*& params) {
    KXSheet2SelectionSetParams(row, col, params);
  };
  // The frame watches its panel so that its minimum height follows later changes of the panel's
  // size.
  panel_->installEventFilter(this);
  // The panel got its size before the filter was installed, so the first minimum height is set
  // directly.
  KXPanel17Resize();
  Loaded();
}

// Does nothing without data or for a row outside the list. The bounds are checked before the row
// is narrowed to 16 bits.
void TFVecnaSimpleFrame::KXSheet2DataChanged(TSheetModel*, int row, int col) {
  TKXDataObject* data = GetDataObject();
  TKXList* rows = data ? data->GetList("Ostatni stavby") : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  const SimpleCostEdit edit = SimpleEditOfColumn(col);
  if (edit == SimpleCostEdit::Other) return;
  // The kind of edit is passed along so that the computation knows which input has changed.
  RecomputeSimpleCostRow(*static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData()), edit);
  sheet_->Refresh();
}

// Reproduction cost and value are results of the row, so typing into them is barred; for other
// columns the sheet's own setting stands.
void TFVecnaSimpleFrame::KXSheet2EditControlEnable(int, int col, eEnableCell& enabled) {
  if (col == scCost || col == scValue) enabled = ecDisabled;
}

// Answers only for the deed column. The choices are held in deedChoices_ because params is a bare
// pointer into them and must stay valid after the return.
void TFVecnaSimpleFrame::KXSheet2SelectionSetParams(int, int col, const SelItem*& params) {
  if (col != scDeed) return;
  TKXReview* review = FindDocumentContext(this);
  TKXReviewInterfaceItem* item = review ? review->FindInterfaceItem(kSimpleInterfaceItem) : nullptr;
  if (!review || !item) {
    // Without a review or its interface item the sheet gets an empty table, which also drops the
    // choices of an earlier call.
    deedChoices_ = ChoiceTable(std::vector<ChoiceRow>{});
    params = deedChoices_.Items();
    return;
  }
  const std::uint8_t stateClass = BuildingStateClass(item->buildingType);
  TKXDataObject* data = GetDataObject();
  // Classes 1 and 2 always mean the future state. Class 3 leaves it to the record's IsFuture,
  // which counts as false without data, and any other class means the present state.
  bool future = stateClass == 1 || stateClass == 2;
  if (stateClass == 3) future = data && data->GetBool("IsFuture");
  // May be null when the review has no such list; it is handed to the choice builders as it is.
  TKXList* deeds = SimpleDeedList(*review, future);
  if (PropertySubjectCode(std::int16_t(item->propertyType)) == kSimpleUnitSubject) {
    deedChoices_ = UnitChoiceListFc(deeds, nullptr);
  } else {
    TKXDataObject& root = review->GetRootData();
    // The node is fetched only if it really is a data object; otherwise the building choices are
    // built with null.
    TKXDataObject* identification =
        root.TestData("Listy vlastnictvi") == dtDataObject ? root.GetDataObject("Listy vlastnictvi") : nullptr;
    deedChoices_ = BuildingChoiceListFc(identification, deeds, nullptr, !future);
  }
  params = deedChoices_.Items();
}

// Only observes the resize and passes the event on to the base class, so the panel still handles
// it.
bool TFVecnaSimpleFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize) KXPanel17Resize();
  return TKXMainFrame::eventFilter(watched, event);
}

// Keeps 20 more than the panel's height, so the initial 338 gives a minimum of 358.
void TFVecnaSimpleFrame::KXPanel17Resize() { setMinimumHeight(panel_->height() + 20); }

// Creates the frame as a child of the form's widget and returns it as a control handle. Only the
// form is used; the kind, the method and the last argument have no influence on the result.
TWinControl* MakeSimpleCostFrame(ValuationFrameKind, TKXMethod*, TWinControl* form, std::uint8_t) {
  return WinControlHandle(new TFVecnaSimpleFrame(WidgetOf(form)));
}
