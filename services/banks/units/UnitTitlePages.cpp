/*
 * Fills a bank's title page record from the appraisal, following a TUnitTitleLayout that says
 * which record class, item filler and optional sections the bank uses. UnitTitlePageData is the
 * entry for a report run: it finds the appraisal on the data stack, creates the record, has
 * FillUnitTitlePage fill it and hands it to the stack. The appraisal's codes are read once at the
 * start and steer the later steps, among them the building texts of the current and the future
 * state.
 */
#include "services/banks/units/UnitTitlePages.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/rb/RbRiskList.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"

namespace {

// Copies the result of a single walk over the appraisal's objects into the record. The parcel text
// is written only when there is one, while the other items are set even when their value is empty
// or zero.
void FillUnitObjectWalk(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  if (!walk.onParcelText.empty()) record.SetString("Na pozemku txt", walk.onParcelText);
  record.SetDouble("JC Poz S", walk.landPrice);
  record.SetDouble("JC Poz B", walk.futureLandPrice);
  record.SetString("Cislo popisne", walk.houseNumbers);
  record.SetString("Cislo bytove jednotky", walk.unitNumbers);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
}

// The building of the current state and, by the state class, of the future one; a building
// under construction (class 2) is reported in its one state as the future state.
void FillUnitBuildings(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false);
  // Data and results are needed together; when either is missing, the current state's items stay
  // as they are.
  if (data && results) {
    FillBankBuildingTexts(*data, *results, "", record);
    record.SetString("Podlazi jednotky", results->GetString("Podlazi txt"));
  }
  // Classes other than 2 and 3 have no future state to report. Class 2 makes future false, so the
  // lookups below return to the current state's data, which is then written a second time under "
  // BS"; class 3 makes it true and reads the separate future data.
  if (codes.stateClass != 2 && codes.stateClass != 3) return;
  const bool future = codes.stateClass == 3;
  TKXDataObject* futureData = review.FindMethodData("SG_OBJEKTY", future);
  TKXDataObject* futureResults = review.FindMethodResults("SG_OBJEKTY", future);
  if (futureData && futureResults) FillBankBuildingTexts(*futureData, *futureResults, " BS", record);
}

void FillUnitRisks(TKXDataObject& root, TKXDataObject& record) {
  const TRbRiskList risks = BuildRbRiskList(root);
  // The record's class may lack the rich text item; the flag below is set in either case.
  if (TWPRtfStorage* text = record.GetRichText("RBRizika")) text->GetRtfText()->SetRtf(RbRiskListRtf(risks));
  record.SetBool("IsRBRizika", risks.anyRisk);
}

}  // namespace

void FillUnitTitlePage(const TUnitTitleLayout& layout, TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Without the title page's data nothing is written, and the record stays as it was created.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  // A null text and an empty one are treated alike: the item is not touched.
  if (const char* text = ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false); text && *text)
    record.SetString("Typ oceneni txt", text);
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  FillUnitObjectWalk(review, codes, record);
  // Only for an appraised unit, and after the object walk, which has already written its own unit
  // numbers to the record.
  if (codes.subject == psUnit) FillAppraisedUnitNumbers(review, record);
  FillUnitBuildings(review, codes, record);
  FillBankTitleItems(review, codes, record, layout.fillItem);
  FillBankOrderer(root, record);
  // The appraiser in force is found from the root record, whose "Titulni strana.SecondaryUser"
  // picks the secondary user.
  FillBankContractor(root, record, false);
  record.SetString("Cislo odhadu txt", BankAppraisalNumberText(root, layout.personalNumberItem));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  // The totals get nothing but the record, so this has to follow FillBankTitleItems, which puts
  // the buildings into it.
  if (layout.buildingTotals) FillBankBuildingTotals(record);
  FillBankLocationTexts(root, record);
  if (layout.risks) FillUnitRisks(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
}

TKXDataObject* UnitTitlePageData(const TUnitTitleLayout& layout, TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // The unique_ptr frees the record if filling it throws; after the move below the stack owns it,
  // and the caller must not delete the pointer it gets.
  auto record = std::make_unique<TKXDataClassObject>(&layout.pageClass);
  FillUnitTitlePage(layout, *review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
