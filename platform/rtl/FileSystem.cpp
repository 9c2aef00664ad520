/*
 * File operations on the program's single-byte paths, done with POSIX calls after conversion to
 * native paths. The operations that change files or query disk space return 0 or an errno value. A
 * move tries a rename first and falls back to copy and delete between file systems, using the same
 * copying code as CopyFile. Copies that may replace a file are built under a temporary name, so
 * the old target stays whole until the new one is complete.
 */
#include "FileSystem.h"

#include "Cp1250Qt.h"
#include "NativePath.h"
#include "WriteAll.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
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
  // Closes now, reporting a failed close (a late write error) as its errno.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even after a failed close, so that the destructor does not close a number that may
    // by then belong to another file.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int CopyContent(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    // A signal interrupted the read before any byte came; the read is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int error = WriteAll(to, buffer.data(), std::size_t(n))) return error;
  }
}

// The content, permissions and modification time of the source into an open target.
int FillTarget(int from, const struct stat& source, Descriptor& to) {
  if (const int error = CopyContent(from, to.Get())) return error;
  // The mask drops the set-user-ID, set-group-ID and sticky bits. Unlike the mode given to open,
  // this one is not reduced by the umask.
  if (::fchmod(to.Get(), source.st_mode & 0777) != 0) return errno;
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  // The times are set after the content, as later writes would change the modification time again.
  if (::futimens(to.Get(), times) != 0) return errno;
  return to.Close();
}

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& native) {
  const auto slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

int CopyNew(int from, const struct stat& source, const std::string& target) {
  // O_EXCL makes an existing target fail with EEXIST before the unlink below could touch it. Mode
  // 0600 keeps the file private until the source's permissions are set.
  Descriptor to(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!to.IsOpen()) return errno;
  const int error = FillTarget(from, source, to);
  if (error) ::unlink(target.c_str());
  return error;
}

int CopyOver(int from, const struct stat& source, const std::string& target) {
  // The temporary file lies in the target's folder because rename does not work across file
  // systems.
  std::string temporary = FolderOf(target) + "/.taxaro-copy-XXXXXX";
  Descriptor to(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!to.IsOpen()) return errno;
  int error = FillTarget(from, source, to);
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) ::unlink(temporary.c_str());
  return error;
}

int CopyNative(const std::string& source, const std::string& target, bool failIfExists) {
  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!from.IsOpen()) return errno;
  struct stat info {};
  if (::fstat(from.Get(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  return failIfExists ? CopyNew(from.Get(), info, target) : CopyOver(from.Get(), info, target);
}

int RenameNative(const std::string& source, const std::string& target, bool replace) {
  if (replace) return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two errors mean that the flag or the call is not supported; another error, such as
  // EEXIST or EXDEV, is the real answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: check first, then rename.
  struct stat info {};
  // lstat also finds a symbolic link whose destination is missing.
  if (::lstat(target.c_str(), &info) == 0) return EEXIST;
  return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// A file on another file system: copy it, then delete the original. Folders stay put.
int MoveAcross(const std::string& source, const std::string& target, bool replace) {
  struct stat info {};
  if (::lstat(source.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EXDEV;
  if (const int error = CopyNative(source, target, !replace)) return error;
  // If the delete fails, both files remain and the error is returned.
  return ::unlink(source.c_str()) == 0 ? 0 : errno;
}

}  // namespace

int CopyFile(const AnsiString& source, const AnsiString& target, bool failIfExists) {
  return CopyNative(NativePath(source), NativePath(target), failIfExists);
}

int MoveFile(const AnsiString& source, const AnsiString& target, bool replace) {
  const std::string from = NativePath(source);
  const std::string to = NativePath(target);
  const int error = RenameNative(from, to, replace);
  return error == EXDEV ? MoveAcross(from, to, replace) : error;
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
  // f_bavail counts the blocks open to ordinary users, without those reserved for the superuser.
  // On an error above, space keeps its old values.
  space.free = std::uint64_t(info.f_bavail) * info.f_frsize;
  return 0;
}

AnsiString ProgramPath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink cuts a long path silently, so a full buffer may hold only part of it. A path of 300
    // bytes fills the first 256 and is read again with 512.
    if (std::size_t(n) < buffer.size()) return FromNativePath(buffer.substr(0, std::size_t(n)));
    buffer.resize(buffer.size() * 2);
  }
}

AnsiString TempFolder() { return QStringToAnsi(QDir::tempPath()); }

}  // namespace filesys
