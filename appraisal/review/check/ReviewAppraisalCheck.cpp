/*
 * Collects from the document what the appraisal check reads and passes it to the overload that
 * works on plain input.
 */
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

namespace {

TCheckedBuilding CheckedBuilding(TKXReview& review, bool future) {
  TCheckedBuilding building;
  TKXObject* object = review.FindObject("SG_OBJEKTY", future);
  if (!object) return building;
  building.present = true;
  // A building without a method still counts as present, with null data.
  if (object->MethodCount() == 0) return building;
  TKXMethod* method = object->GetMethod(0);
  building.data = &method->GetData();
  // Without a variant the index stays 0.
  if (method->GetVariant()) building.variantIndex = method->GetVariant()->variantIndex;
  return building;
}

}  // namespace

int CheckGeneralAppraisal(TKXReview& review, TKXConsistList& list) {
  // The present state comes first, the future one second. The input points into the review's own
  // records.
  const TAppraisalCheckInput input{&review, review.GetRootData(),
                                   {CheckedBuilding(review, false), CheckedBuilding(review, true)},
                                   review.FindMethodData("SG_POZEMKY", false)};
  return CheckGeneralAppraisal(input, list);
}
