/*
 * Replaces the Valuo records of an appraisal's comparables with empty ones and words the result
 * for the user. The count that RemoveValuoDetails returns is what ValuoDetailsRemovedText expects.
 */
#include "ValuoCleanup.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "core/data/KXList.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <string>

int RemoveValuoDetails(TKXReview& review) {
  int emptied = 0;
  for (const bool future : {false, true}) {
    TKXObject* object = review.FindObject("SG_POROVNANI", future);
    if (!object) continue;
    TKXMethod* method = object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
    // This leaves the whole clean-up, not just this state. The count from the state already
    // handled is still returned.
    if (!method) return emptied;
    TKXList* comparables = method->GetData().GetList("Seznam");
    for (std::uint16_t i = 0; comparables && i < comparables->GetCount(); ++i)
      if (auto* comparable = dynamic_cast<TKXDataObject*>(comparables->GetItem(i))) {
        comparable->CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
        // Counts each comparable given a new record, whether or not it held details before.
        ++emptied;
      }
  }
  return emptied;
}

AnsiString ValuoDetailsRemovedText(int comparables) {
  if (comparables == 0)
    return "Odhad neobsahuje žádné srovnávací nemovitosti s detailními záznamy databáze Valuo, nebylo nic "
           "odstraněno."_cp;
  return "Detailní záznamy databáze Valuo byly z odhadu odstraněny (počet srovnávacích nemovitostí: "_cp +
         std::to_string(comparables) + ").";
}
