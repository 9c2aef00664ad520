/*
 * Compares two method slots by the ids of their method entries, not by address.
 */
#include "appraisal/review/model/MethodEntry.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"

bool IsSameMethodEntry(const TKXMethodDesc* first, const TKXMethodDesc* second) {
  return first && second && first->method && second->method && first->method->id == second->method->id;
}
