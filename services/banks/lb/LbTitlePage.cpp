/*
 * Fills the record from which the title page is printed. The report function finds the appraisal
 * on the data stack, creates the record and passes both to the filler, which reads the appraisal
 * codes once and shares them among its steps. Each step writes its own fields into that one
 * record, and several leave a field untouched when the appraisal has no value for it. The record's
 * class is looked up by name, so RegisterLbDataClasses must have run before.
 */
#include "services/banks/lb/LbTitlePage.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

// One walk over the valued objects yields all the values written here, so shares, prices and
// parcel texts come from the same pass.
void FillLbObjectWalk(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  // The two pairs are written together or not at all; without a unit share the four fields keep
  // what the new record gave them.
  if (walk.hasUnitShare) {
    record.SetQword("SPodil 1", walk.unitShare[0]);
    record.SetQword("SPodil 2", walk.unitShare[1]);
    record.SetQword("SPodilP 1", walk.landShare[0]);
    record.SetQword("SPodilP 2", walk.landShare[1]);
  }
  if (!walk.onParcelText.empty()) record.SetString("Na pozemku txt", walk.onParcelText);
  // A NaN price is not written, so the field keeps its initial value.
  if (!is_NaN(walk.landPrice)) record.SetDouble("JC Poz S", walk.landPrice);
  if (!is_NaN(walk.futureLandPrice)) record.SetDouble("JC Poz B", walk.futureLandPrice);
  record.SetString("Cislo popisne", walk.houseNumbers);
  record.SetString("Cislo bytove jednotky", walk.unitNumbers);
  record.SetString("Zastavene pozemky", walk.builtParcels);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
  // Written in both cases, and it follows the parcel text alone: it can be true although no share
  // numbers were set above.
  record.SetBool("SPodilP", !walk.landParcels.empty());
}

// The current building, and the future one: a separate future state's own building, or under
// construction the current building itself (its heating text included).
void FillLbBuildings(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false);
  // Data and results are needed together; with either one absent, the current building's fields
  // stay as they are.
  if (data && results) {
    FillBankBuildingTexts(*data, *results, "", record);
    record.SetString("Podlazi jednotky", results->GetString("Podlazi txt"));
  }
  // State class 3 reads the separate future objects, any other class reuses the current pointers.
  // In class 2 the same building is therefore written twice, without a suffix and with " BS". In
  // class 1 the pointers may be set, but the next condition skips them.
  TKXDataObject* futureData = codes.stateClass == 3 ? review.FindMethodData("SG_OBJEKTY", true) : data;
  TKXDataObject* futureResults = codes.stateClass == 3 ? review.FindMethodResults("SG_OBJEKTY", true) : results;
  if ((codes.stateClass == 2 || codes.stateClass == 3) && futureData && futureResults)
    FillBankBuildingTexts(*futureData, *futureResults, " BS", record);
}

}  // namespace

// Without a title page the record stays as it was created, and LbTitleReportData still returns it.
void FillLbTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  if (const AnsiString text = ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false); !text.empty())
    record.SetString("Typ oceneni txt", text);
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  FillLbObjectWalk(review, codes, record);
  FillLbBuildings(review, codes, record);
  FillBankTitleItems(review, codes, record);
  FillBankOrderer(root, record);
  FillBankContractor(root, record, true);
  record.SetString("Cislo odhadu txt", BankAppraisalNumberText(root, "ZAZI.Osobni cislo"));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  FillBankLocationTexts(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
}

TKXDataObject* LbTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // The unique_ptr owns the record while it is filled, so an exception on the way frees it.
  // Ownership then moves to the stack, and the caller must not delete the returned pointer.
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_LB_V"));
  FillLbTitlePage(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
