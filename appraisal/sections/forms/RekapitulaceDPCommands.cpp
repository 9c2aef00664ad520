/*
 * Carries edits, price commands and CSV transfers on the recapitulation into the appraisal's
 * records. The handlers find their record before changing data and return quietly without it. The
 * shared recap functions do the calculation; afterwards the handlers redraw the sheets and bring
 * the totals into line. Commands that rewrite unit data commit the open edit first and give up
 * when that fails.
 */
#include "appraisal/sections/forms/RekapitulaceDP.h"

#include "appraisal/sections/forms/RecapFileDialog.h"
#include "appraisal/sections/recap/DevelopmentTotals.h"
#include "appraisal/sections/recap/FamilyHouseRows.h"
#include "appraisal/sections/recap/UnitsCsv.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/records/ReviewRecords.h"

namespace {

constexpr int kDevCurrentPriceColumn = 10;
constexpr int kDevFuturePriceColumn = 12;
const char* const kDevCsvFilter = "Přehled jednotek ve formátu CSV (*.csv)|*.CSV"_cp;

}  // namespace

void TFRekapitulaceDP::UnitSheetDataChanged(TUnitKind kind, int row, int col) {
  TKXDataObject* overview = UnitsOverview();
  if (!overview) return;
  // Only the two price columns count as a typed usual price: column 12 passes true for the future
  // price, column 10 false for the current one. An edit elsewhere goes straight to the totals.
  if (col == kDevCurrentPriceColumn || col == kDevFuturePriceColumn) {
    if (TKXDataObject* unit = UnitAt(*overview, kind, row)) {
      UsualPriceTyped(*overview, kind, *unit, col == kDevFuturePriceColumn);
      Units[int(kind)].sheet->RepaintLine(row);
    }
  }
  RecomputeUnitTotals();
}

// The work is done by the global function of the same name; without the leading :: the call would
// find this method instead.
void TFRekapitulaceDP::SetUsualPricesFromSource(TUnitKind kind, TUnitPriceSource source) {
  TKXDataObject* root = Root();
  if (!root || !CommitActiveEdit(window())) return;
  ::SetUsualPricesFromSource(*root, kind, source);
  Units[int(kind)].sheet->Refresh();
  RecomputeUnitTotals();
}

void TFRekapitulaceDP::SetUsualPricesAutomatically(TUnitKind kind) {
  TKXDataObject* root = Root();
  if (!root || !CommitActiveEdit(window())) return;
  ::SetUsualPricesAutomatically(*root, kind);
  Units[int(kind)].sheet->Refresh();
  RecomputeUnitTotals();
}

void TFRekapitulaceDP::ExportCSVClick() {
  TKXDataObject* overview = UnitsOverview();
  if (!overview) return;
  TRecapFileRequest request;
  request.Save = true;
  // The export replaces a file of the chosen name unasked (through a temporary file).
  request.ConfirmOverwrite = false;
  request.Title = "Exportovat jednotky do CSV souboru";
  request.DefaultExt = "CSV";
  request.Filter = kDevCsvFilter;
  const AnsiString path = RunRecapFileDialog(request);
  if (path.empty()) return;
  try {
    ExportUnitsCsvFile(path, *overview);
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
  }
}

void TFRekapitulaceDP::ImportCSVClick() {
  TRecapFileRequest request;
  request.Title = "Aktualizovat přehled jednotek"_cp;
  request.DefaultExt = "CSV";
  request.Filter = kDevCsvFilter;
  const AnsiString path = RunRecapFileDialog(request);
  TKXDataObject* overview = UnitsOverview();
  // The tests run left to right, so a cancelled dialog leaves the open edit uncommitted.
  if (path.empty() || !overview || !CommitActiveEdit(window())) return;
  AnsiString message;
  bool imported = false;
  try {
    imported = ImportUnitsCsvFile(path, *overview, message);
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
    return;
  }
  // The lines before a faulty one are applied: the sheets and totals show them either way.
  for (TUnitTab& tab : Units) tab.sheet->Refresh();
  RecomputeUnitTotals();
  // Shown last, so the sheets already hold the applied lines while the message is open.
  if (!imported) ShowMessageBox(message, "Chyba", MB_OK | MB_ICONERROR);
}

void TFRekapitulaceDP::HouseSheetDataChanged(int row, int col) {
  TKXDataObject* root = Root();
  TKXDataObject* develop = root ? root->GetDataObject("Develop") : nullptr;
  TKXList* rows = develop ? develop->GetList("Souhrn") : nullptr;
  // The range is checked before the cast below, which would turn row -1 into 65535.
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  if (auto* summary = dynamic_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))))
    RecomputeFamilyHouseRow(*summary, col, develop->GetBool("Pozemky samostatne"));
  // Must follow the row's recomputation, because the sums are taken over the rows; the total edits
  // and the price limit below then read the new sums.
  SumFamilyHouseTotals(*develop);
  HouseSheet->RepaintLine(row);
  for (TKXDoubleEdit* total : HouseTotals) total->GetData();
  UsualPrice[1]->MaxValue = develop->GetDouble("Celkem OCB");
}

void TFRekapitulaceDP::SeparateLandChanged(bool fromLoaded) {
  TKXReview* appraisal = FindDocumentContext(this);
  // A value that is merely being loaded triggers no recalculation.
  if (fromLoaded || !appraisal) return;
  ComputeDevelopmentSummary(*appraisal);
  RefreshHouses();
}
