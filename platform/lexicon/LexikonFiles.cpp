#include "LexikonFiles.h"

#include <sys/stat.h>

#include "FileLexikon.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"

namespace {

constexpr const char* kDataFile = "/lexikon/obce.tsv";

bool IsFile(const AnsiString& path) {
  struct stat info {};
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

AnsiString LexikonDataFile() {
  const AnsiString shipped =
      filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + kDataFile;
  if (IsFile(shipped)) return shipped;
  const AnsiString source = FromNativePath(TAXARO_SOURCE_DATA_DIR) + kDataFile;
  return IsFile(source) ? source : shipped;
}

std::shared_ptr<ILexikon> OpenLexikon(const AnsiString& path) {
  auto lexikon = std::make_shared<FileLexikon>();
  lexikon->Load(path);
  return lexikon;
}

std::shared_ptr<ILexikon> OpenLexikon() { return OpenLexikon(LexikonDataFile()); }
