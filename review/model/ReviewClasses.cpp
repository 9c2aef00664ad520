/*
 * Gathers the registration of the review model's four classes, so that a caller needs only this
 * function.
 */
#include "review/model/ReviewClasses.h"

#include "review/model/Posudek.h"
#include "review/model/PosudekMethod.h"
#include "review/model/PosudekObject.h"
#include "review/model/PosudekPart.h"

void RegisterReviewClasses() {
  TKXReview::RegisterClass();
  TKXPart::RegisterClass();
  TKXObject::RegisterClass();
  TKXMethod::RegisterClass();
}
