#pragma once

#include <cstring>

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

// The valued objects as the SPZ writer and exports choose them.

inline bool HasSpzSectionCode(TKXObject& object, const char* code) {
  return object.GetSection() && object.GetSection()->code && std::strcmp(object.GetSection()->code, code) == 0;
}

// A used, active object of the building section: a unit of a set of units.
inline bool IsSpzUnitObject(TKXObject& object) {
  TKXDataObject& data = object.GetData();
  return data.GetBool("Is used") && data.GetBool("Is active") && HasSpzSectionCode(object, "SG_OBJEKTY");
}

// The object's first method; null when it has none.
inline TKXMethod* SpzFirstMethod(TKXObject& object) { return object.MethodCount() > 0 ? object.GetMethod(0) : nullptr; }
