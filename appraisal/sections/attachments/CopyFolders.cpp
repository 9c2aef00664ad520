/*
 * Makes temporary folders and keeps their QTemporaryDir objects in a program-long list, since
 * destroying such an object deletes its folder.
 */
#include "appraisal/sections/attachments/CopyFolders.h"

#include "platform/rtl/files/NativePath.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Removed with their contents when the program exits.
std::vector<std::unique_ptr<QTemporaryDir>>& ProgramCopyFolders() {
  static std::vector<std::unique_ptr<QTemporaryDir>> folders;
  return folders;
}

}  // namespace

AnsiString MakeCopyFolder() {
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) return {};
  const AnsiString path = FromNativePath(folder->path().toStdString());
  // The path is read before this move, which leaves the local pointer null.
  ProgramCopyFolders().push_back(std::move(folder));
  return path;
}
