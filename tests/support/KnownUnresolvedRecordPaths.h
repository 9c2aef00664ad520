#pragma once

#include <cstring>

// Record paths that the test runs found unresolved and that are still to be mended, each with the
// code that asked. The hook of the test programs lets these pass and fails on any other; a
// finding goes from this list when it is mended (a misspelt name corrected, an item the class
// lacks added, a lookup over records of several classes asking HasItem first, a test's record
// class or fixture given the item it names). Class and path are as the hook reports them.
struct KnownUnresolvedRecordPath {
  const char* className;
  const char* path;
};

inline constexpr KnownUnresolvedRecordPath kKnownUnresolvedRecordPaths[] = {
    // The land method's parcels asked as "Pozemky.SPodil 1", without an index (ZaziExportTest).
    {"DC_POZEMKY_PM", "Pozemky.SPodil 1"},
};

inline bool IsKnownUnresolvedRecordPath(const char* className, const char* path) {
  for (const KnownUnresolvedRecordPath& known : kKnownUnresolvedRecordPaths)
    if (std::strcmp(known.className, className) == 0 && std::strcmp(known.path, path) == 0) return true;
  return false;
}
