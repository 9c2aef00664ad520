/*
 * Replaces a file's content by writing all of it to a fresh file in the same folder and renaming
 * that over the target. CreateTemporary makes the file and sets its permissions; SaveFileReplacing
 * then writes, syncs, closes and renames, stopping at the first error. The rename comes last, so
 * an earlier failure does not touch the target.
 */
#include "SaveFile.h"

#include "Cp1250Literal.h"
#include "NativePath.h"
#include "Stream.h"
#include "SystemError.h"
#include "WriteAll.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a file of a fresh name beside the target, with the target's permissions when it
// is a file already and the usual ones for a new file otherwise.
int CreateTemporary(const std::string& target, std::string& temporary) {
  // The folder keeps its "/", and is empty for a bare name, so the temporary lands on the target's
  // file system, as rename needs.
  const std::string::size_type slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand generator(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + ".taxaro-";
    for (int i = 0; i < 8; ++i) temporary += kLetters[generator() % (sizeof kLetters - 1)];
    temporary += ".tmp";
    // O_EXCL refuses a name that exists already; only then is another one tried, up to 100 times.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // The mode given to open is cut by the umask, so the old file's permissions are set
      // explicitly.
      if (replacing) ::fchmod(fd, existing.st_mode & 07777);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}


}  // namespace

void SaveFileReplacing(const AnsiString& path, const char* data, std::size_t size) {
  const std::string target = NativePath(path);
  std::string temporary;
  // An empty path gets an errno of its own, so that the exception below has a cause to report.
  const int fd = target.empty() ? (errno = ENOENT, -1) : CreateTemporary(target, temporary);
  if (fd < 0) throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, errno));
  int error = WriteAll(fd, data, size);
  // Synced before the rename, or a power cut could leave the target's name on data that never
  // reached the disk.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // The descriptor is closed in any case, but an earlier error is the one reported.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return;
  ::unlink(temporary.c_str());
  throw EWriteError(FileErrorMessage("Do souboru \"%s\" nelze zapsat. "_cp, path, error));
}
