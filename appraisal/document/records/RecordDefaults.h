#pragma once

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

#include <cstdint>
#include <initializer_list>

// What the default routines of the data classes do to many items at once.

// Each named sub-record made, so that a new record holds them empty rather than missing.
inline void CreateSubRecords(TKXDataObject* object, std::initializer_list<const char*> items) {
  for (const char* item : items) object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

// Each named Byte item set to one value.
inline void SetBytes(TKXDataObject* object, std::initializer_list<const char*> items, std::uint8_t value) {
  for (const char* item : items) object->SetByte(item, value);
}

// Each named Double item left without a value.
inline void SetNoValue(TKXDataObject* object, std::initializer_list<const char*> items) {
  for (const char* item : items) object->SetDouble(item, KX_NaN);
}
