#pragma once

#include "AnsiString.h"

#include <cstddef>

// Writes the bytes to a temporary file in the target's folder and renames it over the
// target, so the target is either left as it was or holds all the bytes. A replaced file
// keeps its permissions. On failure the temporary file is removed and EFCreateError (the
// temporary cannot be made) or EWriteError carries the system's text.
void SaveFileReplacing(const AnsiString& path, const char* data, std::size_t size);
inline void SaveFileReplacing(const AnsiString& path, const AnsiString& bytes) {
  SaveFileReplacing(path, bytes.data(), bytes.size());
}
