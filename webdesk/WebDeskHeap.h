#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

class QString;

// The library's own heap: every block it hands out comes from here and comes back only through
// its release exports. It knows its live blocks, so a release never frees a block that was not
// its own (a caller's text left in a record, a pointer freed twice).

// A new block of the given size (at least one byte), zero-filled.
void* WebDeskAllocate(std::size_t size);
// Frees a live block of the heap and answers true; null and any other pointer are left alone.
bool WebDeskRelease(const void* block);
// Whether the block is a live block of the heap.
bool WebDeskOwns(const void* block);
// The size a live block was made with; 0 for any other pointer.
std::size_t WebDeskBlockSize(const void* block);

// How many blocks are live (what the caller holds and has not given back).
std::size_t WebDeskLiveBlocks();

// A NUL-terminated copy of exactly length + 1 bytes.
char* WebDeskCopyText(const AnsiString& text);
// The same in code page 1250; a character the code page lacks becomes "?".
char* WebDeskCopyText(const QString& text);
// A copy of the bytes (null for none).
void* WebDeskCopyBytes(const void* bytes, std::size_t size);

// A list for up to `rows` records: rows + 1 null slots; the first null slot ends the list.
template <typename Record>
Record** WebDeskNewList(std::size_t rows) {
  return static_cast<Record**>(WebDeskAllocate((rows + 1) * sizeof(Record*)));
}
