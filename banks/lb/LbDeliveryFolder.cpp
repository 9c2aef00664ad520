#include "banks/lb/LbDeliveryFolder.h"

#include "banks/common/BankFileNames.h"
#include "platform/rtl/files/NativePath.h"

#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

AnsiString PrepareLbDeliveryFolder() {
  namespace fs = std::filesystem;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty()) return {};
  const fs::path folder = fs::path(cache.toStdString()) / "lb-delivery";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(fs::symlink_status(folder, error))) return {};
  // The files are a client's report and data: nobody else on the machine reads them, whatever
  // the umask made of the folder.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) return {};
  // The previous delivery's files have been handed to the mail route by now; a link is removed,
  // never followed.
  std::vector<fs::path> previous;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) previous.push_back(entry.path());
  if (error) return {};
  for (const fs::path& file : previous) fs::remove_all(file, error);
  return FromNativePath(folder.string()) + "/";
}

AnsiString LbAttachmentCopyName(const AnsiString& folder, unsigned number, const AnsiString& fileName) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", number);
  return folder + digits + "_" + BareFileName(fileName);
}
