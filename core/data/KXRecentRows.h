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

// A computation reads and writes a few hundred names of several classes: a table about
// five times as large keeps most of them from displacing each other.
inline constexpr unsigned kEntryBits = 11;
inline constexpr std::size_t kEntries = std::size_t(1) << kEntryBits;

// Counts the classes destroyed so far: an entry made before one went may name its rows.
extern std::atomic<std::uint64_t> classesGone;
extern thread_local Entry entries[kEntries];

inline Entry& EntryFor(const TKXDataClass* dataClass, const char* text) {
  const auto key =
      std::uint64_t(reinterpret_cast<std::uintptr_t>(text) ^ (reinterpret_cast<std::uintptr_t>(dataClass) >> 4));
  return entries[(key * 0x9E3779B97F4A7C15ull) >> (64 - kEntryBits)];
}

// Whether the text lies in the program's read-only data.
bool IsProgramConstant(const char* text);

// The row that the path's first component names, when this thread found it last; null
// otherwise, and the caller asks the class.
inline DataItem* LeadingRowFoundBefore(const TKXDataClass* dataClass, const char* path, std::size_t& length) {
  const Entry& entry = EntryFor(dataClass, path);
  if (entry.dataClass != dataClass || entry.text != path ||
      entry.classesGone != classesGone.load(std::memory_order_relaxed))
    return nullptr;
  if (!entry.constantPath && (std::strncmp(entry.row->name, path, entry.size) != 0 ||
                              (path[entry.size] != '\0' && path[entry.size] != '.')))
    return nullptr;
  length = entry.size;
  return entry.row;
}

}  // namespace kxrecentrows
