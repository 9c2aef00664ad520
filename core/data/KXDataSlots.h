#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>

// What the data-model's sources read out of a class row and a record's value slot.

// The element type of a list or vector row, which its sub-type carries.
inline std::uint8_t ElementType(const DataItem& row) { return std::uint8_t(row.sub.Number()); }

// An item that holds an object keeps the object's address in its slot; no slot, no object.
template <class T>
T* ObjectIn(void* slot) {
  return slot ? *static_cast<T**>(slot) : nullptr;
}

// A value handed out as an untyped address, read as the type of its item.
template <class T>
T SlotValue(const void* value) {
  return *static_cast<const T*>(value);
}
