/*
 * Overwrites one yield data object with another's content while keeping what ties it to its own
 * state.
 */
#include "appraisal/document/yield/YieldStateCopy.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"

void AssignYieldDataOfOtherState(TKXDataObject& data, TKXDataObject* source) {
  if (!source || source == &data) return;
  // Both values must be read before Assign, which would replace them with the source's.
  const bool future = data.GetBool("IsFuture");
  TKXDataObject* overview = data.TestData("Prehled jednotek") == dtDataLink ? data.GetDataObject("Prehled jednotek") : nullptr;
  data.Assign(source);
  data.SetBool("IsFuture", future);
  if (data.TestData("Prehled jednotek") == dtDataLink) data.GetDataObject("Prehled jednotek") = overview;
}
