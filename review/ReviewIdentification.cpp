/*
 * Without a "Listy vlastnictvi" record there is nothing to reset and the result is true; otherwise
 * the record form decides.
 */
#include "review/ReviewIdentification.h"

#include "identification/ValidationReset.h"
#include "review/Posudek.h"

bool ResetIdentificationValidation(TKXReview& review, bool withManualMarks) {
  TKXDataObject* identification = review.GetRootData().GetDataObject("Listy vlastnictvi");
  return !identification || ResetIdentificationValidation(*identification, withManualMarks);
}
