#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <vector>

class TKXAppStatus;
class TKXDataObject;

// The recently used files between runs: "MRU List" of the option group "Program", twenty
// entries, newest first.
inline constexpr int kStoredMRUItems = 20;

// Adds the stored entries to the application status oldest first, so that its list ends in
// the stored order. Empty entries are left out.
void LoadRecentFiles(TKXAppStatus& status, TKXDataObject& program);
// Writes the list back: entry n is the n-th recently used file that exists and is not open.
void StoreRecentFiles(const TKXAppStatus& status, TKXDataObject& program);
// Writes the list as it stands while the program runs, the open files included, so that a run
// that ends without its shut-down leaves them listed: entry n is the n-th listed file that
// exists.
void StoreListedRecentFiles(const TKXAppStatus& status, TKXDataObject& program);

// A recently used file as a menu or list line shows it.
struct RecentFileEntry {
  // Its position counting from 1, ". " and the file name without its folder.
  TKXString Caption;
  TKXString Path;
};

// The first count recently used files that exist and are not open, numbered without gaps.
std::vector<RecentFileEntry> RecentFileEntries(const TKXAppStatus& status, int count);
