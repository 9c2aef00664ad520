/*
 * Connects the sheets of flats, non-residential units and garages with the computations that price
 * them. An edit in a unit, band, orientation or comparable sheet goes to a handler that first
 * updates the dependent records and then calls Recalc for one unit kind. Recalc works on the data
 * the frame shares with its method, so the unit results must be stored before the method itself is
 * computed. Type prices come from a dialog, whose opener is one replaceable function for all
 * frames, and are copied to the units before the recalculation. The choices in the unit sheets are
 * built from the same records when a cell asks for them.
 */
#include "appraisal/methods/comparison/forms/PorovTrhFrame2.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/units/UnitComparisonValuation.h"
#include "appraisal/methods/comparison/units/UnitOverviewLists.h"
#include "appraisal/methods/cost/forms/UnitTypePriceDialogs.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <memory>

namespace {

// The columns of the unit sheets the frame answers by number.
constexpr int kPorov2OrientationColumn = 4;
constexpr int kPorov2TypeColumn = 5;
// The garage sheet has its type in the column where the other two unit sheets have the
// orientation, so a column number means nothing without the unit kind.
constexpr int kPorov2GarageTypeColumn = 4;
// The type sheets' button, which opens the type's price dialog.
constexpr int kPorov2TypeButtonColumn = 1;
// From this column on a comparable flat's change reprices it.
constexpr int kPorov2FirstPricedComparableColumn = 2;

// These arrays are indexed by UnitKind, so their order must follow the enum.
const char* const kPorov2UnitLists[3] = {"Prehled jednotek.Byty", "Prehled jednotek.Nebyty", "Prehled jednotek.Garaze"};
const char* const kPorov2TypeLists[3] = {"Prehled jednotek.Typy bytu", "Prehled jednotek.Typy nebytu",
                                         "Prehled jednotek.Typy garazi"};
// There is no entry for garages: check the kind before indexing, as ukGarages would read past the
// end.
const char* const kPorov2Orientations[2] = {"Koef byty orientace", "Koef nebyty orientace"};

// The type record is handed over before the dialog is constructed, so keep that order. Flats and
// non-residential units share one dialog; garages have their own.
void OpenTypePriceDialog(QWidget* owner, TKXDataObject& type, bool garages) {
  SetNextFormData(&type, nullptr);
  std::unique_ptr<TFHSPrehledJednotekTypy> dialog;
  if (garages)
    dialog = std::make_unique<TFHSPrehledJednotekTypyGarazi>(owner);
  else
    dialog = std::make_unique<TFHSPrehledJednotekTypyNebytu>(owner);
  RunFormModal(*dialog);
}

// The static is created on first use and returned by reference, which lets SetTypePriceOpener
// assign to it.
TFPorovTrhFrame2::TypePriceOpener& Porov2TypePriceOpener() {
  static TFPorovTrhFrame2::TypePriceOpener opener = OpenTypePriceDialog;
  return opener;
}

// The search starts at the widget itself and ends at the nearest valued object window, even if
// that window's method is null.
TKXMethod* Porov2HostMethod(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* window = dynamic_cast<TKXValuedObjectWindow*>(w)) return window->GetMethod();
  return nullptr;
}

// Maps a sheet row to its record, relying on the sheet showing the list in record order. With 3
// records, rows 0 to 2 give a record, while -1 and 3 give null.
TKXDataObject* Porov2Row(TKXDataObject* data, const char* list, int row) {
  if (!data || row < 0) return nullptr;
  const std::vector<TKXDataObject*> rows = UnitListRecords(*data, list);
  return row < int(rows.size()) ? rows[std::size_t(row)] : nullptr;
}

}  // namespace

// Returns the opener used until now, so a caller can put it back later. An empty function restores
// the default dialog, which keeps the stored opener callable.
TFPorovTrhFrame2::TypePriceOpener TFPorovTrhFrame2::SetTypePriceOpener(TypePriceOpener opener) {
  TypePriceOpener previous = Porov2TypePriceOpener();
  Porov2TypePriceOpener() = opener ? std::move(opener) : TypePriceOpener(OpenTypePriceDialog);
  return previous;
}

// The controls must exist before BindHandlers assigns to them, and the data is taken before Loaded
// runs.
TFPorovTrhFrame2::TFPorovTrhFrame2(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("FPorovTrhFrame2");
  BuildLayout();
  BindHandlers();
  if (method_) {
    TKXObject* object = method_->GetObject();
    TakeData(&method_->GetData(), object ? &object->GetData() : nullptr);
  }
  Loaded();
  // With its data taken before, the frame's loading leaves its controls to the frame.
  if (method_) {
    LoadOwnedControls(this);
    RefreshControls();
  }
  // Each page is made current once; 0 comes last so that the frame opens on the first page.
  for (int page : {1, 2, 0}) pages_->setCurrentIndex(page);
  RecalcFlats();
  RecalcNonResidential();
  RecalcGarages();
}

TFPorovTrhFrame2::~TFPorovTrhFrame2() = default;

void TFPorovTrhFrame2::BindHandlers() {
  for (UnitKind kind : {ukFlats, ukNonResidential, ukGarages}) BindUnitKind(kind);
  comparables_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    BytySrovnaniSheetDataChanged(row, col);
  };
  comparables_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { BytySrovnaniSheetLineDeleted(); };
  edits_[0]->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  edits_[1]->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) {
    if (!loaded) RecalcFlats();
  };
  edits_[2]->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) {
    if (!loaded) RecalcNonResidential();
  };
}

void TFPorovTrhFrame2::BindUnitKind(UnitKind kind) {
  TKXSheet* units = units_[kind];
  units->OnDataChanged = [this, kind](TSheetModel*, int, int, const AnsiString&) { Recalc(kind); };
  units->OnSelectionSetParams = [this, kind](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    UnitSheetSelectionSetParams(kind, col, params);
  };
  // The units and their types come from the unit overview.
  units->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  // A unit kind may have no types sheet, hence the null check.
  if (TKXSheet* types = types_[kind]) {
    types->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
    types->OnButtonClick = [this, kind](TSheetModel*, int row, int, const AnsiString&) { TypeSheetButtonClick(kind, row); };
    types->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
      // A data change in the button column opens the dialog just as a click does; changes in other
      // columns are ignored here.
      if (col == kPorov2TypeButtonColumn) TypeSheetButtonClick(kind, row);
    };
  }
  // Garages have no size, floor or orientation handling, so the bindings below must not be reached
  // for them.
  if (kind == ukGarages) return;
  for (TKXSheet* bands : {sizes_[kind], floors_[kind]}) {
    bands->OnDataChanged = [this, kind](TSheetModel*, int, int, const AnsiString&) { Recalc(kind); };
    bands->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject*) { Recalc(kind); };
  }
  TKXSheet* orientations = orientations_[kind];
  orientations->OnDataChanged = [this, kind](TSheetModel*, int, int, const AnsiString&) {
    OrientationSheetDataChanged(kind);
  };
  orientations->OnLineInserted = [this, kind](TSheetModel*, TKXDataObject* row, TKXDataObject*, int) {
    OrientationSheetLineInserted(kind, row);
  };
  orientations->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject* row) {
    OrientationSheetLineDeleted(kind, row);
  };
}

// --- computations

void TFPorovTrhFrame2::RecalcFlats() { Recalc(ukFlats); }

void TFPorovTrhFrame2::RecalcNonResidential() { Recalc(ukNonResidential); }

void TFPorovTrhFrame2::RecalcGarages() { Recalc(ukGarages); }

// Without data nothing happens. Otherwise the sheet is refreshed last, so that it shows what both
// computations stored.
void TFPorovTrhFrame2::Recalc(UnitKind kind) {
  TKXDataObject* data = Data();
  if (!data) return;
  switch (kind) {
    case ukFlats:
      RecalcUnitComparisonFlats(*data);
      break;
    case ukNonResidential:
      RecalcUnitComparisonNonResidential(*data);
      break;
    case ukGarages:
      RecalcUnitComparisonGarages(*data);
      break;
  }
  RecomputeMethod();
  units_[kind]->Refresh();
}

// Prefers the method of the window hosting the frame, searched through the parent and then the
// owner, and falls back on the frame's own. A method without a document is not computed.
void TFPorovTrhFrame2::RecomputeMethod() {
  TKXMethod* method = Porov2HostMethod(parentWidget());
  if (!method) method = Porov2HostMethod(GetOwner());
  if (!method) method = method_;
  if (method && method->GetDocument()) method->Compute(nullptr);
}

// --- handlers

void TFPorovTrhFrame2::OrientationSheetDataChanged(UnitKind kind) {
  // Any number of units may use the changed orientation, so its cell is repainted in every row.
  const int rows = units_[kind]->GetLineCnt();
  for (int row = 0; row < rows; ++row) units_[kind]->ClearAndRepaintCell(kPorov2OrientationColumn, row);
  Recalc(kind);
}

void TFPorovTrhFrame2::OrientationSheetLineInserted(UnitKind kind, TKXDataObject* row) {
  if (!row || !Data()) return;
  // Units refer to an orientation by its Id, so the new line needs one before it can be chosen.
  // Nothing is recomputed until the line is edited.
  row->SetWord("Id", NextOrientationId(*Data(), kPorov2Orientations[kind], row));
  orientations_[kind]->Refresh();
}

void TFPorovTrhFrame2::OrientationSheetLineDeleted(UnitKind kind, TKXDataObject* row) {
  if (!row || !Data()) return;
  // Units still holding the deleted Id are cleared first, otherwise the recalculation would meet a
  // reference to a missing orientation.
  ClearUnitOrientation(*Data(), kPorov2UnitLists[kind], row->GetWord("Id"));
  Recalc(kind);
}

void TFPorovTrhFrame2::BytySrovnaniSheetDataChanged(int row, int col) {
  // Changes in columns 0 and 1 do not affect the price; from column 2 on the comparable is
  // repriced before the average is taken.
  if (col < kPorov2FirstPricedComparableColumn) return;
  TKXDataObject* comparable = Porov2Row(Data(), "Srovnavaci byty", row);
  if (!comparable) return;
  RecomputeComparableFlat(*comparable);
  comparables_->RepaintLine(row);
  BytySrovnaniSheetLineDeleted();
}

// A removed comparable leaves the average too.
void TFPorovTrhFrame2::BytySrovnaniSheetLineDeleted() {
  if (!Data()) return;
  AverageComparableFlats(*Data());
  // The field rereads the new average from the data. RecalcFlats is called explicitly, because the
  // field's own handler skips loaded values.
  edits_[0]->GetData();
  RecalcFlats();
}

void TFPorovTrhFrame2::KXDoubleEdit1ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  RecalcFlats();
}

void TFPorovTrhFrame2::TypeSheetButtonClick(UnitKind kind, int row) {
  TKXDataObject* type = Porov2Row(Data(), kPorov2TypeLists[kind], row);
  if (!type) return;
  // The opener reports no result, so the prices are applied and recalculated however the dialog
  // was closed.
  Porov2TypePriceOpener()(this, *type, kind == ukGarages);
  ApplyTypeUnitPrices(*Data(), kPorov2UnitLists[kind], kPorov2TypeLists[kind]);
  types_[kind]->RepaintLine(row);
  Recalc(kind);
}

// Column 4 offers orientations for flats and non-residential units but types for garages; column 5
// offers types for the first two. Any other column gets a list with only the end row.
void TFPorovTrhFrame2::UnitSheetSelectionSetParams(UnitKind kind, int col, const SelItem*& params) {
  choices_.clear();
  choiceTexts_.clear();
  TKXDataObject* data = Data();
  const bool orientation = kind != ukGarages && col == kPorov2OrientationColumn;
  const bool type = col == (kind == ukGarages ? kPorov2GarageTypeColumn : kPorov2TypeColumn);
  std::vector<TKXDataObject*> rows;
  if (data && orientation) rows = UnitListRecords(*data, kPorov2Orientations[kind]);
  if (data && type) rows = UnitListRecords(*data, kPorov2TypeLists[kind]);
  // Reserving the full size keeps the strings from moving, so the c_str pointers passed on below
  // stay valid as names are added.
  choiceTexts_.reserve(rows.size());
  // The indifferent choice is offered even when no orientation is defined.
  if (orientation) choices_.push_back(PlainSelItem(kOrientationIndifferent, "nerozhoduje"));
  for (TKXDataObject* row : rows) {
    choiceTexts_.emplace_back(row->GetString("Nazev").c_str());
    choices_.push_back(PlainSelItem(row->GetWord("Id"), choiceTexts_.back().c_str()));
  }
  choices_.push_back(kSelItemEndRow);
  // The pointer leads into a member shared by all unit sheets and holds only until the next call
  // rebuilds the list.
  params = choices_.data();
}
