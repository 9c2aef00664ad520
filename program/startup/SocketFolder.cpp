/*
 * Gives out socket paths that fit a length limit, opening the folder only when a plain path is too
 * long.
 */
#include "program/startup/SocketFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

TSocketFolder::TSocketFolder(const AnsiString& folder) : folder_(folder) {}

TSocketFolder::~TSocketFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

AnsiString TSocketFolder::Path(const AnsiString& name) const { return folder_ + "/" + name; }

AnsiString TSocketFolder::Address(const AnsiString& name, std::size_t longest) {
  const AnsiString path = Path(name);
  if (path.size() <= longest) return path;
  // O_PATH needs no read permission on the folder; after a failed open the next long address tries
  // again.
  if (descriptor_ < 0) descriptor_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return path;
  return "/proc/self/fd/" + std::to_string(descriptor_) + "/" + name;
}
