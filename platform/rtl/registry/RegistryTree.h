#pragma once

#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The registry store's tree in memory, and the rules for its names. Used by the registry
// functions and their file format only.
namespace reg {

inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxValueNameLength = 16383;
inline constexpr std::size_t kMaxDepth = 512;
// Values hold settings and small saved objects; a bound keeps a damaged or hostile file from
// asking for gigabytes.
inline constexpr std::size_t kMaxValueSize = 16u << 20;

// Case-insensitive order and equality of code page 1250 names.
int CompareNames(std::string_view a, std::string_view b);
bool SameName(std::string_view a, std::string_view b);
bool IsValidKeyName(std::string_view name);
bool IsValidValueName(std::string_view name);

// The current time as a FILETIME count (100 ns since 1601).
std::uint64_t FileTimeNow();

struct TRegValue {
  AnsiString name;
  DWORD type = 0;
  std::string data;
};

struct TRegKey {
  AnsiString name;
  std::uint64_t lastWrite = 0;
  // In the order they were first written, as the platform enumerates them.
  std::vector<TRegValue> values;
  // In the order of their names, as the platform enumerates them.
  std::vector<TRegKey> subkeys;

  TRegValue* FindValue(std::string_view valueName);
  const TRegValue* FindValue(std::string_view valueName) const;
  TRegKey* FindSubkey(std::string_view keyName);
  const TRegKey* FindSubkey(std::string_view keyName) const;
  // The key at the end of the path below this one, or null.
  TRegKey* Find(const std::vector<AnsiString>& path);
  const TRegKey* Find(const std::vector<AnsiString>& path) const;

  // Adds a sub-key in its place; the name must not exist yet.
  TRegKey& AddSubkey(std::string_view keyName, std::uint64_t time);
  bool RemoveSubkey(std::string_view keyName);
  bool RemoveValue(std::string_view valueName);
};

}  // namespace reg
