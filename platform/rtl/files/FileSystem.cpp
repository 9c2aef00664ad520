#include "platform/rtl/files/FileSystem.h"

#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/PendingCopy.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/files/WriteAll.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace filesys {
namespace {

// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_;
};

int CopyContent(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int error = WriteAll(to, buffer.data(), std::size_t(n))) return error;
  }
}

// The copy is written under a temporary name and only then given the target's name, so that
// an interrupted copy never looks like a finished one. A taken name is refused before any
// byte is copied, and again, atomically, when the name is given (DurableFile::Commit).
int WriteCopy(const std::string& source, const std::string& target, bool failIfExists, DurableFile& to) {
  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!from.IsOpen()) return errno;
  struct stat info {};
  if (::fstat(from.Get(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (failIfExists && NameTaken(target)) return EEXIST;
  // Private while it is written: the source's permissions apply once the copy is complete.
  if (const int error = to.Open(target, 0600)) return error;
  if (const int error = CopyContent(from.Get(), to.Descriptor())) return error;
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (::futimens(to.Descriptor(), times) != 0) return errno;
  to.SetPermissions(info.st_mode & 0777);
  return 0;
}

int CopyNative(const std::string& source, const std::string& target, bool failIfExists) {
  DurableFile to;
  if (const int error = WriteCopy(source, target, failIfExists, to)) return error;
  return to.Commit(!failIfExists);
}

int RenameNative(const std::string& source, const std::string& target, bool replace) {
  if (!replace) return RenameWithoutReplacing(source, target);
  return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// The move has happened whatever the syncs say; they only make it survive a power cut, and a
// caller told of a failure would take the source to be still in place.
void SyncMove(const std::string& source, const std::string& target) {
  SyncFolderOf(target);
  if (FolderOf(source) != FolderOf(target)) SyncFolderOf(source);
}

// A file on another file system: copy it, then delete the original. Folders stay put.
int MoveAcross(const std::string& source, const std::string& target, bool replace) {
  struct stat info {};
  if (::lstat(source.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EXDEV;
  if (const int error = CopyNative(source, target, !replace)) return error;
  return ::unlink(source.c_str()) == 0 ? 0 : errno;
}

// A second name beside the target for a source that nothing else names, made and synced: the
// data under it survives a power cut as a copy's would, even if the source was never synced.
// Any failure leaves no name behind and asks for a copy instead.
int LinkForCopy(const std::string& source, const std::string& target, bool failIfExists, std::string& link) {
  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!from.IsOpen()) return errno;
  struct stat info {};
  if (::fstat(from.Get(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1) return EMLINK;
  if (failIfExists && NameTaken(target)) return EEXIST;
  std::string name;
  if (const int error = LinkSaveTemporary(source, FolderOf(target), name)) return error;
  // The source may have been replaced between the look and the link: the name must lead to
  // the data that was looked at.
  struct stat linked {};
  const bool same = ::lstat(name.c_str(), &linked) == 0 && linked.st_dev == info.st_dev && linked.st_ino == info.st_ino;
  if (!same || ::fsync(from.Get()) != 0) {
    ::unlink(name.c_str());
    return EAGAIN;
  }
  link = name;
  return 0;
}

}  // namespace

int CopyFile(const AnsiString& source, const AnsiString& target, bool failIfExists) {
  return CopyNative(NativePath(source), NativePath(target), failIfExists);
}

PendingCopy::PendingCopy() = default;

PendingCopy::~PendingCopy() {
  if (!link_.empty()) ::unlink(link_.c_str());
}

// The copy's own sync is the slow part of Commit; done here, Commit's sync finds nothing left.
int PendingCopy::Write(const AnsiString& source, const AnsiString& target, bool failIfExists) {
  file_ = std::make_unique<DurableFile>();
  replace_ = !failIfExists;
  if (const int error = WriteCopy(NativePath(source), NativePath(target), failIfExists, *file_)) return error;
  return ::fsync(file_->Descriptor()) == 0 ? 0 : errno;
}

int PendingCopy::WriteOrLink(const AnsiString& source, const AnsiString& target, bool failIfExists) {
  source_ = NativePath(source);
  target_ = NativePath(target);
  replace_ = !failIfExists;
  if (LinkForCopy(source_, target_, failIfExists, link_) == 0) return 0;
  return Write(source, target, failIfExists);
}

int PendingCopy::Commit() {
  if (!link_.empty()) return CommitLink();
  return file_ ? file_->Commit(replace_) : EBADF;
}

// Another instance that took the link's name for stale may have removed it; the source is
// still in place (it is replaced only after the commit), so it is copied after all.
int PendingCopy::CommitLink() {
  const std::string link = std::move(link_);
  link_.clear();
  const int error = replace_ ? RenameReplacing(link, target_, *replaced_) : RenameWithoutReplacing(link, target_);
  if (error == ENOENT && !NameTaken(link)) return CopyNative(source_, target_, !replace_);
  if (error) {
    ::unlink(link.c_str());
    return error;
  }
  return SyncFolderOf(target_);
}

int MoveFile(const AnsiString& source, const AnsiString& target, bool replace) {
  const std::string from = NativePath(source);
  const std::string to = NativePath(target);
  const int error = RenameNative(from, to, replace);
  if (error == EXDEV) return MoveAcross(from, to, replace);
  if (error == 0) SyncMove(from, to);
  return error;
}

int DeleteFile(const AnsiString& path) { return ::unlink(NativePath(path).c_str()) == 0 ? 0 : errno; }

int CreateFolder(const AnsiString& path) {
  return ::mkdir(NativePath(path).c_str(), 0777) == 0 ? 0 : errno;
}

bool FolderExists(const AnsiString& path) {
  struct stat info {};
  return ::stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int QueryDiskSpace(const AnsiString& path, DiskSpace& space) {
  struct statvfs info {};
  if (::statvfs(NativePath(path).c_str(), &info) != 0) return errno;
  space.total = std::uint64_t(info.f_blocks) * info.f_frsize;
  space.free = std::uint64_t(info.f_bavail) * info.f_frsize;
  return 0;
}

AnsiString ProgramPath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (std::size_t(n) < buffer.size()) return FromNativePath(buffer.substr(0, std::size_t(n)));
    buffer.resize(buffer.size() * 2);
  }
}

AnsiString TempFolder() { return QStringToAnsi(QDir::tempPath()); }

}  // namespace filesys
