/*
 * Fills the rent rows in "Vynosy" of the market yield method from elsewhere in the appraisal: the
 * cost method's floors or flats, the unit rents of the rent analysis, or an overview of units. One
 * handler instead swaps in the yield data of the other state. The take-overs that replace rows ask
 * and clear first, append next and end in ReloadAfterTakeOver, so that totals, sheet and edits
 * follow the new rows. isFuture_ picks the state whose objects or overview are read.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "appraisal/document/yield/YieldRentTakeOvers.h"
#include "appraisal/document/yield/YieldStateCopy.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <string>

namespace {

// The first id of the cost-method variants.
constexpr std::uint16_t kTrhCostVariantsId = 210;
// The subject code of a unit appraisal.
constexpr std::uint16_t kTrhUnitSubject = 2003;

// An object without a section belongs to neither kind, so it is passed over rather than
// dereferenced.
bool TrhInSection(TKXObject& object, const char* code) {
  return object.GetSection() && std::string(object.GetSection()->code) == code;
}

}  // namespace

bool TFVynosTrhFrame::AskYesNo(AnsiText question) {
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Asks before a take-over replaces rows the user entered; an empty list is filled unasked.
bool TFVynosTrhFrame::ConfirmClearing(AnsiText question) {
  TKXList* rows = Data() ? Data()->GetList("Vynosy") : nullptr;
  // False is also the answer without data or without the list. The callers rely on this, because
  // they dereference Data() right after a true answer.
  if (!rows) return false;
  if (rows->GetCount() == 0) return true;
  if (!AskYesNo(question)) return false;
  rows->Clear(true);
  return true;
}

// Recompute has to run first, as the sheet and the edits reloaded after it show its results. The
// sheet is recreated because a take-over can change the number of rows.
void TFVynosTrhFrame::ReloadAfterTakeOver() {
  Recompute();
  sheet1_->RecreateSheet();
  Reload({DoubleEdit(1), DoubleEdit(2), DoubleEdit(3), DoubleEdit(15), DoubleEdit(17), DoubleEdit(19), DoubleEdit(10),
          DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::KXButton1Click() {
  if (!ConfirmClearing("Tato funkce nastaví seznam výnosů podle zadání ve věcné hodnotě. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?"_cp))
    return;
  TakeOverFromCostMethod();
  ReloadAfterTakeOver();
}

void TFVynosTrhFrame::TakeOverFromCostMethod() {
  TKXReview* document = Document();
  TKXList* objects = document ? document->Objects(isFuture_) : nullptr;
  TKXDataObject& yieldData = *Data();
  if (!objects) return;
  TKXDataObject& root = document->GetRootData();
  const bool byPart = root.GetByte("Titulni strana.Druh casti") != 0;
  TKXObject* own = method_ ? method_->GetObject() : nullptr;
  // Without an owning object the method belongs to kAllParts, which lifts the part filter below,
  // except in a unit appraisal.
  const std::uint32_t ownPart = own ? own->GetData().GetDword("Part index") : kAllParts;
  const bool unitAppraisal = PropertySubjectCode(ReadAppraisalCodes(root).propertyType) == kTrhUnitSubject;
  int number = 0;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    if (!object) continue;
    const bool building = TrhInSection(*object, "SG_OBJEKTY");
    if (!building && (unitAppraisal || !TrhInSection(*object, "SG_OSTATNI"))) continue;
    // Counted before the part filter, so the number is the position among all buildings and other
    // structures of the state. If the method's part holds only the second and third of them, their
    // rows still get 2 and 3.
    if (!unitAppraisal) ++number;
    const bool otherPart = byPart && object->GetData().GetDword("Part index") != ownPart;
    // In a unit appraisal divided into parts an object of another part is skipped even when the
    // method itself stands for all parts.
    if (otherPart && (unitAppraisal || ownPart != kAllParts)) continue;
    for (std::uint16_t m = 0; m < object->MethodCount(); ++m) {
      TKXMethod* method = object->GetMethod(m);
      if (!method) continue;
      TKXDataObject& data = method->GetData();
      // A unit appraisal takes one flat row from each cost-method variant; otherwise whichever
      // method keeps a "Podlazi" list gives rows for its floors.
      if (unitAppraisal) {
        if (method->GetVariant() && method->GetVariant()->firstId == kTrhCostVariantsId)
          AppendFlatRentRow(yieldData, object->GetData().GetString("Name").c_str(), data,
                            CurrentBuildingPriceCatalogue().FlatFloorItems(), UnitRentOfKind(0));
      } else if (data.TestData("Podlazi") == dtList) {
        AppendBuildingFloors(data, number);
      }
    }
  }
}

// Without the rent analysis the rows of the floors take the unit rent 0.
void TFVynosTrhFrame::AppendBuildingFloors(TKXDataObject& costData, int number) {
  TKXDataObject& yieldData = *Data();
  const int appended = AppendFloorRentRows(yieldData, costData, number, RootRecord());
  if (rentAnalysis_) return;
  TKXList* rows = yieldData.GetList("Vynosy");
  // The new rows are the last ones of the list: with 5 rows after 3 were appended, the loop visits
  // 2, 3 and 4 and leaves the rows of earlier buildings alone.
  for (int i = rows->GetCount() - appended; i < rows->GetCount(); ++i) {
    TKXDataObject* row = RentRow(i);
    row->SetDouble("JCena", 0);
    // Priced again because the row was appended with a different unit rent.
    PriceRentRow(*row);
  }
}

void TFVynosTrhFrame::KXButton2Click() {
  TKXList* rows = Data() ? Data()->GetList("Vynosy") : nullptr;
  if (!rows) return;
  // The rows stay and are only repriced, so ConfirmClearing does not fit here; the question comes
  // even for an empty list.
  if (!AskYesNo("Tato funkce nastaví hodnoty nájmu prodle provedené analýzy tržního nájemného. \r\nV důsledku toho dojde k přepsání stávajících dat. Chcete pokračovat?"_cp))
    return;
  RepriceRentRows(*Data(), RootRecord());
  ReloadAfterTakeOver();
}

void TFVynosTrhFrame::KXButton3Click() {
  if (!ConfirmClearing("Tato funkce nastaví seznam výnosů podle zadaného přehledu jednotek. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?"_cp))
    return;
  TKXReview* document = Document();
  if (document) {
    TKXDataObject& root = document->GetRootData();
    // The overview is read from the same state as the method. When the appraisal has none, the
    // list stays empty, since the old rows are already cleared.
    const char* name = isFuture_ ? "Prehled jednotek BS" : "Prehled jednotek";
    if (root.TestData(name) == dtDataObject)
      if (TKXDataObject* overview = root.GetDataObject(name))
        AppendOverviewRentRows(*Data(), *overview, UnitRentOfKind(0));
  }
  ReloadAfterTakeOver();
}

// The other state's yield data replaces this method's, which stays in its own state.
void TFVynosTrhFrame::KXButton5Click() {
  TKXReview* document = Document();
  TKXDataObject* data = Data();
  if (!document || !data) return;
  // The state is read before the assignment, and its negation selects the source. RefreshControls
  // comes first afterwards because all the yield data may have changed, not just the rent rows.
  const bool future = data->GetBool("IsFuture");
  AssignYieldDataOfOtherState(*data, document->FindMethodData("SG_VYNOSY", !future));
  RefreshControls();
  Recompute();
  ReloadTotals();
}
