#pragma once

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"

#include <cstdint>

// Walks the records of a List item in order; elements without a record are skipped and a
// missing list walks nothing.
template <class Visit>
void ForEachRecord(TKXList* list, Visit visit) {
  if (!list) return;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXBasic* element = list->GetItem(i);
    if (auto* record = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr) visit(record);
  }
}

// The record at a position of a list whose elements are all records (a family-house overview's
// rows); any other element raises std::bad_cast.
inline TKXDataObject& RecordAt(TKXList& list, std::uint16_t position) {
  return dynamic_cast<TKXDataObject&>(*list.GetItem(position));
}
