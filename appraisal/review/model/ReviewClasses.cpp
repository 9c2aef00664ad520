#include "appraisal/review/model/ReviewClasses.h"

#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

// Delegates to each class's own RegisterClass, so a further class is made known to streams by
// adding its call here.
void RegisterReviewClasses() {
  TKXReview::RegisterClass();
  TKXPart::RegisterClass();
  TKXObject::RegisterClass();
  TKXMethod::RegisterClass();
}
