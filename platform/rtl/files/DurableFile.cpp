/*
 * Puts new files in place so that their names lead to complete data. DurableFile::Open creates a
 * temporary beside the target, the caller writes through its descriptor, and Commit syncs it, sets
 * permissions, renames it, closes it and syncs the folder, in that order. The free functions do
 * the renaming and folder syncing, and ReplacedData keeps the old file open across the rename so
 * that its blocks are freed later, on another thread.
 */
#include "platform/rtl/files/DurableFile.h"

#include "platform/rtl/files/SaveTemporary.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace filesys {
namespace {

// Hard links are refused by file systems that have none, and for folders.
bool WithoutLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK; }

// Closing the last descriptor of a file without a name frees its blocks, which may take long. When
// no thread can be started, the caller waits for the close instead.
void CloseOnAnotherThread(int fd) {
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
}

}  // namespace

bool NameTaken(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

ReplacedData::~ReplacedData() { Release(); }

void ReplacedData::Hold(const std::string& path) {
  Release();
  // Not a fifo's writer to wait for, nor a link's target to hold.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

void ReplacedData::Release() {
  if (fd_ >= 0) CloseOnAnotherThread(fd_);
  fd_ = -1;
}

int RenameReplacing(const std::string& from, const std::string& to, ReplacedData& replaced) {
  // Must come before the rename, after which the name leads to the new file. If nothing could be
  // opened the rename goes ahead all the same.
  replaced.Hold(to);
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the kernel or file system lacks the flag; any other error, EEXIST
  // included, is final.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // link fails when the new name exists, so the test and the naming are one step. The file has
  // both names until the unlink.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (!WithoutLinks(errno)) return errno;
  if (NameTaken(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error == EINVAL || error == EOPNOTSUPP ? 0 : error;
}

DurableFile::~DurableFile() { Discard(); }

int DurableFile::Open(const std::string& target, mode_t permissions) {
  Discard();
  if (target.empty()) return ENOENT;
  target_ = target;
  folder_ = target.find('/') == std::string::npos ? std::string() : FolderOf(target);
  struct stat existing {};
  ownPermissions_ = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  // Zero when there is no target, which does no harm: it is used only when ownPermissions_ is set.
  permissions_ = existing.st_mode & 07777;
  fd_ = CreateSaveTemporary(folder_, permissions, temporary_);
  if (fd_ >= 0) return 0;
  temporary_.clear();
  return errno;
}

void DurableFile::SetPermissions(mode_t permissions) {
  ownPermissions_ = true;
  permissions_ = permissions;
}

// Works once per Open: both success and failure leave no descriptor, so a second call returns
// EBADF.
int DurableFile::Commit(bool replace) {
  if (fd_ < 0) return EBADF;
  int error = ::fsync(fd_) == 0 ? 0 : errno;
  if (!error && ownPermissions_ && ::fchmod(fd_, permissions_) != 0) error = errno;
  // The descriptor stays open, and the temporary locked, until the name is the target's.
  if (!error) error = Place(replace);
  if (error) {
    Discard();
    return error;
  }
  // The temporary name went with the rename, so it is forgotten before Discard could unlink it.
  temporary_.clear();
  error = CloseDescriptor();
  return error ? error : SyncFolderOf(target_);
}

int DurableFile::Place(bool replace) {
  if (!replace) return RenameWithoutReplacing(temporary_, target_);
  return RenameReplacing(temporary_, target_, replaced_);
}

int DurableFile::CloseDescriptor() {
  const int result = ::close(fd_);
  // Forgotten even when close fails, since Linux has released the number by then and another file
  // may get it.
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

// Unlinks before closing, so the temporary stays locked as long as it has a name. Repeated calls
// do nothing more.
void DurableFile::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (fd_ >= 0) CloseDescriptor();
}

}  // namespace filesys
