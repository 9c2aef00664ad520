#include "RecoveryFolder.h"

#include "platform/rtl/files/NativePath.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The user's folder, as the file system names it: the recovery folder's parent, whatever
// separators end either of them.
std::string RecoveryOwnerFolder(const TKXString& recoveryDir) {
  std::string folder = NativePath(AnsiString(recoveryDir));
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : folder.substr(0, slash);
}

// Each missing folder of the path, from the top down; those that exist stay as they are.
void MakePrivateFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    mkdir(folder.substr(0, slash).c_str(), S_IRWXU);
  mkdir(folder.c_str(), S_IRWXU);
}

}  // namespace

TKXString UserRecoveryDir(const TKXString& stateDir) {
  if (stateDir.IsEmpty()) return TKXString();
  MakePrivateFolders(NativePath(AnsiString(stateDir)));
  return stateDir + "RecoveryAll/";
}

std::string RecoveryDirFault(const TKXString& recoveryDir) {
  if (recoveryDir.IsEmpty()) return "the system names no state folder";
  const std::string folder = RecoveryOwnerFolder(recoveryDir);
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return folder + ": " + std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return folder + " is a symbolic link";
  if (!S_ISDIR(info.st_mode)) return folder + " is not a folder";
  if (info.st_uid != geteuid())
    return folder + " belongs to user " + std::to_string(info.st_uid) + ", not to " + std::to_string(geteuid());
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) return folder + " may be used by the group or others";
  return {};
}

bool RecoveryDirIsOwn(const TKXString& recoveryDir) {
  const std::string fault = RecoveryDirFault(recoveryDir);
  if (fault.empty()) return true;
  qWarning("Recovery folder %s is not used: %s", NativePath(AnsiString(recoveryDir)).c_str(), fault.c_str());
  return false;
}
