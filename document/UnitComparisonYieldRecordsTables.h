#pragma once

#include "core/KXDataClass.h"

// Rows of the unit-overview and yield class tables. The tables are constant-initialised, so a
// table may name any class of the family whatever the order in which the classes are declared.
namespace unityield {

// An item written with the record.
constexpr DataItem Saved(const char* name, std::uint8_t type, DataSub sub = nullptr,
                         const char* description = nullptr) {
  return DataItem{name, type, sub, 0, 0, 1, description};
}

// An item that lives only at run time: left out of a written record, and after reading it
// keeps its initial value.
constexpr DataItem RunTime(const char* name, std::uint8_t type, DataSub sub = nullptr) {
  return DataItem{name, type, sub, 0, 0, 0, nullptr};
}

constexpr DataItem EndOfTable() { return DataItem{nullptr, dtNone, nullptr, 0, 0, 0, nullptr}; }

// Each declares its classes in registration order.
void DeclareOverviewItemClass();
// The comparable unit and the two kinds of unit type.
void DeclareUnitTypeClasses();
void DeclareOverviewClass();
void DeclareSizeCoefficientClass();
void DeclareYieldClasses();

}  // namespace unityield
