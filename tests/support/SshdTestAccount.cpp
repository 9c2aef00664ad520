// Loaded into the tests' own sshd (LD_PRELOAD): the server then knows one more account, the one
// in TAXARO_SSHD_ACCOUNT as a passwd line ("name:crypt hash:uid:gid:gecos:home:shell"), while
// the system's accounts stay as they are. sshd takes the hash from the line because the system's
// shadow file has no entry for the name.
//
// With TAXARO_SSHD_STALL_RENAME_FROM set, a session that is about to give a file whose name holds
// that text a name nothing stands under stops itself (SIGSTOP) first, its connection open: a
// server that stalls between the two renames of a replace, which a test cannot hit by timing.
// With TAXARO_SSHD_STALL_RENAME_TO set, it stops before giving a file a name that holds that
// text; with TAXARO_SSHD_STALL_RENAMED_TO or _FROM, once it has renamed a file whose new or old
// name holds it, before it answers.
// With TAXARO_SSHD_STALL_REMOVE set, it stops before removing a file whose name holds that text,
// with TAXARO_SSHD_STALL_OPENED right after opening one (made, and not yet answered), with
// TAXARO_SSHD_STALL_READ before its second read of one opened (the first part sent), with
// TAXARO_SSHD_STALL_LISTING before listing a folder whose path holds that text.
// With TAXARO_SSHD_REFUSE_TIMES set, it refuses to set a file's times (EPERM), as a server that
// does not let a client set them; with TAXARO_SSHD_STALL_TIMES_SET, it stops once it has set the
// times of a file whose name holds that text, before it answers.
// With TAXARO_SSHD_CLAIM_MADE set, a session that is about to make a file or a folder whose name
// holds that text finds a file of that name there already, holding "the user's own" and put there
// just then: a file of a user's that happens to have a name a client picked at random.
// With TAXARO_SSHD_DROP_AT_LOGON set, a connection ends at once when its log-on asks for the
// account: a server lost during the log-on.
// It first adds its process id to the file TAXARO_SSHD_STALLED_LIST names, for the test to end it.

#include <dirent.h>
#include <errno.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

passwd testAccount;
char testAccountLine[4096];
int testAccountRead = 0;  // 0 not yet, 1 read, -1 none

bool ReadTestAccount() {
  if (testAccountRead != 0) return testAccountRead > 0;
  testAccountRead = -1;
  const char* line = getenv("TAXARO_SSHD_ACCOUNT");
  if (!line || strlen(line) >= sizeof testAccountLine) return false;
  strcpy(testAccountLine, line);
  char* fields[7];
  char* next = testAccountLine;
  for (char*& field : fields) {
    field = next;
    char* colon = strchr(next, ':');
    if (colon) {
      *colon = '\0';
      next = colon + 1;
    } else {
      next += strlen(next);
    }
  }
  testAccount.pw_name = fields[0];
  testAccount.pw_passwd = fields[1];
  testAccount.pw_uid = uid_t(strtoul(fields[2], nullptr, 10));
  testAccount.pw_gid = gid_t(strtoul(fields[3], nullptr, 10));
  testAccount.pw_gecos = fields[4];
  testAccount.pw_dir = fields[5];
  testAccount.pw_shell = fields[6];
  testAccountRead = 1;
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) passwd* getpwnam(const char* name) {
  if (ReadTestAccount() && strcmp(name, testAccount.pw_name) == 0) {
    if (getenv("TAXARO_SSHD_DROP_AT_LOGON")) _exit(1);
    return &testAccount;
  }
  using SystemGetpwnam = passwd* (*)(const char*);
  static SystemGetpwnam system = reinterpret_cast<SystemGetpwnam>(dlsym(RTLD_NEXT, "getpwnam"));
  return system ? system(name) : nullptr;
}

namespace {

// Read as the module loads: a session clears the environment before it serves files.
char stallMarker[256];
char stallToMarker[256];
char renamedToMarker[256];
char renamedFromMarker[256];
char removeMarker[256];
char openedMarker[256];
char readMarker[256];
char listingMarker[256];
char stalledList[4096];
char refuseTimes[8];
char timesSetMarker[256];
char claimMarker[256];

void CopySetting(const char* name, char* into, size_t size) {
  const char* value = getenv(name);
  if (value && strlen(value) < size) strcpy(into, value);
}

__attribute__((constructor)) void ReadStallSettings() {
  CopySetting("TAXARO_SSHD_STALLED_LIST", stalledList, sizeof stalledList);
  if (!stalledList[0]) return;
  CopySetting("TAXARO_SSHD_STALL_RENAME_FROM", stallMarker, sizeof stallMarker);
  CopySetting("TAXARO_SSHD_STALL_RENAME_TO", stallToMarker, sizeof stallToMarker);
  CopySetting("TAXARO_SSHD_STALL_RENAMED_TO", renamedToMarker, sizeof renamedToMarker);
  CopySetting("TAXARO_SSHD_STALL_RENAMED_FROM", renamedFromMarker, sizeof renamedFromMarker);
  CopySetting("TAXARO_SSHD_STALL_REMOVE", removeMarker, sizeof removeMarker);
  CopySetting("TAXARO_SSHD_STALL_OPENED", openedMarker, sizeof openedMarker);
  CopySetting("TAXARO_SSHD_STALL_READ", readMarker, sizeof readMarker);
  CopySetting("TAXARO_SSHD_STALL_LISTING", listingMarker, sizeof listingMarker);
  CopySetting("TAXARO_SSHD_REFUSE_TIMES", refuseTimes, sizeof refuseTimes);
  CopySetting("TAXARO_SSHD_STALL_TIMES_SET", timesSetMarker, sizeof timesSetMarker);
  CopySetting("TAXARO_SSHD_CLAIM_MADE", claimMarker, sizeof claimMarker);
}

void Stall() {
  const int fd = open(stalledList, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    char line[32];
    const int length = snprintf(line, sizeof line, "%d\n", int(getpid()));
    if (write(fd, line, size_t(length)) != length) {
    }
    close(fd);
  }
  raise(SIGSTOP);
}

// The file server renames a regular file by a hard link and an unlink, else by rename().
void StallBeforeRenaming(const char* from, const char* to) {
  if (stallMarker[0] && strstr(from, stallMarker) && access(to, F_OK) != 0) Stall();
  if (stallToMarker[0] && strstr(to, stallToMarker)) Stall();
}

bool StallsOnceRenamed(const char* from, const char* to) {
  return (renamedToMarker[0] && strstr(to, renamedToMarker)) || (renamedFromMarker[0] && strstr(from, renamedFromMarker));
}

// A rename by a hard link is done once its old name is removed.
char linkedFrom[4096];

}  // namespace

extern "C" __attribute__((visibility("default"))) int link(const char* from, const char* to) {
  StallBeforeRenaming(from, to);
  using SystemLink = int (*)(const char*, const char*);
  static SystemLink system = reinterpret_cast<SystemLink>(dlsym(RTLD_NEXT, "link"));
  const int result = system(from, to);
  if (result == 0 && StallsOnceRenamed(from, to) && strlen(from) < sizeof linkedFrom) strcpy(linkedFrom, from);
  return result;
}

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
  StallBeforeRenaming(from, to);
  using SystemRename = int (*)(const char*, const char*);
  static SystemRename system = reinterpret_cast<SystemRename>(dlsym(RTLD_NEXT, "rename"));
  const int result = system(from, to);
  if (result == 0 && StallsOnceRenamed(from, to)) Stall();
  return result;
}

extern "C" __attribute__((visibility("default"))) int unlink(const char* path) {
  if (removeMarker[0] && strstr(path, removeMarker)) Stall();
  using SystemUnlink = int (*)(const char*);
  static SystemUnlink system = reinterpret_cast<SystemUnlink>(dlsym(RTLD_NEXT, "unlink"));
  const int result = system(path);
  if (result == 0 && linkedFrom[0] && strcmp(path, linkedFrom) == 0) {
    linkedFrom[0] = '\0';
    Stall();
  }
  return result;
}

namespace {

using SystemOpen = int (*)(const char*, int, ...);

// The file whose reads stall after the first, and how many it has had.
int markedForReading = -1;
int readsOfMarked = 0;

// A user's file under the name about to be made, where the name holds the claimed text.
void ClaimBeforeMaking(const SystemOpen system, const char* path) {
  if (!claimMarker[0] || !strstr(path, claimMarker)) return;
  const int fd = system(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return;
  static const char own[] = "the user's own";
  if (write(fd, own, sizeof own - 1) != ssize_t(sizeof own - 1)) {
  }
  close(fd);
}

int OpenThenStall(const char* symbol, const char* path, int flags, va_list rest) {
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(rest, int)) : 0;
  const SystemOpen system = reinterpret_cast<SystemOpen>(dlsym(RTLD_NEXT, symbol));
  if (flags & O_CREAT) ClaimBeforeMaking(system, path);
  const int fd = system(path, flags, mode);
  if (fd >= 0 && openedMarker[0] && strstr(path, openedMarker)) Stall();
  if (fd >= 0 && readMarker[0] && strstr(path, readMarker)) {
    markedForReading = fd;
    readsOfMarked = 0;
  }
  return fd;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t read(int fd, void* buffer, size_t count) {
  if (fd == markedForReading && readsOfMarked++ == 1) Stall();
  using SystemRead = ssize_t (*)(int, void*, size_t);
  static SystemRead system = reinterpret_cast<SystemRead>(dlsym(RTLD_NEXT, "read"));
  return system(fd, buffer, count);
}

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenThenStall("open", path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" __attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenThenStall("open64", path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" __attribute__((visibility("default"))) int mkdir(const char* path, mode_t mode) {
  ClaimBeforeMaking(reinterpret_cast<SystemOpen>(dlsym(RTLD_NEXT, "open")), path);
  using SystemMkdir = int (*)(const char*, mode_t);
  static SystemMkdir system = reinterpret_cast<SystemMkdir>(dlsym(RTLD_NEXT, "mkdir"));
  return system(path, mode);
}

extern "C" __attribute__((visibility("default"))) int utimes(const char* path, const struct timeval times[2]) {
  if (refuseTimes[0]) {
    errno = EPERM;
    return -1;
  }
  using SystemUtimes = int (*)(const char*, const struct timeval[2]);
  static SystemUtimes system = reinterpret_cast<SystemUtimes>(dlsym(RTLD_NEXT, "utimes"));
  const int result = system(path, times);
  if (result == 0 && timesSetMarker[0] && strstr(path, timesSetMarker)) Stall();
  return result;
}

extern "C" __attribute__((visibility("default"))) DIR* opendir(const char* path) {
  if (listingMarker[0] && strstr(path, listingMarker)) Stall();
  using SystemOpendir = DIR* (*)(const char*);
  static SystemOpendir system = reinterpret_cast<SystemOpendir>(dlsym(RTLD_NEXT, "opendir"));
  return system(path);
}
