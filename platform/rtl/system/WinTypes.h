#pragma once

#include <cstdint>

// The fixed-width integer types and small records that the platform's interfaces are written
// in. Their widths are the platform's, not this compiler's: LONG stays 32 bits on a 64-bit
// Linux where `long` has 64.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = std::int32_t;

// A time as 100-nanosecond intervals since 1 January 1601 (UTC), split in two halves.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// What a caller may pass when it creates a kernel object (here: a registry key). Our layers
// create everything for the current user only and read no descriptor from it.
struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  void* lpSecurityDescriptor;
  BOOL bInheritHandle;
};
