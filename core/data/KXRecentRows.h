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
  std::uint32_t size = 0;
  // Set when the entry was made for a path whose text cannot change.
  bool constantPath = false;
  std::uint64_t classesGone = 0;
  DataItem* row = nullptr;
};

// A computation reads and writes several hundred names of many classes. Each lookup has two
// places in a table a few times as large, the one found last in the first: names that meet
// in one place keep each other instead of displacing each other.
inline constexpr unsigned kSetBits = 10;
inline constexpr std::size_t kWays = 2;

struct Set {
  Entry ways[kWays];
};

// Counts the classes destroyed so far: an entry made before one went may name its rows.
extern std::atomic<std::uint64_t> classesGone;
extern thread_local Set sets[std::size_t(1) << kSetBits];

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

// Keeps a new entry first in its set; the one it displaces moves to the second place.
inline void Keep(const Entry& made) {
  Set& set = SetFor(made.dataClass, made.text);
  if (set.ways[0].dataClass != made.dataClass || set.ways[0].text != made.text) set.ways[1] = set.ways[0];
  set.ways[0] = made;
}

// Whether the text lies in the program's read-only data.
bool IsProgramConstant(const char* text);

// The row that the path's first component names, when this thread found it last; null
// otherwise, and the caller asks the class.
inline DataItem* LeadingRowFoundBefore(const TKXDataClass* dataClass, const char* path, std::size_t& length) {
  const Entry* entry = EntryOf(dataClass, path);
  if (!entry || entry->classesGone != classesGone.load(std::memory_order_relaxed)) return nullptr;
  if (!entry->constantPath && (std::strncmp(entry->row->name, path, entry->size) != 0 ||
                               (path[entry->size] != '\0' && path[entry->size] != '.')))
    return nullptr;
  length = entry->size;
  return entry->row;
}

}  // namespace kxrecentrows
