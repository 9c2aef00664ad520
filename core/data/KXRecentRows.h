#pragma once

#include "core/data/KXDataClass.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The rows a thread found last by name, keyed by their class and by where the name's text
// lies: the program looks the same literal paths up over and over, and a hit spares hashing
// the name. A row once found for a name stays that name's row as long as its class lives
// (rows are only ever added, under names not yet taken), so an entry holds while no class
// has gone since it was made; and it counts only when the row's name is the text now there,
// since a caller's buffer may hold another name at the same place later. Text in the
// program's read-only data never changes, so a path there, once found, needs no second
// look at its name. Only names without a "." are kept, so that an entry also answers for a
// path that the name leads.
namespace kxrecentrows {

struct Entry {
  const TKXDataClass* dataClass = nullptr;
  const char* text = nullptr;
  DataItem* row = nullptr;
  // The count of classes gone when the entry was made, whether the path's text cannot change
  // and the length of the row's name, packed so that the two entries of a place fill one
  // cache line: a lookup reads one line of the table.
  std::uint64_t stamp = 0;
};

inline constexpr unsigned kSizeBits = 8;
inline constexpr std::uint64_t kConstantPath = std::uint64_t(1) << kSizeBits;
inline constexpr unsigned kGoneShift = kSizeBits + 1;
// Longer names are not kept.
inline constexpr std::size_t kLongestKeptName = (std::size_t(1) << kSizeBits) - 1;

inline std::uint64_t Stamp(std::uint64_t gone, bool constantPath, std::size_t size) {
  return gone << kGoneShift | (constantPath ? kConstantPath : 0) | size;
}
inline std::size_t SizeOf(const Entry& entry) { return std::size_t(entry.stamp & kLongestKeptName); }
inline bool IsConstantPath(const Entry& entry) { return (entry.stamp & kConstantPath) != 0; }

// A computation reads and writes several hundred names of many classes. Each lookup has two
// places in a table a few times as large, the one found last in the first: names that meet
// in one place keep each other instead of displacing each other.
inline constexpr unsigned kSetBits = 10;
inline constexpr std::size_t kWays = 2;

struct alignas(64) Set {
  Entry ways[kWays];
};

// Counts the classes destroyed so far: an entry made before one went may name its rows.
extern std::atomic<std::uint64_t> classesGone;
extern thread_local Set sets[std::size_t(1) << kSetBits];

// Whether the entry was made after the last class went.
inline bool IsCurrent(const Entry& entry) {
  return entry.stamp >> kGoneShift == (classesGone.load(std::memory_order_relaxed) << kGoneShift) >> kGoneShift;
}

inline Set& SetFor(const TKXDataClass* dataClass, const char* text) {
  const auto key =
      std::uint64_t(reinterpret_cast<std::uintptr_t>(text) ^ (reinterpret_cast<std::uintptr_t>(dataClass) >> 4));
  return sets[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSetBits)];
}

// The entry of the text in the class, null when none is kept.
inline Entry* EntryOf(const TKXDataClass* dataClass, const char* text) {
  Set& set = SetFor(dataClass, text);
  for (Entry& entry : set.ways)
    if (entry.dataClass == dataClass && entry.text == text) return &entry;
  return nullptr;
}

// Keeps a new entry first in its set; the one it displaces moves to the second place. A name
// too long for the entry is not kept.
inline void Keep(const TKXDataClass* dataClass, const char* text, DataItem* row, bool constantPath,
                 std::size_t size) {
  if (size > kLongestKeptName) return;
  Set& set = SetFor(dataClass, text);
  if (set.ways[0].dataClass != dataClass || set.ways[0].text != text) set.ways[1] = set.ways[0];
  set.ways[0] = {dataClass, text, row, Stamp(classesGone.load(std::memory_order_relaxed), constantPath, size)};
}

// Whether the text lies in the program's read-only data.
bool IsProgramConstant(const char* text);

// The row that the path's first component names, when this thread found it last; null
// otherwise, and the caller asks the class.
inline DataItem* LeadingRowFoundBefore(const TKXDataClass* dataClass, const char* path, std::size_t& length) {
  const Entry* entry = EntryOf(dataClass, path);
  if (!entry || !IsCurrent(*entry)) return nullptr;
  const std::size_t size = SizeOf(*entry);
  if (!IsConstantPath(*entry) &&
      (std::strncmp(entry->row->name, path, size) != 0 || (path[size] != '\0' && path[size] != '.')))
    return nullptr;
  length = size;
  return entry->row;
}

}  // namespace kxrecentrows
