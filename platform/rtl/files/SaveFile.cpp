/*
 * Fills a temporary through DurableFile and WriteAll, then commits it; the first errno met becomes
 * an exception that names the path.
 */
#include "platform/rtl/files/SaveFile.h"

#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/files/WriteAll.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cerrno>

void SaveFileDurably(const AnsiString& path, const char* data, std::size_t size, TExistingTarget existing) {
  filesys::DurableFile file;
  if (const int error = file.Open(NativePath(path)))
    throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, error));
  int error = WriteAll(file.Descriptor(), data, size);
  // Skipped after a failed write, so incomplete bytes are never committed.
  if (error == 0) error = file.Commit(existing == TExistingTarget::Replace);
  // EEXIST means a taken name only under Keep; with Replace it falls through to EWriteError.
  if (error == EEXIST && existing == TExistingTarget::Keep)
    throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, error));
  if (error != 0) throw EWriteError(FileErrorMessage("Do souboru \"%s\" nelze zapsat. "_cp, path, error));
}
