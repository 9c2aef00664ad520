#pragma once

#include "core/data/KXDataClass.h"

// Builders of the rows of a class's constant table, so that the table reads as what is stored
// and what lives only at run time, and stays constant-initialised.
namespace kxrows {

// An item written with the record.
constexpr DataItem Saved(const char* name, std::uint8_t type, DataSub sub = nullptr,
                         const char* description = nullptr) {
  return DataItem{name, type, sub, 0, 0, 1, description};
}

// An item that lives only at run time: left out of a written record, and after reading it
// keeps its initial value.
constexpr DataItem RunTime(const char* name, std::uint8_t type, DataSub sub = nullptr,
                           const char* description = nullptr) {
  return DataItem{name, type, sub, 0, 0, 0, description};
}

// A stored Array of count elements of the element type.
constexpr DataItem SavedArray(const char* name, std::uint8_t elementType, std::uint16_t count) {
  return DataItem{name, dtArray, DataSub(int(elementType)), count, 0, 1, nullptr};
}

// An Array of count elements of the element type that lives only at run time.
constexpr DataItem RunTimeArray(const char* name, std::uint8_t elementType, std::uint16_t count) {
  return DataItem{name, dtArray, DataSub(int(elementType)), count, 0, 0, nullptr};
}

constexpr DataItem EndOfTable() { return DataItem{nullptr, dtNone, nullptr, 0, 0, 0, nullptr}; }

}  // namespace kxrows
