/*
 * Creates the default folders that the options still name and reports those that could not be
 * made. MakeMissingDefaultFolders compares each folder option with the two defaults, makes the
 * matching folders that are missing and collects a message per failure; ReportFolderFailures then
 * joins these messages into one box.
 */
#include "DefaultFolders.h"

#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace {

constexpr const char* kDefaultFolderOptions[] = {"Adresar", "Adresar open", "Adresar splch", "Adresar userdata"};

TKXString WithSeparator(TKXString folder) {
  // An empty option stays empty; with a separator added it would look like a real path.
  if (!folder.IsEmpty()) AddBackslash(folder);
  return folder;
}

TKXString FolderFailure(const TKXString& folder, const std::error_code& error) {
  TKXString message("Nepodařilo se vytvořit složku "_cp);
  message += folder;
  message += ": ";
  // The system's own words come in its installation's language, mostly English.
  message += SystemErrorMessage(error.value()).c_str();
  return message;
}

}  // namespace

std::vector<TKXString> MakeMissingDefaultFolders(TKXDataObject& folders) {
  const std::set<std::string> defaults{DocumentsDir().c_str(), AppDataDir().c_str()};
  // A set, so that a folder named by several options is made, and its failure told, once.
  std::set<std::string> wanted;
  for (const char* option : kDefaultFolderOptions) {
    // The comparison is of exact text, so the option gets its closing separator first.
    const TKXString folder = WithSeparator(folders.GetString(option));
    // A system that names no home folder gives a relative default, which is never made.
    if (folder.c_str()[0] == '/' && defaults.count(folder.c_str())) wanted.insert(folder.c_str());
  }
  std::vector<TKXString> failures;
  for (const std::string& folder : wanted) {
    if (DirExist(TKXString(folder.c_str()))) continue;
    std::error_code error;
    // With the error code given, a file system failure does not throw, and the remaining folders
    // still get their turn.
    std::filesystem::create_directories(NativePath(AnsiString(folder)), error);
    if (error) failures.push_back(FolderFailure(TKXString(folder.c_str()), error));
  }
  return failures;
}

void ReportFolderFailures(const std::vector<TKXString>& failures) {
  if (failures.empty()) return;
  TKXString text;
  for (const TKXString& failure : failures) {
    if (!text.IsEmpty()) text += "\r\n";
    text += failure;
  }
  ShowMessageBox(AnsiString(text), "Upozornění"_cp, MB_ICONWARNING);
}
