#include "core/data/KXItemKey.h"

#include <cstring>

namespace {

// Whether a one-component path ends at the value of a row of this type, as a getter asks for
// it (a List's class is asked of the List itself, never through a key).
bool PathEndsAtValue(std::uint8_t type) {
  return kxdata::IsLeafType(type) || type == dtDataObject || type == dtDataLink || type == dtBasic ||
         type == dtList || type == dtReserved20 || type == dtBundle;
}

// Names that a record's lookup reads as more than one item's name.
bool IsPlainItemName(const char* name) {
  return name && *name != '%' && *name != '#' && std::strchr(name, '.') == nullptr;
}

}  // namespace

void TKXItemKey::Resolve(const TKXDataClass* dataClass) {
  class_ = dataClass;
  gone_ = kxrecentrows::classesGone.load(std::memory_order_relaxed);
  const DataItem* row = IsPlainItemName(name_) ? dataClass->GetItem(name_) : nullptr;
  row_ = row && PathEndsAtValue(row->type) ? row : nullptr;
}
