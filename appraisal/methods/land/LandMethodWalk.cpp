/*
 * Collects pointers to the method data of the review's "SG_POZEMKY" objects, skipping null
 * methods; the list owns nothing, so it may be used only while the review keeps those methods.
 */
#include "appraisal/methods/land/LandMethodWalk.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

LandMethodDataList LandMethodDataOf(TKXReview& review) {
  LandMethodDataList methods;
  ForEachObject(review, false, [&methods](TKXObject& object) {
    if (SectionCodeOf(object) != "SG_POZEMKY") return;
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i)
      if (TKXMethod* method = object.GetMethod(i)) methods.push_back(&method->GetData());
  });
  return methods;
}
