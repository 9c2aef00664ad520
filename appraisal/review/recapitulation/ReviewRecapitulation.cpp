/*
 * Connects the review's object model with the recapitulation, which works on plain views of
 * records. Both states' objects are turned into views, bundled with the root record and a
 * recompute callback, and handed to Recapitulate.
 */
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/records/ReviewRecords.h"
#include "appraisal/review/model/ValuationPass.h"

namespace {

// The views point into the review's own records, so they hold only while the review keeps these
// objects and methods.
TRecapObjects ObjectViews(TKXReview& review, bool future) {
  TRecapObjects views;
  ForEachObject(review, future, [&](TKXObject& object) {
    TRecapObjectView view{SectionCodeOf(object).c_str(), &object.GetData(), {}};
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
      TKXMethod* method = object.GetMethod(i);
      const TKXMVariant* variant = method->GetVariant();
      view.methods.push_back({&method->GetData(), &method->GetResultData(), method->TakesPart(),
                              variant ? variant->code : ""});
    }
    views.push_back(std::move(view));
  });
  return views;
}

// Computes every used object of "Objects" afresh, in one valuation pass: nothing edits the
// appraisal meanwhile.
void RecomputeUsedObjects(TKXReview& review) {
  // A local that lasts to the end of the function, so that the one pass spans all objects.
  const TValuationPass pass(review);
  ForEachObject(review, false, [](TKXObject& object) {
    if (object.GetData().GetBool("Is used")) object.TotalValue();
  });
}

}  // namespace

// The callback captures the review by reference; the returned appraisal must not outlive it.
TRecapAppraisal RecapAppraisalOf(TKXReview& review, TKXDataObject* report) {
  return {review.GetRootData(), ObjectViews(review, false), ObjectViews(review, true), {}, report,
          [&review] { RecomputeUsedObjects(review); }};
}

std::vector<TKXString> RecapitulateReview(TKXReview& review, TKXDataObject* report, double* value) {
  if (!RootRecord(review, "Rekapitulace")) return {};
  const auto type = std::int16_t(review.GetRootData().GetWord("Titulni strana.Typ nemovitosti"));
  // These two types take the summary instead: value is left untouched and no skipped objects are
  // reported.
  if (type == 171 || type == 172) {
    ComputeDevelopmentSummary(review);
    return {};
  }
  TRecapAppraisal appraisal = RecapAppraisalOf(review, report);
  const double result = Recapitulate(appraisal);
  if (value) *value = result;
  return appraisal.skippedObjects;
}
