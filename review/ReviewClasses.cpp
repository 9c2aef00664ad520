/*
 * Registers the review, part, object and method classes in one call, in that order.
 */
#include "review/ReviewClasses.h"

#include "review/Posudek.h"
#include "review/PosudekMethod.h"
#include "review/PosudekObject.h"
#include "review/PosudekPart.h"

void RegisterReviewClasses() {
  TKXReview::RegisterClass();
  TKXPart::RegisterClass();
  TKXObject::RegisterClass();
  TKXMethod::RegisterClass();
}
