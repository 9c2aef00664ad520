/*
 * Runs the unit yield frame on top of the controls that BuildLayout creates. An edit in a kind's
 * sheets goes to a handler that first adjusts the records the edit touches, then calls Recalc,
 * which values that kind's units, has the method computed and shows the new figures. The kinds
 * share this path and differ only in their Vynos2Kind row and KindPage. The layout has to exist
 * before the handlers are bound, because binding goes straight through the page's sheet and button
 * pointers.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame2.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/VynosTrhFrame2Kinds.h"
#include "appraisal/methods/comparison/units/UnitOverviewLists.h"
#include "appraisal/methods/comparison/units/UnitYieldValuation.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Format.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

namespace {

// Climbs from the widget itself through its parents and takes the method of the nearest valued
// object window. The result is null when the chain holds no such window, so the caller needs a
// fallback.
TKXMethod* Vynos2HostMethod(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* window = dynamic_cast<TKXValuedObjectWindow*>(w)) return window->GetMethod();
  return nullptr;
}

}  // namespace

TFVynosTrhFrame2::TFVynosTrhFrame2(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("FVynosTrhFrame2");
  BuildLayout();
  for (UnitKind kind : {ukFlats, ukNonResidential, ukGarages}) BindHandlers(kind);
  if (method_) {
    TKXObject* object = method_->GetObject();
    // A method without an object still gives the frame its own record; only the extra data is then
    // null. Without a method no data is taken at all, and the handlers return or pass null rows
    // on.
    TakeData(&method_->GetData(), object ? &object->GetData() : nullptr);
  }
  Loaded();
  // With its data taken before, the frame's loading leaves its controls to the frame.
  if (method_) {
    LoadOwnedControls(this);
    RefreshControls();
  }
}

TFVynosTrhFrame2::~TFVynosTrhFrame2() = default;

// Treats the sheet's row number as the position in the kind's unit list. A negative row, a row
// past the end or a frame without data gives null, which callers have to check.
TKXDataObject* TFVynosTrhFrame2::UnitRow(UnitKind kind, int row) const {
  if (!Data() || row < 0) return nullptr;
  const std::vector<TKXDataObject*> rows = UnitListRecords(*Data(), Vynos2KindOf(kind).units);
  return row < int(rows.size()) ? rows[std::size_t(row)] : nullptr;
}

void TFVynosTrhFrame2::BindHandlers(UnitKind kind) {
  KindPage& page = kindPages_[kind];
  page.units->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    UnitSheetDataChanged(kind, row, col);
  };
  page.units->OnSelectionSetParams = [this, kind](TSheetSender, int, int, const AnsiString&, const SelItem*& params) {
    UnitSheetSelectionSetParams(kind, params);
  };
  page.types->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    TypeSheetDataChanged(kind, row, col);
  };
  // Units and types come from the unit overview; only the size bands take new rows here.
  for (TKXSheet* sheet : {page.units, page.types})
    sheet->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  // Garages have no size sheet, so the pointer is tested. Inserting or deleting a band values the
  // kind again just as editing one does.
  if (page.sizes) {
    page.sizes->OnDataChanged = [this, kind](TSheetModel*, int, int, const AnsiString&) { Recalc(kind); };
    page.sizes->OnLineInserted = [this, kind](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { Recalc(kind); };
    page.sizes->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject*) { Recalc(kind); };
  }
  page.valueAll->OnClick = [this, kind](TKXWinControl*) { ValueAllButtonClick(kind); };
  page.recalc->OnClick = [this, kind](TKXWinControl*) { RecalcButtonClick(kind); };
}

// The mode is only stored. Whether the lifetime panel shows depends on the settings of the
// appraisal's methodology group, and its recommended range on the property type. Without a
// document neither can be read, so the panel stays hidden.
void TFVynosTrhFrame2::ApplyFormMode(std::uint8_t mode) {
  formMode_ = mode;
  TKXReview* document = method_ ? method_->GetDocument() : nullptr;
  if (!document) {
    lifetimePanel_->hide();
    return;
  }
  const AppraisalCodes codes = ReadAppraisalCodes(document->GetRootData());
  if (!YieldMethodSettings(codes.methodologyGroup)->economicLifetime) {
    lifetimePanel_->hide();
    return;
  }
  const EconomicLifetime* lifetime = EconomicLifetimeRow(std::uint16_t(codes.propertyType));
  lifetimeLabel_->SetText(Format("Celková doporučená ekonomická životnost stavby: %d - %d let"_cp, int(lifetime->a),
                                 int(lifetime->b)));
  // A property type without a recommended range keeps the edit's own bound.
  if (!is_NaN(lifetime->b)) lifetimeEdit_->MaxValue = lifetime->b;
  lifetimePanel_->show();
}

// --- computations

void TFVynosTrhFrame2::RecalcFlats() { Recalc(ukFlats); }

void TFVynosTrhFrame2::RecalcNonResidential() { Recalc(ukNonResidential); }

void TFVynosTrhFrame2::RecalcGarages() { Recalc(ukGarages); }

// The order matters: the units are valued first, the method is computed over the result, and only
// then do the unit sheet and the three totals read the record again. Refreshing earlier would show
// the figures from before the change.
void TFVynosTrhFrame2::Recalc(UnitKind kind) {
  TKXDataObject* data = Data();
  if (!data) return;
  switch (kind) {
    case ukFlats:
      RecalcUnitYieldFlats(*data);
      break;
    case ukNonResidential:
      RecalcUnitYieldNonResidential(*data);
      break;
    case ukGarages:
      RecalcUnitYieldGarages(*data);
      break;
  }
  RecomputeMethod();
  KindPage& page = kindPages_[kind];
  page.units->Refresh();
  for (TKXDoubleEdit* total : page.totals) total->GetData();
}

// The parent chain and the owner chain can differ, so both are searched before the frame's own
// method is used. A method without a document is not computed.
void TFVynosTrhFrame2::RecomputeMethod() {
  TKXMethod* method = Vynos2HostMethod(parentWidget());
  if (!method) method = Vynos2HostMethod(GetOwner());
  if (!method) method = method_;
  if (method && method->GetDocument()) method->Compute(nullptr);
}

// --- handlers

void TFVynosTrhFrame2::UnitSheetDataChanged(UnitKind kind, int row, int col) {
  const Vynos2Kind& own = Vynos2KindOf(kind);
  TKXDataObject* unit = UnitRow(kind, row);
  // A typed monthly rent is turned into the unit rent before the recalculation. With the monthly
  // rent in column 6, the cell repainted is column 7 of the same row, and only if the conversion
  // reports success.
  if (unit && col == own.monthlyRentColumn && UnitRentFromMonthlyRent(*unit, own.areaItem))
    kindPages_[kind].units->ClearAndRepaintCell(own.monthlyRentColumn + 1, row);
  Recalc(kind);
}

void TFVynosTrhFrame2::TypeSheetDataChanged(UnitKind kind, int row, int col) {
  TKXDataObject* data = Data();
  if (!data) return;
  const Vynos2Kind& own = Vynos2KindOf(kind);
  // Only an edit of the usual rent, column 1, is passed on to the units, and only for the edited
  // type. Other columns go straight to the recalculation.
  if (col == kVynos2TypeRentColumn) {
    const std::vector<TKXDataObject*> types = UnitListRecords(*data, own.types);
    if (row >= 0 && row < int(types.size())) ApplyTypeRent(*data, own.units, *types[std::size_t(row)]);
  }
  Recalc(kind);
}

void TFVynosTrhFrame2::RecalcButtonClick(UnitKind kind) {
  if (!Data()) return;
  const Vynos2Kind& own = Vynos2KindOf(kind);
  ApplyTypeRents(*Data(), own.units, own.types);
  Recalc(kind);
}

void TFVynosTrhFrame2::ValueAllButtonClick(UnitKind kind) {
  if (!Data()) return;
  MarkAllUnitsValued(*Data(), Vynos2KindOf(kind).units);
  kindPages_[kind].units->Refresh();
}

void TFVynosTrhFrame2::UnitSheetSelectionSetParams(UnitKind kind, const SelItem*& params) {
  typeChoices_.clear();
  typeTexts_.clear();
  const std::vector<TKXDataObject*> types = Data() ? UnitListRecords(*Data(), Vynos2KindOf(kind).types)
                                                   : std::vector<TKXDataObject*>{};
  // The choices keep raw pointers into these strings. Without the reservation a growing vector
  // could move short strings and leave the earlier pointers dangling.
  typeTexts_.reserve(types.size());
  for (TKXDataObject* type : types) {
    typeTexts_.emplace_back(type->GetString("Nazev").c_str());
    typeChoices_.push_back(PlainSelItem(type->GetWord("Id"), typeTexts_.back().c_str()));
  }
  // The end row closes the list, so a kind without types yields a list of just this row. The
  // vectors are members because the pointer handed out must outlive the call; it holds until the
  // next call, for whichever kind, rebuilds them.
  typeChoices_.push_back(kSelItemEndRow);
  params = typeChoices_.data();
}
