#include "program/startup/PrivateDownloads.h"

#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

AnsiString MakeFolder() {
  AnsiString base = filesys::TempFolder();
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string pattern = NativePath(base) + "/taxaro-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp makes the folder with mode 0700 under a name nobody held.
  if (!::mkdtemp(buffer.data())) throw Exception("Nelze vytvořit soukromou složku pro stahování."_cp);
  return FromNativePath(buffer.data());
}

// The folder goes with the process when nothing is left in it (every check of the update
// information removes its copy); a downloaded installer keeps it, since it may still be
// running when the program has ended.
struct TDownloadFolder {
  ~TDownloadFolder() {
    if (!path.empty()) ::rmdir(NativePath(path).c_str());
  }
  AnsiString path;
};

}  // namespace

AnsiString PrivateDownloadFolder() {
  static std::once_flag once;
  static TDownloadFolder folder;
  std::call_once(once, [] { folder.path = MakeFolder(); });
  return folder.path;
}

AnsiString WritePrivateFile(const AnsiString& stem, const AnsiString& bytes, unsigned mode) {
  std::string pattern = NativePath(PrivateDownloadFolder() + "/" + stem) + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) throw Exception("Nelze vytvořit soubor pro stažená data."_cp);
  bool written = ::fchmod(fd, mode) == 0;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    if (written) done += std::size_t(n);
  }
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(buffer.data());
    throw Exception("Stažená data nelze uložit."_cp);
  }
  return FromNativePath(buffer.data());
}
