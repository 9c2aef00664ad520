/*
 * Resets "DataValuo" with kNoIndex in the comparables of the first method of "SG_POROVNANI", once
 * for each value of the future flag.
 */
#include "ValuoCleanup.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "review/model/Posudek.h"
#include "review/model/PosudekMethod.h"
#include "review/model/PosudekObject.h"

void RemoveValuoDetails(TKXReview& review) {
  for (const bool future : {false, true}) {
    TKXObject* object = review.FindObject("SG_POROVNANI", future);
    if (!object) continue;
    TKXMethod* method = object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
    if (!method) return;
    TKXList* comparables = method->GetData().GetList("Seznam");
    // A missing list ends the loop at once, and an item that is no data object is passed over.
    for (std::uint16_t i = 0; comparables && i < comparables->GetCount(); ++i)
      if (auto* comparable = dynamic_cast<TKXDataObject*>(comparables->GetItem(i)))
        comparable->CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
  }
}
