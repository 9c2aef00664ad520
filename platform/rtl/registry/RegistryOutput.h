#pragma once

#include "platform/rtl/registry/Registry.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// How the registry functions hand names, data and times to their callers.
namespace reg {

// Copies a name with its 0 byte when the buffer (its size in `length`) holds both; `length`
// becomes the name's length.
inline bool CopyName(std::string_view name, char* buffer, DWORD& length) {
  if (name.size() >= length) return false;
  std::memcpy(buffer, name.data(), name.size());
  buffer[name.size()] = 0;
  length = DWORD(name.size());
  return true;
}

// Without a buffer only the size is told; a buffer too small gets the size needed and
// ERROR_MORE_DATA.
inline LONG CopyData(const std::string& bytes, BYTE* data, DWORD* size) {
  if (!size) return ERROR_SUCCESS;
  const bool fits = bytes.size() <= *size;
  *size = DWORD(bytes.size());
  if (!data) return ERROR_SUCCESS;
  if (!fits) return ERROR_MORE_DATA;
  std::memcpy(data, bytes.data(), bytes.size());
  return ERROR_SUCCESS;
}

inline FILETIME ToFileTime(std::uint64_t time) {
  return FILETIME{DWORD(time & 0xFFFFFFFFu), DWORD(time >> 32)};
}

}  // namespace reg
