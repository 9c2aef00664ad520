#pragma once

#include "core/text/KXString.h"

#include <cstddef>
#include <memory>

class TKXBackgroundCopy;
class TKXBasic;
class TMemoryStream;

// The steps by which a document's file is replaced with a new image. Each raises
// EKXException (the image EKXLowMemoryException) with the user's message: the step that
// failed, then "Chyba: " and the cause. Only failures of the platform's exception family and
// a failed allocation are converted; anything else passes unchanged.

// Serialises the object into the image, which holds just what was written; room for 1.15
// times the size of the file it is to replace, when there is one, is reserved first.
void BuildDocumentImage(TKXBasic& object, TMemoryStream& image, const TKXString& replacedFile = {});

// Makes sure the file at the path may be replaced (it is writable and no other holder keeps
// it open for writing) and, with keepBackup, copies it to its backup name. A missing file
// needs neither. The file itself is never moved or deleted: until the new one is complete,
// the last good file stays where it is.
void PrepareDocumentReplacement(const TKXString& path, bool keepBackup);

// PrepareDocumentReplacement in two steps, so that the backup is made and synced on another
// thread while the new image is built: made first, it starts the copy to a temporary beside
// the backup name; Prepare then does what PrepareDocumentReplacement does, in its order and
// with its messages, waiting for the copy and giving it the backup name. Without Prepare the
// backup name keeps what it held. The file is replaced by a rename, never written in place,
// so the backup's copy may be a second name of the file's own data (see
// TKXBackgroundCopy::TForm): nothing can change that data once the backup holds it, and a
// save need not write the whole file twice.
class TDocumentReplacement {
 public:
  TDocumentReplacement(const TKXString& path, bool keepBackup);
  ~TDocumentReplacement();
  TDocumentReplacement(const TDocumentReplacement&) = delete;
  TDocumentReplacement& operator=(const TDocumentReplacement&) = delete;

  void Prepare();

 private:
  TKXString path_;
  bool exists_;
  std::unique_ptr<TKXBackgroundCopy> backup_;
};

// Writes the bytes over the file at the path in one step: either the previous file stays or
// the new one is complete.
void ReplaceDocumentFile(const TKXString& path, const char* data, std::size_t size);
