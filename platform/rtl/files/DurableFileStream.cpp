/*
 * Lends a DurableFile's descriptor to the stream for writing and turns its error numbers into
 * exceptions naming the file.
 */
#include "platform/rtl/files/DurableFileStream.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

TDurableFileStream::TDurableFileStream(const AnsiString& path) : path_(path) {
  if (const int error = file_.Open(NativePath(path)))
    throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, error));
  fd_ = file_.Descriptor();
}

void TDurableFileStream::Commit() {
  const int error = file_.Commit(true);
  // Commit has closed the descriptor, whether it succeeded or not.
  fd_ = -1;
  if (error) throw EWriteError(FileErrorMessage("Do souboru \"%s\" nelze zapsat. "_cp, path_, error));
}
