#include "services/banks/rb/RbSupervision.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The recapitulation's values and the supervision's item each sum goes to (before " SS"/" BS").
struct RbSupervisionSum {
  const char* recapitulation;
  const char* supervision;
};

constexpr RbSupervisionSum kRbSupervisionSums[] = {
    {"Vecna hodnota", "Vecna celkem"},
    {"Reprodukcni hodnota stavby", "Reprodukcni stavby"},
    {"Hodnota pozemku", "Vecna poz"},
    {"Vynosova hodnota", "Vynosova"},
    {"Porovnavaci hodnota", "Porovnavaci"},
};

// Each value summed over the rows of "Rekapitulace.SS" (or ".BS") and written to the items of
// the state; an empty value in any row leaves its sum empty.
void SetRbStateSums(TKXDataObject& root, bool future, TKXDataObject& record) {
  TKXList* rows = root.GetList(future ? "Rekapitulace.BS" : "Rekapitulace.SS");
  for (const RbSupervisionSum& sum : kRbSupervisionSums) {
    double total = 0.0;
    for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i)
      if (TKXDataObject* row = titledeed::RecordAt(rows, i)) total += row->GetDouble(sum.recapitulation);
    record.SetDouble((AnsiString(sum.supervision) + (future ? " BS" : " SS")).c_str(), total);
  }
}

// Sets "IsHodnoty" when the page has a figure to print: the page prints each figure that is a
// number other than zero, and without one its heading would stand alone.
void MarkRbSupervisionFigures(TKXDataObject& record) {
  std::vector<AnsiString> figures;
  for (const RbSupervisionSum& sum : kRbSupervisionSums) figures.push_back(sum.supervision);
  figures.insert(figures.end(), {"Opotrebeni", "JCena poz"});
  for (const AnsiString& figure : figures)
    for (const char* state : {" SS", " BS"})
      if (const double value = record.GetDouble((figure + state).c_str()); !is_NaN(value) && std::fabs(value) >= 0.00005)
        record.SetBool("IsHodnoty", true);
}

}  // namespace

void FillRbSupervision(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const std::uint8_t stateClass = ReadAppraisalCodes(root).stateClass;
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true);
  SetRbStateSums(root, false, record);
  if (land) record.SetDouble("JCena poz SS", land->GetDouble("Jednotkova cena"));
  if (stateClass != 1 && land) record.SetDouble("JCena poz BS", land->GetDouble("Jednotkova cena B"));
  if (stateClass != 2 && building) record.SetDouble("Opotrebeni SS", building->GetDouble("Opotrebeni.Opotrebeni"));
  if (stateClass != 1) {
    SetRbStateSums(root, true, record);
    // A building under construction has no wear yet, in either state.
    if (stateClass == 2 && future) {
      record.SetDouble("Opotrebeni SS", 0.0);
      record.SetDouble("Opotrebeni BS", 0.0);
    }
    if (stateClass == 3 && future) record.SetDouble("Opotrebeni BS", future->GetDouble("Opotrebeni.Opotrebeni"));
  }
  MarkRbSupervisionFigures(record);
}

TKXDataObject* RbSupervisionReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_SUPERVIZE_RB_V"));
  FillRbSupervision(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
