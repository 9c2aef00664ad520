/*
 * Prepares an emptied, owner-only folder in the user's cache and copies the attachments to be
 * mailed into it. PrepareBankDeliveryFolder returns the path with a closing slash, which the copy
 * names rely on because they append directly to it. An empty path means that the folder could not
 * be prepared.
 */
#include "banks/common/BankDeliveryFolder.h"

#include "banks/common/BankFileNames.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/NativePath.h"
#include "review/recapitulation/RecapitulationRows.h"

#include <QStandardPaths>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

AnsiString PrepareBankDeliveryFolder(const char* name) {
  namespace fs = std::filesystem;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty()) return {};
  const fs::path folder = fs::path(cache.toStdString()) / name;
  std::error_code error;
  fs::create_directories(folder, error);
  // An existing folder is no error for create_directories. The status is that of the entry itself,
  // so a symbolic link under this name is refused even when it leads to a folder.
  if (error || !fs::is_directory(fs::symlink_status(folder, error))) return {};
  // The files are a client's report and data: nobody else on the machine reads them, whatever
  // the umask made of the folder.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) return {};
  // The previous delivery's files have been handed to the mail route by now; a link is removed,
  // never followed.
  std::vector<fs::path> previous;
  // The paths are collected first because removing entries while iterating leaves it unspecified
  // what the iterator still sees.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) previous.push_back(entry.path());
  if (error) return {};
  for (const fs::path& file : previous) fs::remove_all(file, error);
  return FromNativePath(folder.string()) + "/";
}

AnsiString BankAttachmentCopyName(const AnsiString& folder, unsigned number, const AnsiString& fileName) {
  // Eight hexadecimal digits and the closing zero: number 26 gives the prefix "0000001A_", which
  // keeps attachments of the same name apart.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", number);
  return folder + digits + "_" + BareFileName(fileName);
}

void CopyMailedAttachments(TKXDataObject& root, const AnsiString& folder, AnsiString& attachments) {
  constexpr std::uint8_t kFirstMailedKind = 20;
  constexpr std::uint8_t kLastMailedKind = 23;
  TKXDataObject* documents = root.GetDataObject("Podklady");
  if (!documents || documents->TestData("Podklady") != dtList) return;
  unsigned copies = 0;
  ForEachRow(documents->GetList("Podklady"), [&](TKXDataObject& document) {
    if (document.TestData("Soubory") != dtList) return;
    ForEachRow(document.GetList("Soubory"), [&](TKXDataObject& entry) {
      const std::uint8_t kind = entry.GetByte("Druh podkladu");
      if (kind < kFirstMailedKind || kind > kLastMailedKind) return;
      const TKXFile* file = entry.GetFile("Soubor1");
      if (!file || file->IsEmpty()) return;
      // The counter rises only for files really copied and runs on across all documents, so the
      // numbers have no gaps.
      const AnsiString copy = BankAttachmentCopyName(folder, ++copies, file->FileName());
      file->SaveFile(copy);
      attachments += copy + ";";
    });
  });
}
