/*
 * Converts paths between the program's code page and UTF-8, and cuts folder paths as plain text
 * without asking the file system.
 */
#include "platform/rtl/files/NativePath.h"

#include "platform/rtl/text/Cp1250.h"

#include <algorithm>

std::string NativePath(const AnsiString& path) {
  std::string native = cp1250::ToUtf8(path);
  // Safe after the conversion: no byte of a multi-byte UTF-8 character equals "\".
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

AnsiString FromNativePath(const std::string& native) { return cp1250::FromUtf8(native); }

std::string NativeFolderWithoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string NativeParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
