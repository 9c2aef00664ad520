/*
 * Each folder is read with its own directory search, and every entry except "." and ".." goes to
 * ReportFolder or ReportFile, which call the stored callbacks. Find and ReportFolder call each
 * other, so a recursive walk holds one open search for each level of nesting.
 */
#include "core/system/DirIterator.h"

#include "core/errors/KXException.h"
#include "core/system/KXPath.h"
#include "platform/rtl/files/FileSearch.h"
#include "platform/rtl/system/SystemError.h"

#include <utility>

DirIterator::DirIterator(const TKXString& folder, const TKXString& mask, bool recursive,
                         Function fileFunction, Function folderFunction, std::int32_t attributes)
    : folder_(folder),
      mask_(mask),
      attributes_(attributes),
      recursive_(recursive),
      fileFunction_(fileFunction),
      folderFunction_(folderFunction) {}

DirIterator::DirIterator(const TKXString& folder, const TKXString& mask, bool recursive,
                         Method fileMethod, Method folderMethod, std::int32_t attributes)
    : folder_(folder),
      mask_(mask),
      attributes_(attributes),
      recursive_(recursive),
      fileMethod_(std::move(fileMethod)),
      folderMethod_(std::move(folderMethod)) {}

void DirIterator::Run() { Find(folder_); }

void DirIterator::Find(const TKXString& folder) {
  TKXString base(folder);
  AddBackslash(base);
  filesys::Search search;
  for (bool found = search.First(AnsiString(base + mask_)); found; found = search.Next()) {
    const filesys::SearchEntry& entry = search.Entry();
    // Without this test a recursive walk would enter the same folder again through "." and climb
    // out of it through "..".
    if (entry.name == "." || entry.name == "..") continue;
    const TKXString path = base + entry.name.c_str();
    if (entry.attributes & filesys::kDirectory)
      ReportFolder(path, entry.attributes);
    else
      ReportFile(path, entry.attributes);
  }
  // The loop ends both when the entries run out and when the search fails; only the error code
  // tells the two apart.
  if (search.Error() != 0) throw EKXException(SystemErrorMessage(search.Error()));
}

void DirIterator::ReportFolder(const TKXString& path, std::uint32_t attributes) {
  if (recursive_ && !(attributes & filesys::kSymLink)) Find(path);
  if (folderFunction_) folderFunction_(path);
  if (folderMethod_) folderMethod_(path);
}

void DirIterator::ReportFile(const TKXString& path, std::uint32_t attributes) {
  constexpr std::uint32_t kFileAttributes =
      filesys::kReadOnly | filesys::kHidden | filesys::kSystem | filesys::kArchive;
  // With the filter 0x3, a file with 0x21 gives 0x1 and is reported, while one with 0x20 gives 0
  // and is skipped.
  if (attributes_ != 0 && !(attributes & std::uint32_t(attributes_) & kFileAttributes)) return;
  if (fileFunction_) fileFunction_(path);
  if (fileMethod_) fileMethod_(path);
}
