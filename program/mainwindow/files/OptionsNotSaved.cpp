#include "OptionsNotSaved.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

constexpr const char* kOptionsFileName = "Options.dat";

// The folder itself, or the nearest one above it that exists (a file on the way counts: it
// stands where a folder must be made).
std::string ExistingFolder(std::string folder) {
  struct stat info {};
  while (lstat(folder.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR) && folder != "/" && folder != ".")
    folder = NativeParentFolder(folder);
  return folder;
}

AnsiString OwnerName(uid_t owner) {
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  const AnsiString number = "UID " + std::to_string(owner);
  if (getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) return number;
  return FromNativePath(found->pw_name) + ", " + number;
}

// The system's reason after a colon, or only the full stop where the failure gives it already.
AnsiString Reason(int error, const AnsiString& failure) {
  const AnsiString reason = SystemErrorMessage(error);
  return failure.find(reason) == AnsiString::npos ? ": " + reason : AnsiString(".");
}

// Why the folder takes no file, and what the user can do; empty when nothing is found wrong.
AnsiString FolderAdvice(const std::string& folder, const AnsiString& failure) {
  const AnsiString shown = FromNativePath(folder);
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) {
    const int error = errno;
    return "Složka "_cp + shown + " není dostupná"_cp + Reason(error, failure) +
           " Požádejte správce počítače, aby vám ji zpřístupnil."_cp;
  }
  if (!S_ISDIR(info.st_mode))
    return "Na místě složky "_cp + shown + " je soubor. Přesuňte jej jinam nebo jej odstraňte; program pak "_cp
           "složku vytvoří."_cp;
  if (access(folder.c_str(), W_OK | X_OK) == 0) return {};
  const int error = errno;
  const AnsiString cause = "Do složky "_cp + shown + " nelze zapisovat"_cp + Reason(error, failure) + " ";
  if (error == EROFS) return cause + "Požádejte správce počítače, aby disk s touto složkou připojil pro zápis."_cp;
  if (info.st_uid != geteuid())
    return cause + "Složka patří jinému uživateli ("_cp + OwnerName(info.st_uid) +
           "). Požádejte správce počítače, aby ji převedl na váš účet (chown) nebo vám do ní povolil zápis."_cp;
  return cause + "Povolte si zápis do této složky (chmod u+rwx \""_cp + shown + "\")."_cp;
}

// Whether the failure gives the system's reason for the error.
bool FailureSays(const AnsiString& failure, int error) {
  return failure.find(SystemErrorMessage(error)) != AnsiString::npos;
}

bool DiskFull(const std::string& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

// A folder that holds the options file's name, and what the user can do; empty without one.
AnsiString FolderInPlaceOfTheFile(const std::string& folder) {
  const std::string file = folder + "/" + kOptionsFileName;
  struct stat info {};
  if (stat(file.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  return "Na místě souboru "_cp + FromNativePath(file) + " je složka. Přejmenujte ji nebo ji odstraňte; program pak "_cp
         "soubor vytvoří."_cp;
}

// A disk that takes no more, and what the user can do; empty when it has room.
AnsiString FullDisk(const std::string& folder, const AnsiString& failure) {
  if (!FailureSays(failure, ENOSPC) && !FailureSays(failure, EDQUOT) && !DiskFull(folder)) return {};
  return "Na disku se složkou "_cp + FromNativePath(folder) +
         " není místo pro další soubory. Uvolněte na něm místo, například smazáním nebo přesunem souborů, "_cp
         "které již nepotřebujete."_cp;
}

}  // namespace

AnsiString OptionsNotSavedText(const AnsiString& failure, const std::string& optionsFolder) {
  const std::string wanted = NativeFolderWithoutTrailingSlashes(optionsFolder);
  const std::string folder = ExistingFolder(wanted);
  AnsiString advice = FolderAdvice(folder, failure);
  if (advice.empty() && folder == wanted) advice = FolderInPlaceOfTheFile(folder);
  if (advice.empty()) advice = FullDisk(folder, failure);
  if (advice.empty())
    advice = "Zkontrolujte, zda je na disku volné místo a zda do složky "_cp + FromNativePath(folder) +
             " smíte zapisovat."_cp;
  return failure + "\n\nNastavení programu se proto neuložilo. "_cp + advice +
         "\nDokud se nastavení neuloží, změny voleb a seznam naposledy otevřených souborů se do "_cp
         "příštího spuštění programu neuchovají."_cp;
}
