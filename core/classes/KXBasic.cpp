/*
 * Gives the root class its neutral defaults, while GetName and Duplicate reach the record through
 * the virtual _get_class_desc, so a derived object that overrides it is named and copied by its
 * own class.
 */
#include "core/classes/KXBasic.h"

_class_description* TKXBasic::class_desc = nullptr;

void TKXBasic::RegisterClass() { class_desc = TKXClass::RegistryClass("TKXBasic", "NoParent", nullptr, nullptr); }

_class_description* TKXBasic::_get_class_desc() const { return class_desc; }

bool TKXBasic::IsConsistent(TKXConsistList&) { return false; }

void TKXBasic::BasicAssign(TKXBasic*) {}

void* TKXBasic::GetInternalData() { return nullptr; }

std::uint32_t TKXBasic::WriteGetSize() { return 0; }

TKXString TKXBasic::GetName() const {
  const _class_description* record = _get_class_desc();
  return TKXString(record ? record->name : "");
}

TKXBasic* TKXBasic::Duplicate() const {
  const _class_description* record = _get_class_desc();
  // A missing record, as before RegisterClass, gives null too.
  return record && record->copy ? record->copy(this) : nullptr;
}
