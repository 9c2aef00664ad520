/*
 * Overwrites one comparison record with another, saving two of the target's items first.
 */
#include "appraisal/methods/comparison/market/ComparisonTakeOver.h"

#include "core/data/KXDataObject.h"

void TakeOverComparison(TKXDataObject& target, TKXDataObject& source) {
  if (&target == &source) return;
  const bool future = target.GetBool("IsFuture");
  TKXDataObject* const overview = target.GetDataObject("Prehled jednotek");
  target.Assign(&source);
  target.SetBool("IsFuture", future);
  // GetDataObject gives access to the stored pointer itself, so this relinks the overview.
  target.GetDataObject("Prehled jednotek") = overview;
}
