/*
 * Collects the records from which a protocol is filled. The state class on the title page decides
 * in which state the main object is looked up, so it is read first. The result holds bare pointers
 * and owns nothing.
 */
#include "services/protocols/compute/ProtocolAppraisal.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstring>

ProtocolAppraisal ProtocolAppraisalOf(TKXReview& review) {
  ProtocolAppraisal appraisal;
  appraisal.root = &review.GetRootData();
  const bool future = ReadAppraisalCodes(*appraisal.root).stateClass == 3;
  if (TKXObject* object = review.FindObject("SG_OBJEKTY", future)) {
    appraisal.mainObject = true;
    if (TKXMethod* method = object->MethodCount() ? object->GetMethod(0) : nullptr) {
      appraisal.mainMethodData = &method->GetData();
      const TKXMVariant* variant = method->GetVariant();
      // A missing variant or a null code counts as no budget, which also keeps strcmp away from a
      // null pointer.
      appraisal.mainMethodIsBudget = variant && variant->code && std::strcmp(variant->code, "Vecna Rozpocet") == 0;
    }
  }
  appraisal.landMethodData = review.FindMethodData("SG_POZEMKY", false);
  return appraisal;
}

double ProtocolFutureReproductionCost(TKXDataObject& root) {
  const double cost = root.GetDouble("Rekapitulace.Reprodukcni stavby BS");
  // Empty and zero both fall back, so the result is never 0.
  return is_NaN(cost) || cost == 0.0 ? 10000000.0 : cost;
}
