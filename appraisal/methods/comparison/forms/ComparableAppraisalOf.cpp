/*
 * Gathers the appraisal's codes and its object and land method data into one struct. The struct
 * points at the review's root data, so it must not be used after the review is gone.
 */
#include "appraisal/methods/comparison/forms/ComparableAppraisalOf.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/review/model/Posudek.h"

ComparableAppraisal ComparableAppraisalOf(TKXReview& review, bool future) {
  const AppraisalCodes codes = ReadAppraisalCodes(review.GetRootData());
  ComparableAppraisal appraisal;
  appraisal.appraisal = &review.GetRootData();
  appraisal.objects = review.FindMethodData("SG_OBJEKTY", future);
  appraisal.lands = review.FindMethodData("SG_POZEMKY", future);
  appraisal.propertyType = codes.propertyType;
  appraisal.group = codes.propertyGroup;
  appraisal.subject = codes.subject;
  return appraisal;
}
