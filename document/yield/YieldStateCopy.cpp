/*
 * Saves the target's own IsFuture before Assign runs and puts it back afterwards.
 */
#include "document/yield/YieldStateCopy.h"

#include "core/data/KXDataObject.h"

void AssignYieldDataOfOtherState(TKXDataObject& data, TKXDataObject* source) {
  if (!source || source == &data) return;
  const bool future = data.GetBool("IsFuture");
  data.Assign(source);
  data.SetBool("IsFuture", future);
}
