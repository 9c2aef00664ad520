#pragma once

#include "webdesk/WebDeskHeap.h"

#include <cstddef>

// Frees a result list of the lookups: each record up to the first null slot (never past the
// list's own block) with what `release` frees inside it, then the list. A list or a record that
// the library did not hand out is left alone.
template <typename Record, typename Release>
void ReleaseLookupList(Record** list, Release release) {
  if (!WebDeskOwns(list)) return;
  const std::size_t slotCount = WebDeskBlockSize(list) / sizeof(Record*);
  for (std::size_t i = 0; i < slotCount && list[i]; ++i) {
    if (!WebDeskOwns(list[i])) continue;
    release(*list[i]);
    WebDeskRelease(list[i]);
  }
  WebDeskRelease(list);
}

// A copy of a text for a record; null for an empty one.
inline char* LookupText(const AnsiString& text) { return text.empty() ? nullptr : WebDeskCopyText(text); }
