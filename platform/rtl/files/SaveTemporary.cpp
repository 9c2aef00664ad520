#include "platform/rtl/files/SaveTemporary.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/registry/Registry.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesys {
namespace {

constexpr char kPrefix[] = ".taxaro-";
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;
constexpr std::size_t kRandomLength = 12;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// The data folders hold profiles under "Users" and a few levels of their own below them.
constexpr int kDataFolderDepth = 4;

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string RandomName() {
  std::random_device seed;
  std::minstd_rand generator(seed());
  std::string name = kPrefix;
  for (std::size_t i = 0; i < kRandomLength; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
  return name + kSuffix;
}

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec; }

std::int64_t ClockNow(clockid_t clock) {
  timespec now {};
  ::clock_gettime(clock, &now);
  return Nanoseconds(now);
}

// The process's start in clock ticks since boot: the 22nd field of /proc/self/stat, counted
// after the command name, which is in parentheses and may itself hold blanks.
bool StartTicks(long long& ticks) {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return false;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  for (int i = 3; i < 22 && fields >> field;) ++i;
  return bool(fields >> ticks);
}

// When the running instance started, on the clock that file times use. The kernel keeps the
// start in ticks since boot (rounded down, so the instance seems a little older than it is
// and a temporary made just before it started is spared). Without /proc: now.
std::int64_t InstanceStart() {
  long long ticks = 0;
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  if (!StartTicks(ticks) || perSecond <= 0) return ClockNow(CLOCK_REALTIME);
  const std::int64_t boot = ClockNow(CLOCK_REALTIME) - ClockNow(CLOCK_BOOTTIME);
  return boot + std::int64_t(ticks) * (1000000000 / perSecond);
}

// Stale: older than this instance and not locked by its writer. The lock is taken before the
// file is removed, so a writer can never lose a file it still holds.
void RemoveIfStale(const std::string& path, std::int64_t instanceStart) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (Nanoseconds(info.st_mtim) >= instanceStart) return;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  // Over NFS an exclusive lock needs a descriptor open for writing.
  int fd = ::open(path.c_str(), O_RDWR | kFlags);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
  ::close(fd);
}

bool IsFolderEntry(const dirent& entry, const std::string& path) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void RemoveStaleIn(const std::string& folder, int depth, std::int64_t instanceStart) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = prefix + name;
    if (IsSaveTemporaryName(name))
      RemoveIfStale(path, instanceStart);
    else if (depth > 0 && IsFolderEntry(*entry, path))
      RemoveStaleIn(path, depth - 1, instanceStart);
  }
  ::closedir(dir);
}

// By the folder's path: an inode could come back for a new folder after the old one was
// removed, while two spellings of one folder cost no more than one more look.
bool FirstVisit(const std::string& folder) {
  static std::mutex mutex;
  static std::set<std::string> visited;
  std::lock_guard<std::mutex> guard(mutex);
  return visited.insert(folder).second;
}

// Locked, and still in its folder: a process that found the name just before the lock was
// taken may hold it or have removed it as stale. A file system without locks leaves the new
// file unlocked; its age alone then keeps it from other instances.
bool LockFresh(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

}  // namespace

bool IsSaveTemporaryName(const std::string& name) {
  if (name.size() != kPrefixLength + kRandomLength + kSuffixLength) return false;
  if (name.compare(0, kPrefixLength, kPrefix) != 0) return false;
  if (name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) != 0) return false;
  for (std::size_t i = kPrefixLength; i < kPrefixLength + kRandomLength; ++i)
    if (!IsLetterOrDigit(name[i])) return false;
  return true;
}

int CreateSaveTemporary(const std::string& folder, mode_t permissions, std::string& path) {
  RemoveStaleSaveTemporariesOnce(folder);
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + RandomName();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    if (LockFresh(fd)) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

int LinkSaveTemporary(const std::string& source, const std::string& folder, std::string& path) {
  RemoveStaleSaveTemporariesOnce(folder);
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + RandomName();
    if (::link(source.c_str(), path.c_str()) == 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void RemoveStaleSaveTemporaries(const std::string& folder, int depth) {
  RemoveStaleIn(folder, depth, InstanceStart());
}

void RemoveStaleSaveTemporariesOnce(const std::string& folder) {
  if (FirstVisit(folder)) RemoveStaleSaveTemporaries(folder);
}

void RemoveStaleSaveTemporariesAtStartUp() {
  const std::string settings = RegistryFolder();
  if (!settings.empty()) RemoveStaleSaveTemporaries(settings);
  for (const SpecialFolder data : {SpecialFolder::UserAppData, SpecialFolder::CommonAppData}) {
    const AnsiString folder = SpecialFolderPath(data);
    if (!folder.empty()) RemoveStaleSaveTemporaries(NativePath(folder), kDataFolderDepth);
  }
}

}  // namespace filesys
