/*
 * Loads and saves the tree of each root key as one file and guards changes with a lock file beside
 * it. Reading normally takes no lock; a file that does not decode is read again under the lock and
 * renamed out of the way. Modify holds the lock from loading to saving, so two instances cannot
 * overwrite each other's changes. The folder is chosen once per store object, and the override
 * behind that choice is shared and guarded by its own mutex.
 */
#include "platform/rtl/registry/RegistryStore.h"

#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/WriteAll.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/registry/RegistryFormat.h"

#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reg {

namespace {

// Indexed by TRoot, so the order must follow that enum. The names are also the file names on disk:
// changing one would make existing data look absent.
constexpr const char* kRootFileNames[kRootCount] = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
// Far above any real store; a larger file is taken as damaged rather than read into memory.
constexpr std::size_t kMaxFileSize = 64u << 20;
// How many damaged files of one root are kept side by side before the newest replaces the last.
constexpr int kMaxSetAside = 10;

std::mutex folderMutex;
std::string folderOverride;

// Yields an empty path when the system names no configuration folder; Read and Modify then fail
// with ERROR_REGISTRY_IO_FAILED.
std::string DefaultFolder() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config.isEmpty() ? std::string() : QFile::encodeName(config + "/Taxaro").toStdString();
}

// Held for the lifetime of the object; other instances wait in their constructor.
class TFileLock {
 public:
  // The lock has a file of its own because SetAside renames the data file, and a lock on that
  // would move away with it. Each object opens its own descriptor, so threads of one process
  // exclude each other too.
  explicit TFileLock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) return;
    int result;
    // A signal can interrupt the wait; that is no failure, so the call is repeated.
    do result = ::flock(fd_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~TFileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// kFailed means the file could not be read and its content is unknown, so it must not be treated
// like kDamaged, which leads to renaming it.
enum TLoad { kEmpty, kLoaded, kDamaged, kFailed };

TLoad Load(const std::string& path, TRegKey& tree) {
  tree = TRegKey{};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? kEmpty : kFailed;
  std::string bytes;
  char chunk[65536];
  ssize_t n;
  while ((n = ::read(fd, chunk, sizeof chunk)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    // Leaves n negative after an error and positive when the size limit is passed; at the end of
    // the file it is 0. The checks after the loop tell the three cases apart by this.
    if (n < 0 || bytes.size() + std::size_t(n) > kMaxFileSize) break;
    bytes.append(chunk, std::size_t(n));
  }
  ::close(fd);
  if (n < 0) return kFailed;
  if (n == 0 && DecodeTree(bytes, tree)) return kLoaded;
  // A failed decode may have filled part of the tree; callers rely on a damaged file giving an
  // empty one.
  tree = TRegKey{};
  return kDamaged;
}

bool Exists(const std::string& path) {
  struct stat info;
  // lstat looks at a link itself, so a name taken by a dangling link also counts as used.
  return ::lstat(path.c_str(), &info) == 0;
}

// Runs with the root's lock held, so no other instance picks the same name.
bool SetAside(const std::string& path) {
  std::string target;
  for (int n = 0; n < kMaxSetAside; ++n) {
    // Tries ".bad", then ".bad.1" up to ".bad.9". If all ten exist, the loop ends with ".bad.9" as
    // the target and the rename replaces it.
    target = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (!Exists(target)) break;
  }
  if (::rename(path.c_str(), target.c_str()) != 0) {
    qWarning("Registry file %s is damaged and could not be set aside", path.c_str());
    return false;
  }
  qWarning("Registry file %s was damaged; it was kept as %s and the key starts empty",
           path.c_str(), target.c_str());
  return true;
}

}  // namespace

std::string TRegistryStore::FilePath(TRoot root) const {
  return folder_ + "/" + kRootFileNames[root] + ".dat";
}

std::string TRegistryStore::LockPath(TRoot root) const {
  return folder_ + "/" + kRootFileNames[root] + ".lock";
}

LONG TRegistryStore::Read(TRoot root, TRegKey& tree) const {
  if (folder_.empty()) return ERROR_REGISTRY_IO_FAILED;
  switch (Load(FilePath(root), tree)) {
    case kEmpty:
    case kLoaded:
      return ERROR_SUCCESS;
    case kFailed:
      return ERROR_REGISTRY_IO_FAILED;
    case kDamaged:
      break;
  }
  // The file is loaded once more under the lock, because another instance may have set it aside or
  // saved a good one since the first look.
  TFileLock lock(LockPath(root));
  // Without the lock the damaged file stays where it is; nothing is written over it.
  return lock.Held() ? ReadLocked(root, tree) : ERROR_SUCCESS;
}

LONG TRegistryStore::ReadLocked(TRoot root, TRegKey& tree) const {
  const std::string path = FilePath(root);
  switch (Load(path, tree)) {
    case kEmpty:
    case kLoaded:
      return ERROR_SUCCESS;
    case kFailed:
      return ERROR_REGISTRY_IO_FAILED;
    case kDamaged:
      break;
  }
  // A damaged file that cannot be set aside must not be saved over.
  return SetAside(path) ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

LONG TRegistryStore::Modify(TRoot root, const TChange& change) const {
  // The folder must exist before the lock is taken, since the lock file is created inside it.
  if (folder_.empty() || !EnsureFolder()) return ERROR_REGISTRY_IO_FAILED;
  TFileLock lock(LockPath(root));
  if (!lock.Held()) return ERROR_REGISTRY_IO_FAILED;
  TRegKey tree;
  LONG code = ReadLocked(root, tree);
  if (code != ERROR_SUCCESS) return code;
  bool changed = false;
  // The lock is still held here. A change that called Modify for the same root would wait for
  // itself forever.
  code = change(tree, changed);
  if (code != ERROR_SUCCESS || !changed) return code;
  return Save(root, tree);
}

LONG TRegistryStore::Save(TRoot root, const TRegKey& tree) const {
  const std::string bytes = EncodeTree(tree);
  filesys::DurableFile file;
  // Must run with the root's lock held. Writing and committing each depend on error still being 0,
  // so a failed write is not committed.
  int error = file.Open(FilePath(root), 0600);
  file.SetPermissions(0600);
  if (error == 0) error = WriteAll(file.Descriptor(), bytes.data(), bytes.size());
  if (error == 0) error = file.Commit(true);
  return error == 0 ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

bool TRegistryStore::EnsureFolder() const {
  struct stat info;
  // An existing folder keeps the permissions it has; they are narrowed only for one created here.
  // Something other than a folder at this path is a failure.
  if (::stat(folder_.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return false;
  ::chmod(folder_.c_str(), 0700);
  return true;
}

// The store carries its own copy of the folder, so a later SetRegistryFolder does not redirect an
// operation already under way.
TRegistryStore CurrentStore() {
  std::lock_guard<std::mutex> guard(folderMutex);
  return TRegistryStore(folderOverride.empty() ? DefaultFolder() : folderOverride);
}

}  // namespace reg

void SetRegistryFolder(const std::string& folder) {
  std::lock_guard<std::mutex> guard(reg::folderMutex);
  reg::folderOverride = folder;
}

std::string RegistryFolder() { return reg::CurrentStore().Folder(); }
