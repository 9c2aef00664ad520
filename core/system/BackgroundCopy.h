#pragma once

#include "core/text/KXString.h"

#include <memory>

// KXCopyFile (KXFiles.h) on another thread: the copy is written and synced under its temporary
// name from the moment the object is made, while the caller goes on; Finish waits for it,
// gives it the target's name and raises as KXCopyFile does. A copy never finished leaves the
// target as it was (the object waits for the thread when it goes).
class TKXBackgroundCopy {
 public:
  // How the copy holds the source's data: bytes of its own, or, for the backup of a file that
  // is next replaced under its name, the source's own data under a second name where the
  // file system allows it (filesys::PendingCopy::WriteOrLink).
  enum class TForm { OwnBytes, BackupOfReplaced };

  TKXBackgroundCopy(const TKXString& source, const TKXString& target, bool overwrite, TForm form = TForm::OwnBytes);
  ~TKXBackgroundCopy();
  TKXBackgroundCopy(const TKXBackgroundCopy&) = delete;
  TKXBackgroundCopy& operator=(const TKXBackgroundCopy&) = delete;

  void Finish();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};
