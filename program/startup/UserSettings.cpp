/*
 * Works out a profile's folders, creates them, moves an options file over from the older place and
 * loads the options. The start-up calls these in that order: PrepareUserFolders makes the folder
 * that MigrateUserOptions copies into, and LoadUserSettings then reads for CurrentUserId, which
 * must be chosen by then. The load also sets the deposit switch that ComparablesDepositOff
 * reports.
 */
#include "program/startup/UserSettings.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/DataFolders.h"
#include "program/startup/UserProfiles.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

constexpr const char* kOptionsFile = "Options.dat";

bool& DepositOff() {
  static bool off = false;
  return off;
}

// The modification time of a file, 0 when it has none.
long long ModifiedNs(const TKXString& path) {
  struct stat info {};
  if (stat(NativePath(AnsiString(path)).c_str(), &info) != 0) return 0;
  // Whole nanoseconds, so that two writes within one second still compare in order: 2 s and 5 ns
  // give 2000000005.
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

}  // namespace

bool IsUsableUserId(const TKXString& id) {
  const AnsiString text = id;
  // Under "Users/" a "." would name that folder itself and ".." the data folder above it.
  if (text.empty() || text == "." || text == "..") return false;
  return AnsiString(CorrectFileName(id)) == text && text.find_first_of("/\\") == AnsiString::npos;
}

TKXString UserFolder(const TKXString& id) { return AppDataDir(true) + "Users/" + id + "/"; }

void PrepareUserFolders(const TKXString& id) {
  // On a fresh home folder not even the data folder exists yet.
  std::error_code ignored;
  std::filesystem::create_directories(NativePath(AnsiString(AppDataDir(true))), ignored);
  MakeDir(AppDataDir(true) + "Users");
  if (IsUsableUserId(id)) MakeDir(AppDataDir(true) + "Users/" + id);
}

void MigrateUserOptions(const TKXString& id) {
  // An empty id would make the old folder the data folder of every user.
  if (!IsUsableUserId(id)) return;
  const TKXString oldFolder = AppDataDir(true) + id;
  const TKXString oldFile = oldFolder + "/" + kOptionsFile;
  if (!FileExist(oldFile)) return;
  const TKXString newFile = UserFolder(id) + kOptionsFile;
  // Equal times keep the user's file too; only a strictly newer old file replaces it.
  if (FileExist(newFile) && ModifiedNs(newFile) >= ModifiedNs(oldFile)) return;
  if (!KXCopyFile(oldFile, newFile, true))
    throw EKXException("Soubor nastavení \""_cp + AnsiString(oldFile) + "\" nelze přesunout do složky uživatele."_cp);
  std::error_code ignored;
  // Runs only after the copy succeeded, since it deletes everything in the old folder.
  std::filesystem::remove_all(NativePath(AnsiString(oldFolder)), ignored);
}

TKXDataObject* LoadUserSettings() {
  // Comes first, as the groups below are read from the loaded options.
  LoadOptions(CurrentUserId());
  TKXDataObject* program = OptionGroup(ogProgram);
  const int zoom = program->GetWord("Zoom");
  Globals->ZoomPercentage = zoom;
  Globals->ScalePercentage = zoom;
  DepositOff() = OptionGroup(ogDPN)->GetByte("Deposit") == 0;
  return program;
}

bool ComparablesDepositOff() { return DepositOff(); }
