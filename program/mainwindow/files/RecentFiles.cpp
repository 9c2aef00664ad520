/*
 * Moves the recently used files between the application status and the stored option slots, and
 * numbers them for display. Both writers fill no more slots than the smaller of the status's
 * maximum and kStoredMRUItems.
 */
#include "RecentFiles.h"

#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "framework/document/KXAppStatus.h"

#include <algorithm>

void LoadRecentFiles(TKXAppStatus& status, TKXDataObject& program) {
  for (int index = status.GetMaxMRUItems() - 1; index >= 0; --index) {
    // The status may allow more items than are stored; those indexes have no slot to read.
    if (index >= kStoredMRUItems) continue;
    const TKXString& path = program.GetString("MRU List.%", std::uint16_t(index));
    if (!path.IsEmpty()) status.AddMRUItem(path);
  }
}

void StoreRecentFiles(const TKXAppStatus& status, TKXDataObject& program) {
  const int count = std::min(status.GetMaxMRUItems(), kStoredMRUItems);
  for (int index = 0; index < count; ++index)
    program.SetString("MRU List.%", status.GetMRUItem(std::uint32_t(index)), std::uint16_t(index));
}

void StoreListedRecentFiles(const TKXAppStatus& status, TKXDataObject& program) {
  const int count = std::min(status.GetMaxMRUItems(), kStoredMRUItems);
  int index = 0;
  for (const TKXString& path : status.MRUItems()) {
    if (index >= count) break;
    // The index moves on only when a path is written, so a missing file leaves no gap: of A, B and
    // C without B, A goes to slot 0 and C to slot 1.
    if (FileExist(path)) program.SetString("MRU List.%", path, std::uint16_t(index++));
  }
  // The remaining slots are emptied, or paths from an earlier, longer list would come back at the
  // next load.
  for (; index < count; ++index) program.SetString("MRU List.%", TKXString(), std::uint16_t(index));
}

std::vector<RecentFileEntry> RecentFileEntries(const TKXAppStatus& status, int count) {
  std::vector<RecentFileEntry> entries;
  for (int index = 0; index < count; ++index) {
    const TKXString path = status.GetMRUItem(std::uint32_t(index));
    // The first empty item ends the list, even when count asks for more.
    if (path.IsEmpty()) break;
    TKXString caption;
    caption.PrintF("%d. ", int(entries.size()) + 1);
    caption += GetName(path);
    entries.push_back({caption, path});
  }
  return entries;
}
