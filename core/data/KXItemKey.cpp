#include "core/data/KXItemKey.h"

#include "core/text/KXString.h"

#include <cstring>
#include <utility>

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
  const std::uint64_t gone = kxrecentrows::classesGone.load(std::memory_order_relaxed);
  if (gone != gone_) found_[0] = found_[1] = Found();
  gone_ = gone;
  if (found_[1].dataClass == dataClass) {
    std::swap(found_[0], found_[1]);
    return;
  }
  const DataItem* row = IsPlainItemName(name_) ? dataClass->GetItem(name_) : nullptr;
  found_[1] = found_[0];
  found_[0] = {dataClass, row && PathEndsAtValue(row->type) ? row : nullptr};
}

void TKXItemKey::SetString(TKXDataObject& record, const TKXString& value) {
  if (TKXString* item = ObjectIn<TKXString>(ValueIn(record))) *item = value;
  else record.SetString(name_, value);
}

void TKXItemKey::SetString(TKXDataObject& record, const char* text) {
  if (TKXString* item = ObjectIn<TKXString>(ValueIn(record))) *item = text;
  else record.SetString(name_, text);
}

void TKXItemKey::SetString(TKXDataObject& record, const AnsiString& text) {
  if (TKXString* item = ObjectIn<TKXString>(ValueIn(record))) *item = text;
  else record.SetString(name_, text);
}
