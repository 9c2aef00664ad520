#pragma once

#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AnsiString.h"

// A new file written as a stream, for bodies too large or too urgent to gather in memory
// first. It is written under a temporary name beside the target (see DurableFile.h) and
// replaces the target only when Commit succeeds; until then the target keeps what it held,
// and a stream dropped without Commit leaves nothing behind.
class TDurableFileStream : public THandleStream {
 public:
  // Raises EFCreateError naming the file when the temporary cannot be made.
  explicit TDurableFileStream(const AnsiString& path);
  TDurableFileStream(const TDurableFileStream&) = delete;
  TDurableFileStream& operator=(const TDurableFileStream&) = delete;

  // Puts the written file at the target's name, replacing what was there. Raises EWriteError
  // naming the file and the cause; the target then stays as it was.
  void Commit();

 private:
  AnsiString path_;
  filesys::DurableFile file_;
};
