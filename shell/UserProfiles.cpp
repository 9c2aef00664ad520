/*
 * Finds the user profiles in the registry, holds the chosen id and maintains that user's folder
 * and options file. The id and the deposit switch are function-local statics, reached from outside
 * through the accessors. The id has to be set before LoadUserSettings, which reads it, and the
 * folders prepared before MigrateUserOptions, which copies into them.
 */
#include "shell/UserProfiles.h"

#include "core/KXDataObject.h"
#include "core/KXException.h"
#include "core/KXFiles.h"
#include "core/KXPath.h"
#include "document/OptionGroups.h"
#include "document/ProgramOptions.h"
#include "framework/KXConfig.h"
#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/NativePath.h"
#include "platform/rtl/Registry.h"
#include "shell/DataFolders.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

constexpr const char* kOptionsFile = "Options.dat";

TKXString& UserId() {
  static TKXString id;
  return id;
}

bool& DepositOff() {
  static bool off = false;
  return off;
}

// Closes a registry key when it goes.
class OpenKey {
 public:
  // opened_ records the success, so the destructor closes just a key that was opened.
  OpenKey(const AnsiString& path) { opened_ = RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS; }
  ~OpenKey() {
    if (opened_) RegCloseKey(key_);
  }
  // A copy would close the same handle a second time.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  bool IsOpen() const { return opened_; }
  HKEY Key() const { return key_; }

 private:
  HKEY key_ = nullptr;
  bool opened_ = false;
};

// Any failure gives nullopt, the end of the enumeration included; ListUserProfiles ends its loop
// on it.
std::optional<AnsiString> SubKeyName(HKEY key, DWORD index) {
  DWORD length = 0;
  DWORD maxLength = 0;
  if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, &maxLength, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  // One character more than the longest sub-key name, for the terminating zero. RegEnumKeyEx
  // returns the length without it, so the resize cuts it off.
  AnsiString name(maxLength + 1, '\0');
  length = DWORD(name.size());
  if (RegEnumKeyEx(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  name.resize(length);
  return name;
}

// The modification time of a file, 0 when it has none.
long long ModifiedNs(const TKXString& path) {
  struct stat info {};
  if (stat(NativePath(AnsiString(path)).c_str(), &info) != 0) return 0;
  // Seconds and nanoseconds in one number (2 s and 5 ns give 2000000005), so files written within
  // the same second still compare by age.
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

}  // namespace

const TKXString& CurrentUserId() { return UserId(); }
void SetCurrentUserId(const TKXString& id) { UserId() = id; }

std::optional<std::vector<TKXString>> ListUserProfiles(const char* programKey) {
  const OpenKey userData(AnsiString(programKey) + "\\UserData");
  if (!userData.IsOpen()) return std::nullopt;
  std::vector<TKXString> ids;
  for (DWORD index = 0;; ++index) {
    const std::optional<AnsiString> name = SubKeyName(userData.Key(), index);
    if (!name) break;
    ids.emplace_back(*name);
  }
  if (ids.empty()) return std::nullopt;
  return ids;
}

TKXString UserProfileName(const char* programKey, const TKXString& id) {
  const OpenKey profile(AnsiString(programKey) + "\\UserData\\" + AnsiString(id));
  if (!profile.IsOpen()) return {};
  DWORD type = 0, size = 0;
  // Without a buffer the call reports only the type and the size in bytes, which the second call
  // then needs.
  if (RegQueryValueEx(profile.Key(), "ProfileName", nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return {};
  AnsiString value(size, '\0');
  if (RegQueryValueEx(profile.Key(), "ProfileName", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
      ERROR_SUCCESS)
    return {};
  // The size can count the stored terminating zero, which the loop below strips.
  value.resize(std::min<std::size_t>(size, value.size()));
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return TKXString(value);
}

bool IsUsableUserId(const TKXString& id) {
  const AnsiString text = id;
  if (text.empty() || text == "." || text == "..") return false;
  // The id must come through CorrectFileName unchanged. A separator is refused as well, since
  // "a/b" would name a nested folder.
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
  // Equal times count as up to date, so the copy is made only from a strictly newer old file.
  if (FileExist(newFile) && ModifiedNs(newFile) >= ModifiedNs(oldFile)) return;
  if (!KXCopyFile(oldFile, newFile, true))
    throw EKXException("Soubor nastavení \""_cp + AnsiString(oldFile) + "\" nelze přesunout do složky uživatele."_cp);
  std::error_code ignored;
  // Takes whatever else the old folder holds with it, so it must stay behind the successful copy.
  std::filesystem::remove_all(NativePath(AnsiString(oldFolder)), ignored);
}

TKXDataObject* LoadUserSettings() {
  LoadOptions(CurrentUserId());
  TKXDataObject* program = OptionGroup(ogProgram);
  const int zoom = program->GetWord("Zoom");
  Globals->ZoomPercentage = zoom;
  Globals->ScalePercentage = zoom;
  // The sense is inverted: the option's 0 sets the switch to true.
  DepositOff() = OptionGroup(ogDPN)->GetByte("Deposit") == 0;
  return program;
}

bool ComparablesDepositOff() { return DepositOff(); }
