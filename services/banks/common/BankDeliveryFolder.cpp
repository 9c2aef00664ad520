/*
 * Keeps the folders in the user's cache through which copies of an appraisal's files pass on their
 * way to the mail. A delivery first calls PrepareBankDeliveryFolder, which empties the folder, and
 * then hands the returned text to CopyMailedAttachments, which fills it and extends the list of
 * attachments. The clearing functions empty the folders later, for one name or for the registered
 * banks. Preparing again removes the earlier copies, so they must have been taken over by then.
 */
#include "services/banks/common/BankDeliveryFolder.h"

#include "services/banks/common/BankFileNames.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/NativePath.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <QStandardPaths>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

std::filesystem::path BankDeliveryFolderPath(const char* name) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // Joined to an empty cache path, the name alone would be a relative path in the current
  // directory; callers take the empty path as no folder.
  if (cache.isEmpty()) return {};
  return std::filesystem::path(cache.toStdString()) / name;
}

// The previous delivery's files have been handed to the mail route by now; a link is removed,
// never followed. False when the folder cannot be read.
bool RemoveBankDeliveryFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> previous;
  // The entries are gathered before the first removal, because it is unspecified whether a running
  // directory iterator notices files deleted under it.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) previous.push_back(entry.path());
  if (error) return false;
  for (const fs::path& file : previous) fs::remove_all(file, error);
  return true;
}

}  // namespace

AnsiString PrepareBankDeliveryFolder(const char* name) {
  namespace fs = std::filesystem;
  const fs::path folder = BankDeliveryFolderPath(name);
  if (folder.empty()) return {};
  std::error_code error;
  fs::create_directories(folder, error);
  // symlink_status looks at the entry itself, so a link standing in the folder's place is no
  // directory and ends here, before the permissions and the removal could reach its target.
  if (error || !fs::is_directory(fs::symlink_status(folder, error))) return {};
  // The files are a client's report and data: nobody else on the machine reads them, whatever
  // the umask made of the folder.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error || !RemoveBankDeliveryFiles(folder)) return {};
  return FromNativePath(folder.string()) + "/";
}

void ClearBankDeliveryFolder(const char* name) {
  const std::filesystem::path folder = BankDeliveryFolderPath(name);
  std::error_code error;
  if (!folder.empty() && std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)))
    RemoveBankDeliveryFiles(folder);
}

void ClearRegisteredBankDeliveryFolders() {
  for (const TBankDescription* bank : RegisteredBanks())
    for (const char* folder : bank->deliveryFolders) ClearBankDeliveryFolder(folder);
}

AnsiString BankAttachmentCopyName(const AnsiString& folder, unsigned number, const AnsiString& fileName) {
  // Eight digits and the closing zero; number 26 with "plan.pdf" gives "0000001A_plan.pdf".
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
      // The counter runs across all documents and moves only for files that are copied. Two files
      // both called "plan.pdf" therefore become "00000001_plan.pdf" and "00000002_plan.pdf" and do
      // not overwrite each other.
      const AnsiString copy = BankAttachmentCopyName(folder, ++copies, file->FileName());
      file->SaveFile(copy);
      attachments += copy + ";";
    });
  });
}
