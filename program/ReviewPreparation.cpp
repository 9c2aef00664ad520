/*
 * Brings an appraisal's derived data up to date step by step and settles on one value for the
 * report. PrepareReviewData reads the codes once and hands them, with the root record, from step
 * to step; most steps write into that record, so later ones build on earlier results. Objects are
 * recomputed before the recapitulation, and a bank's own function has the last word on the value.
 * The small helpers leave the data as it is when the subrecord or service they need is absent.
 */
#include "program/ReviewPreparation.h"

#include "core/data/KXDataClassObject.h"
#include "core/TaxaroVersion.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/recapitulation/BuildingRight.h"
#include "appraisal/review/recapitulation/ObjectBudgets.h"
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"
#include "appraisal/review/records/ReviewRecords.h"
#include "appraisal/review/report/AttachmentKinds.h"
#include "appraisal/review/report/FindingsPreparation.h"
#include "appraisal/review/report/RecapitulationPreparation.h"
#include "appraisal/review/report/RemainingLives.h"
#include "appraisal/review/report/ReportDeedTexts.h"
#include "appraisal/review/report/ReportFlags.h"
#include "appraisal/review/report/ReportServices.h"
#include "appraisal/review/model/ValuationPass.h"

#include <memory>

namespace {

// Chooses the objects that take part and recomputes those that do, in one valuation pass.
void ChooseAndRecomputeObjects(TKXReview& review, TRecapAppraisal& appraisal) {
  // Comes before the loop, so that the flag test and the TotalValue calls below already see what
  // the budgets changed.
  ApplyObjectBudgets(appraisal);
  // Lives until the function returns, which keeps both rounds of the loop inside the same pass.
  const TValuationPass pass(review);
  for (bool future : {false, true})
    ForEachObject(review, future, [](TKXObject& object) {
      // Both flags must be set; otherwise the object is not recomputed here.
      if (object.GetData().GetBool("Is used") && object.GetData().GetBool("Is active")) object.TotalValue();
    });
}

// The recapitulation the property type asks for; returns its value for the report. Only the
// section-by-section recapitulation and the sets of units keep the usual prices typed into
// earlier rows; the others start from empty rows (the unit overview and agricultural land clear
// them themselves).
double RecapitulateForReport(TKXReview& review, TRecapAppraisal& appraisal, const AppraisalCodes& codes) {
  const std::int16_t type = codes.propertyType;
  // Types 171 and 172 take the development summary; every other type goes to Recapitulate.
  if (type == 171 || type == 172) {
    ClearRecapitulationRows(appraisal.root);
    return ComputeDevelopmentSummary(review);
  }
  return Recapitulate(appraisal);
}

void ComputeBuildingRight(TKXDataObject& root, const AppraisalCodes& codes) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation || codes.propertyGroup != 18) return;
  // The call needs somewhere to put an object that is of no use here; the pointer frees whatever
  // it receives.
  std::unique_ptr<TKXDataClassObject> unused;
  ComputeBuildingRightValue(*recapitulation, unused);
}

void RefreshRiskLevels(TKXDataObject& root) {
  IAppraisalSectionServices* services = AppraisalSectionServices();
  TKXDataObject* risks = SubRecord(root, "Rizika");
  if (services && risks) services->RefreshPhysicalRiskLevels(*risks);
}

void PrepareCostAssessment(TKXReview& review) {
  IAppraisalSectionServices* services = AppraisalSectionServices();
  TKXDataObject* assessment = SubRecord(review.GetRootData(), "Posouzeni nakladu");
  if (!services || !assessment) return;
  // Preparation runs first, and the calculation then works on the same record.
  services->PreparePosouzeniNakladu(review, *assessment);
  services->CalculatePosouzeniNakladu(review, *assessment);
}

// Takes the pointer by reference, so a record made here reaches the caller. A record passed in is
// reused as it stands, not emptied.
TKXDataObject& ReportRecord(TKXDataObject*& data) {
  if (!data) data = new TKXDataClassObject(&DC_ODHAD_V);
  return *data;
}

}  // namespace

double PrepareReviewData(TKXReview* document, TKXDataObject*& data) {
  TKXReview& review = *document;
  TKXDataObject& root = review.GetRootData();
  TKXDataObject& report = ReportRecord(data);
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  root.SetString("TXA version", RunningProgramVersion());
  TakeExternalAppraiser(root, codes);
  FillReportKindFlags(root, codes, report);
  SwitchOnUnitOverviews(root, codes);
  ResetSimplifiedAppraisal(root, codes);

  // Holds the report's address as well, so the report record has to exist by this point.
  TRecapAppraisal appraisal = RecapAppraisalOf(review, &report);
  ChooseAndRecomputeObjects(review, appraisal);
  FillSaleabilityText(root, report);
  ResetRecapitulationResults(root, codes);
  SumUnitOverviewPrices(root, codes);
  // Without a "Rekapitulace" record the value starts at 0, though a bank's function may still
  // replace it.
  double result = SubRecord(root, "Rekapitulace") ? RecapitulateForReport(review, appraisal, codes) : 0.0;
  ComputeBuildingRight(root, codes);
  TakeCostAssessmentInvestment(root);

  PrepareFindings(appraisal, codes);
  PrepareRisks(root);
  RefreshRiskLevels(root);
  // Counts from the current year, so the same inputs can give other lives next year.
  ComputeRemainingLives(appraisal, codes, Today().DecodeDate().year);
  PrepareCostAssessment(review);
  MarkAttachmentKinds(root);

  FillReportDeedTexts(root, review.FindMethodData("SG_POZEMKY", false), review.FindMethodData("SG_OBJEKTY", false));
  FillProtocolBuildings(root, codes);
  FillDeedItemTexts(root, codes);
  // A null function leaves the recapitulation's value; otherwise the function receives that value
  // and its answer replaces it.
  if (const TBankReportValues bank = BankReportValuesOf(codes.methodology)) result = bank(review, report, result);
  return result;
}
