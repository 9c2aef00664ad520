/*
 * Finds the appraisal's title-deed data, null when no appraisal is set, and tests its subject code
 * for a unit.
 */
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

TKXDataObject* ComparableAppraisal::Deeds() const {
  return appraisal ? appraisal->GetDataObject("Listy vlastnictvi") : nullptr;
}

bool ComparableAppraisal::IsUnit() const { return subject == psUnit; }
