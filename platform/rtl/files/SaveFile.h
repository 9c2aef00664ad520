#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

// What a save does when a file already holds the target's name.
enum class TExistingTarget {
  Replace,  // replace it in one step
  Keep,     // leave it as it is and fail with EFCreateError
};

// Writes the bytes to a temporary file in the target's folder, syncs it to the disk and puts
// it at the target's name (renamed over an existing file, or given the name only while the
// name is free), then syncs the folder. A crash or a power cut at any moment leaves the
// target either as it was or holding all the bytes, and once the call returns the new
// content survives a power cut. A replaced file keeps its permissions; a new one gets the
// usual ones. Stale temporaries of killed saves in the folder are removed first (see
// SaveTemporary.h). On failure the temporary is removed and EFCreateError (the temporary
// cannot be made, or the name is taken and must be kept) or EWriteError carries the path and
// the system's text (a full disk among them).
void SaveFileDurably(const AnsiString& path, const char* data, std::size_t size, TExistingTarget existing);

inline void SaveFileReplacing(const AnsiString& path, const char* data, std::size_t size) {
  SaveFileDurably(path, data, size, TExistingTarget::Replace);
}
inline void SaveFileReplacing(const AnsiString& path, const AnsiString& bytes) {
  SaveFileReplacing(path, bytes.data(), bytes.size());
}
