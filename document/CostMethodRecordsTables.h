#pragma once

#include "core/KXDataClass.h"

// Rows of the cost-method class tables. The tables are constant-initialised, so a table may
// name any class of the family whatever the order in which the classes are declared.
namespace costmethod {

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

constexpr DataItem EndOfTable() { return DataItem{nullptr, dtNone, nullptr, 0, 0, 0, nullptr}; }

// Each declares its group of classes in registration order.
void DeclareDepreciationClasses();
void DeclareOwnershipShareClasses();
void DeclareAreaClasses();
void DeclareElementClasses();
void DeclareCostFloorClass();
void DeclareEnergyClasses();
void DeclareVariantClasses();
// Binds the variant inputs' sub-classes that a higher library registers.
void BindVariantSubClasses();

}  // namespace costmethod
