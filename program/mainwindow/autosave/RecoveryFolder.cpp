/*
 * Makes the recovery folder and judges whether copies may lie in it. Each judgement goes through
 * RecoveryFolderFault, which looks at the parent folder, then at the recovery folder, then at
 * write access, and stops at the first fault; an empty cause means there is none.
 * RecoveryDirFault, RecoveryDirIsOwn and RecoveryDirNotice present that one result as a sentence,
 * as a yes or no with a log line, and as the full message with its remedy. Nothing is remembered
 * between calls, so a folder that changes while the program runs is judged afresh.
 */
#include "RecoveryFolder.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QtGlobal>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// The permission bits of group and others, octal 077: a folder with mode 0755 leaves 055 under
// this mask, one with 0700 leaves nothing.
constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;

// The folder as the user reads it in a message.
AnsiString Shown(const std::string& folder) { return cp1250::FromUtf8(folder); }

// Each missing folder of the path, from the top down; those that exist stay as they are.
void MakePrivateFolders(const std::string& folder) {
  // The search starts at 1 to pass over the root's slash. "/a/b/c" makes "/a" and "/a/b" here and
  // "/a/b/c" after the loop. Results are ignored: mkdir fails harmlessly on a folder that exists,
  // and a real failure shows up when FaultOf looks at the path.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    mkdir(folder.substr(0, slash).c_str(), S_IRWXU);
  mkdir(folder.c_str(), S_IRWXU);
}

// The user's own real folder that others may use becomes the user's alone; a link, a file or
// another user's folder is not touched. The folder is checked and changed through one opened
// descriptor: a link that somebody puts in its place meanwhile is never followed.
void MakeOwnFolderPrivate(const std::string& folder) {
  // O_NOFOLLOW refuses a link as the last part of the path and O_DIRECTORY refuses a file; either
  // way the open fails and nothing is changed.
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (opened < 0) return;
  struct stat info {};
  // Mode 0755 becomes 0700, while a folder already closed to others keeps its mode, even one that
  // lacks some of the user's own rights.
  if (fstat(opened, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & kOthersAccess) != 0)
    fchmod(opened, S_IRWXU);
  close(opened);
}

AnsiString OwnerName(uid_t owner) {
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  const std::string number = "UID " + std::to_string(owner);
  // The lookup returns 0 with a null result when the account does not exist, so both are tested.
  // Any failure, a buffer too small included, leaves the bare number, such as "UID 1000".
  if (getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) return number;
  return cp1250::FromUtf8(found->pw_name) + ", " + number;
}

// Why the copies may not lie in a folder, and what the user can do about it; both empty when
// they may.
struct FolderFault {
  AnsiString cause;
  AnsiString remedy;
};

const char* const kFromTheNextStart = " Od příštího spuštění programu pak budou soubory obnovy opět vznikat."_cp;

FolderFault Unreachable(const std::string& folder, int error) {
  const AnsiString cause = "Složka "_cp + Shown(folder) + " není dostupná: "_cp + SystemErrorMessage(error);
  // A missing folder is something the user can make; for other errors the advice is to have the
  // administrator change the permissions.
  if (error == ENOENT)
    return {cause, "Vytvořte složku "_cp + Shown(folder) +
                       " jen pro svůj účet (mkdir -p -m 700) nebo si povolte zápis do složky nad ní."_cp};
  return {cause, "Zpřístupněte složku "_cp + Shown(folder) +
                     " svému účtu: správce počítače upraví oprávnění jí nebo složkám nad ní."_cp};
}

// The recovery folder itself may be missing while its parent lets it be made; the parent must
// keep everyone else out.
FolderFault FaultOf(const std::string& folder, bool isParent) {
  struct stat info {};
  // lstat looks at the entry itself, where stat would follow a link and report the folder behind
  // it.
  if (lstat(folder.c_str(), &info) != 0) {
    // Kept at once, since later calls may overwrite errno.
    const int error = errno;
    if (!isParent && error == ENOENT) return {};
    return Unreachable(folder, error);
  }
  // Must come before the folder test: to lstat a link is not a folder, so the user would otherwise
  // be told that a file is in the way.
  if (S_ISLNK(info.st_mode))
    return {"Složka "_cp + Shown(folder) + " je symbolický odkaz, ne skutečná složka."_cp,
            "Odstraňte odkaz "_cp + Shown(folder) +
                " (složka, na kterou vede, zůstane, jak je); program na jeho místě vytvoří vlastní složku."_cp};
  if (!S_ISDIR(info.st_mode))
    return {"Na místě složky "_cp + Shown(folder) + " je soubor, ne složka."_cp,
            "Přesuňte soubor "_cp + Shown(folder) + " jinam nebo jej odstraňte; program na jeho místě vytvoří složku."_cp};
  if (info.st_uid != geteuid())
    return {"Složka "_cp + Shown(folder) + " patří jinému uživateli ("_cp + OwnerName(info.st_uid) + ").",
            "Vezměte si složku "_cp + Shown(folder) +
                " zpět: správce počítače ji převede na váš účet (chown), nebo ji odstraní a program si vytvoří novou."_cp};
  // Asked of the parent alone: without access to it, other users cannot reach what lies inside,
  // whatever the mode of the recovery folder. Mode 0750 is refused, as 050 remains under the mask.
  if (isParent && (info.st_mode & kOthersAccess) != 0)
    return {"Složka "_cp + Shown(folder) + " je přístupná i jiným uživatelům."_cp,
            "Odeberte ostatním uživatelům přístup ke složce "_cp + Shown(folder) + " (chmod 700)."_cp};
  return {};
}

FolderFault WriteFault(const std::string& folder) {
  // Making or deleting a file in a folder takes both the write and the search right on it.
  if (access(folder.c_str(), W_OK | X_OK) == 0) return {};
  const int error = errno;
  const AnsiString cause = "Do složky "_cp + Shown(folder) + " nelze zapisovat: "_cp + SystemErrorMessage(error);
  // On a disk mounted read-only a change of mode would not help, so the advice differs.
  if (error == EROFS)
    return {cause, "Nechte disk se složkou "_cp + Shown(folder) + " připojit pro zápis (správce počítače)."_cp};
  return {cause, "Povolte si zápis do složky "_cp + Shown(folder) + " (chmod u+rwx)."_cp};
}

FolderFault RecoveryFolderFault(const TKXString& recoveryDir) {
  if (recoveryDir.IsEmpty())
    return {"Systém neuvádí žádnou složku, kde by program mohl uchovávat data do příštího spuštění."_cp,
            "Spouštějte program pod účtem s domovskou složkou (proměnná prostředí HOME) nebo nastavte "_cp
            "proměnnou XDG_STATE_HOME."_cp};
  // The trailing slash has to go: with it, lstat would follow a link at the end of the path and
  // FaultOf would not see the link.
  const std::string recovery = NativeFolderWithoutTrailingSlashes(NativePath(AnsiString(recoveryDir)));
  const std::string parent = NativeParentFolder(recovery);
  if (FolderFault fault = FaultOf(parent, true); !fault.cause.empty()) return fault;
  if (FolderFault fault = FaultOf(recovery, false); !fault.cause.empty()) return fault;
  // A missing recovery folder is made in its parent.
  struct stat info {};
  return WriteFault(lstat(recovery.c_str(), &info) == 0 ? recovery : parent);
}

}  // namespace

TKXString UserRecoveryDir(const TKXString& stateDir) {
  if (stateDir.IsEmpty()) return TKXString();
  const std::string state = NativeFolderWithoutTrailingSlashes(NativePath(AnsiString(stateDir)));
  MakePrivateFolders(state);
  MakeOwnFolderPrivate(state);
  // Nothing is made inside a state folder that is refused. The path is returned all the same, and
  // the later checks refuse it with the reason.
  if (FaultOf(state, true).cause.empty()) {
    const std::string recovery = state + "/RecoveryAll";
    mkdir(recovery.c_str(), S_IRWXU);
    MakeOwnFolderPrivate(recovery);
  }
  return stateDir + "RecoveryAll/";
}

AnsiString RecoveryDirFault(const TKXString& recoveryDir) { return RecoveryFolderFault(recoveryDir).cause; }

bool RecoveryDirIsOwn(const TKXString& recoveryDir) {
  const AnsiString fault = RecoveryDirFault(recoveryDir);
  if (fault.empty()) return true;
  qWarning("Recovery folder %s is not used: %s", NativePath(AnsiString(recoveryDir)).c_str(),
           cp1250::ToUtf8(fault).c_str());
  return false;
}

AnsiString RecoveryDirNotice(const TKXString& recoveryDir, bool ownFilesAutoSaved) {
  // Cause and remedy come from a single check, so they always describe the same fault.
  const FolderFault fault = RecoveryFolderFault(recoveryDir);
  if (fault.cause.empty()) return {};
  AnsiString notice = recoveryDir.IsEmpty()
                          ? AnsiString("Pro soubory obnovy není žádná složka."_cp)
                          : "Složku pro soubory obnovy "_cp + Shown(NativeFolderWithoutTrailingSlashes(NativePath(AnsiString(recoveryDir)))) +
                                " nelze použít."_cp;
  notice += "\r\n" + fault.cause + "\r\n";
  notice += "V tomto běhu programu proto nevzniknou žádné soubory obnovy pro případ pádu programu nebo počítače "_cp
            "a neobnoví se ani odhady, které v ní zůstaly z minula."_cp;
  // The last sentence depends on the user's setting: either named appraisals are still saved to
  // their files, or the user must save them by hand.
  notice += ownFilesAutoSaved
                ? " Odhady, které už mají název souboru, ukládá automatické ukládání dál do jejich souborů."_cp
                : " Automatické ukládání odhadů do jejich souborů je vypnuto: ukládejte proto odhady průběžně sami."_cp;
  notice += "\r\n" + fault.remedy + kFromTheNextStart;
  return notice;
}
