/*
 * Keeps one waiting object and one waiting method in function-local statics that start as null;
 * setting replaces one not yet taken, and taking hands out the pointer and leaves null.
 */
#include "appraisal/review/model/PendingValuation.h"

#include <utility>

namespace {

TKXObject*& PendingObjectSlot() {
  static TKXObject* object = nullptr;
  return object;
}

TKXMethod*& PendingMethodSlot() {
  static TKXMethod* method = nullptr;
  return method;
}

}  // namespace

void SetPendingObject(TKXObject* object) { PendingObjectSlot() = object; }

TKXObject* TakePendingObject() { return std::exchange(PendingObjectSlot(), nullptr); }

void SetPendingMethod(TKXMethod* method) { PendingMethodSlot() = method; }

TKXMethod* TakePendingMethod() { return std::exchange(PendingMethodSlot(), nullptr); }
