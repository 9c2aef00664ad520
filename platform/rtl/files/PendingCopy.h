#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>

namespace filesys {

class DurableFile;
class ReplacedData;

// A copy as CopyFile (FileSystem.h) makes it, in two steps so that the slow one may run on
// another thread while the caller does other work: Write copies the file, with its
// permissions and modification time, under a temporary name beside the target and syncs it
// to the disk; Commit gives it the target's name and syncs the folder. A copy that was not
// committed is removed when the object goes, and the target stays as it was. Both return 0
// or the errno of the failure.
class PendingCopy {
 public:
  PendingCopy();
  ~PendingCopy();
  PendingCopy(const PendingCopy&) = delete;
  PendingCopy& operator=(const PendingCopy&) = delete;

  int Write(const AnsiString& source, const AnsiString& target, bool failIfExists);
  // As Write, for the backup of a file that is next replaced by a new file under its name
  // and so is never written in place again: the copy is a second name of the source's own
  // data (a hard link), synced to the disk, where the file system has links and nothing else
  // names that data; otherwise, or when the link cannot be made, a copy as Write makes it.
  int WriteOrLink(const AnsiString& source, const AnsiString& target, bool failIfExists);
  // After a successful Write or WriteOrLink only.
  int Commit();

 private:
  int CommitLink();

  std::unique_ptr<DurableFile> file_;
  // What the backup name held, let go when the copy goes (see ReplacedData).
  std::unique_ptr<ReplacedData> replaced_ = std::make_unique<ReplacedData>();
  std::string source_;
  std::string target_;
  std::string link_;
  bool replace_ = false;
};

}  // namespace filesys
