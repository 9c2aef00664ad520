/*
 * Rebuilds the recapitulation by turning the document's objects, of the current and then the
 * future state, into plain views that Recapitulate works on. The views point into the document's
 * own records instead of copying them, so they must not outlive those records.
 */
#include "review/recapitulation/ReviewRecapitulation.h"

#include "review/model/Posudek.h"
#include "review/model/PosudekMethod.h"
#include "review/model/PosudekObject.h"
#include "review/model/ReviewObjects.h"
#include "review/recapitulation/Recapitulation.h"
#include "review/records/ReviewRecords.h"

namespace {

TRecapObjects ObjectViews(TKXReview& review, bool future) {
  TRecapObjects views;
  ForEachObject(review, future, [&](TKXObject& object) {
    TRecapObjectView view{SectionCodeOf(object).c_str(), &object.GetData(), {}};
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
      TKXMethod* method = object.GetMethod(i);
      // The third value tells whether the method takes part; methods that do not are still listed.
      view.methods.push_back({&method->GetData(), &method->GetResultData(), method->TakesPart()});
    }
    views.push_back(std::move(view));
  });
  return views;
}

}  // namespace

TRecapAppraisal RecapAppraisalOf(TKXReview& review) {
  return {review.GetRootData(), ObjectViews(review, false), ObjectViews(review, true), {}};
}

std::vector<TKXString> RecapitulateReview(TKXReview& review) {
  if (!RootRecord(review, "Rekapitulace")) return {};
  const auto type = std::int16_t(review.GetRootData().GetWord("Titulni strana.Typ nemovitosti"));
  // These two types go through the development summary instead, so no views are built and no
  // skipped objects are returned.
  if (type == 171 || type == 172) {
    ComputeDevelopmentSummary(review);
    return {};
  }
  TRecapAppraisal appraisal = RecapAppraisalOf(review);
  Recapitulate(appraisal);
  return appraisal.skippedObjects;
}
