// The other structures and units of the land valuation frame: the value sheets, the
// price-influence sheets and the unit sheets of both states, and the copies between the states.

#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"
#include "appraisal/methods/cost/forms/OstatniStavbyDetail.h"
#include "appraisal/methods/land/OtherStructures.h"
#include "appraisal/methods/land/forms/LandSheetRows.h"

namespace {

// The values are the 1-based numbers that OtherSheet takes, so kFutureValues is 1 and sits at
// others_[0]. The future sheet comes first for the values but second for the influences and units,
// so the other state can't be found by adding a fixed offset.
enum OtherSheetNumber : int { kFutureValues = 1, kCurrentValues, kCurrentInfluences, kFutureInfluences, kCurrentUnits, kFutureUnits };

// A negative row gives null, which the handlers treat as a line without a record.
TKXDataObject* OtherRow(TKXSheet* sheet, int row) { return row >= 0 ? sheet->GetRowDataObject(row) : nullptr; }

}  // namespace

// Attaches the handlers by pairs of sheets, one for each state. Every lambda that needs its sheet
// captures the pointer by value, because the loop variable is gone when the callback runs.
void TPozemkyPMMainFrame::BindOtherStructures() {
  for (int number : {kFutureValues, kCurrentValues}) {
    TKXSheet* sheet = OtherSheet(number);
    sheet->OnDataChanged = [this, sheet](TSheetModel*, int row, int col, const AnsiString&) {
      OstatniSheetDataChanged(sheet, row, col);
    };
    // The state of a value cell depends on the column alone, so no record is looked up.
    sheet->OnEditControlEnable = [](TSheetSender, int, int col, const AnsiString&, eEnableCell& enabled) {
      enabled = LandSheetCellState(OtherValueCellState(col));
    };
  }
  for (int number : {kCurrentUnits, kFutureUnits}) {
    TKXSheet* sheet = OtherSheet(number);
    sheet->OnDataChanged = [this, sheet](TSheetModel*, int row, int col, const AnsiString&) {
      KXSheet5DataChanged(sheet, row, col);
    };
    sheet->OnEditControlEnable = [this, sheet](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
      TKXDataObject* record = OtherRow(sheet, row);
      // The methodology group is read at call time, so the cells follow the latest ApplyFormMode.
      // A line without a record keeps the state the sheet passed in.
      if (record) enabled = LandSheetCellState(OtherUnitCellState(*record, col, methodologyGroup_));
    };
    sheet->OnSelectionSetParams = [](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
      if (col == kOtherUnitFloorColumn) params = ApartmentFloorChoices();
      if (col == kOtherUnitLayoutColumn) params = OtherUnitLayoutChoices();
    };
  }
  for (int number : {kCurrentInfluences, kFutureInfluences}) {
    TKXSheet* sheet = OtherSheet(number);
    sheet->OnDataChanged = [this, sheet](TSheetModel*, int row, int col, const AnsiString&) {
      KXSheet3DataChanged(sheet, row, col);
    };
    sheet->OnEditControlEnable = [sheet](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
      TKXDataObject* record = OtherRow(sheet, row);
      if (record) enabled = LandSheetCellState(PriceInfluenceCellState(*record, col));
    };
    sheet->OnButtonClick = [this, sheet](TSheetModel*, int row, int col, const AnsiString&) {
      if (col == kInfluenceDetailColumn) KXSheet3ButtonClick(sheet, row);
    };
    // The choices depend on the row's record, unlike the fixed lists of the unit sheets. Other
    // columns keep the parameters they came with.
    sheet->OnSelectionSetParams = [sheet](TSheetSender, int row, int col, const AnsiString&, const SelItem*& params) {
      if (col == kInfluenceTypeColumn) params = OtherStructureTypeChoicesFor(OtherRow(sheet, row));
      if (col == kInfluenceKindColumn) params = OtherStructureKindChoicesFor(OtherRow(sheet, row));
    };
  }
  // Cadastre items stay in the current lists; the future lists let every line go.
  for (int number : {kCurrentInfluences, kFutureInfluences, kCurrentUnits}) {
    TKXSheet* sheet = OtherSheet(number);
    const bool current = number != kFutureInfluences;
    sheet->OnCanDeleteLine = [sheet, current](TSheetModel*, int index, bool& can) {
      TKXDataObject* record = OtherRow(sheet, index);
      // A line without a record can go at any time; otherwise the record and the state of its list
      // decide.
      can = !record || MayDeleteOtherStructure(*record, current);
    };
    sheet->OnCanInsertLine = [sheet](TSheetModel*, int index, bool& can) {
      can = MayInsertOtherStructure(sheet->BoundList(), std::uint16_t(index));
    };
  }
  // Two buttons share each handler, which works out from the visible panel which sheet to read
  // again.
  for (const char* name : {"KXButton8", "KXButton12"}) Button(name)->OnClick = [this](TKXWinControl*) { KXButton8Click(); };
  for (const char* name : {"KXButton9", "KXButton11"}) Button(name)->OnClick = [this](TKXWinControl*) { KXButton9Click(); };
  Button("KXButton5")->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  Button("KXButton13")->OnClick = [this](TKXWinControl*) { KXButton13Click(); };
}

// Differs from KXSheet5DataChanged only in the third argument of OtherValueRowChanged, false here
// for values and true there for units. The sheet is read again because the update can change
// further fields of the row.
void TPozemkyPMMainFrame::OstatniSheetDataChanged(TKXSheet* sheet, int row, int col) {
  TKXDataObject* record = OtherRow(sheet, row);
  if (!record) return;
  OtherValueRowChanged(*record, col, false, true);
  sheet->GetData();
  sheet->Refresh();
}

void TPozemkyPMMainFrame::KXSheet5DataChanged(TKXSheet* sheet, int row, int col) {
  TKXDataObject* record = OtherRow(sheet, row);
  if (!record) return;
  OtherValueRowChanged(*record, col, true, true);
  sheet->GetData();
  sheet->Refresh();
}

void TPozemkyPMMainFrame::KXSheet3DataChanged(TKXSheet* sheet, int row, int col) {
  TKXDataObject* record = OtherRow(sheet, row);
  if (!record) return;
  PriceInfluenceRowChanged(*record, col);
  sheet->GetData();
  sheet->Refresh();
}

void TPozemkyPMMainFrame::KXSheet3ButtonClick(TKXSheet* sheet, int row) {
  TKXDataObject* record = OtherRow(sheet, row);
  // The cell state is tested again here, so a click on a detail cell that isn't editable opens
  // nothing.
  if (!record || PriceInfluenceCellState(*record, kInfluenceDetailColumn) != LandCellState::Editable) return;
  // The record is set before the form is constructed, as it is meant for the next form created.
  SetNextFormData(record, nullptr);
  TFOstatniStavbyDetail detail(this);
  RunFormModal(detail);
  // The detail form works on the record itself, so the row is read again once it closes.
  sheet->GetData();
  sheet->Refresh();
}

// The sheet of the state that shows: the unit sheet while the unit panel is shown.
void TPozemkyPMMainFrame::RefreshShownUnitsOrValues(bool future) {
  // isVisibleTo asks whether the panel would show if the frame did, so the answer is right even
  // while the frame itself is hidden; isVisible would then report false and pick the value sheet.
  const bool units = Panel("KXPanel33")->isVisibleTo(this);
  // With the unit panel shown, true selects sheet 6 and false sheet 5; without it they select 1
  // and 2.
  TKXSheet* sheet = OtherSheet(units ? (future ? kFutureUnits : kCurrentUnits) : (future ? kFutureValues : kCurrentValues));
  sheet->GetData();
  sheet->Refresh();
}

// The copy changes the future lists, so only the future sheet is read again. KXButton9Click does
// the reverse.
void TPozemkyPMMainFrame::KXButton8Click() {
  CopyOtherStructuresToFuture(Data());
  RefreshShownUnitsOrValues(true);
}

void TPozemkyPMMainFrame::KXButton9Click() {
  CopyOtherStructuresToCurrent(Data());
  RefreshShownUnitsOrValues(false);
}

// The influences have one sheet for each state whatever the unit panel shows, so the target is
// named directly. KXButton13Click is the way back.
void TPozemkyPMMainFrame::KXButton5Click() {
  CopyPriceInfluencesToFuture(Data());
  OtherSheet(kFutureInfluences)->GetData();
  OtherSheet(kFutureInfluences)->Refresh();
}

void TPozemkyPMMainFrame::KXButton13Click() {
  CopyPriceInfluencesToCurrent(Data());
  OtherSheet(kCurrentInfluences)->GetData();
  OtherSheet(kCurrentInfluences)->Refresh();
}
