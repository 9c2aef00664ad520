/*
 * Holds the steps of saving a document: writing the object into memory, probing the existing file
 * and copying it to its backup, and replacing the file with the given bytes. Each step turns a
 * failure below it into a KX exception whose message tells the step first and the cause after it.
 * The steps do not call one another, so their order is up to the caller.
 */
#include "DocumentFileSaving.h"

#include "KXDocument.h"

#include "core/classes/KXBasic.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <new>

namespace {

TKXString FailureMessage(const char* stepText, const AnsiString& cause) {
  TKXString message(stepText);
  message += "Chyba: ";
  message += cause;
  return message;
}

constexpr const char* kImageFailed =
    "Došlo k chybě při standardním ukládání dokumentu. Pravděpodobně z důvodu nedostatku paměti. \r\n"_cp;
constexpr const char* kBackupFailed =
    "Došlo k chybě při ukládání dokumentu. Nepodařilo se vytvořit záložní kopii dokumentu (.bak).\r\n"_cp;
constexpr const char* kCreateFailed =
    "Došlo k chybě při ukládání dokumentu. Nepodařilo se vytvořit nový soubor dokumentu.\r\n"_cp;
constexpr const char* kWriteFailed =
    "Došlo k chybě při ukládání dokumentu. Nepodařilo se uložit soubor dokumentu.\r\n"_cp;

// Replacing a file another holder keeps open for writing would take it from under that
// holder; replacing a write-protected one would ignore its protection.
void CheckReplaceable(const TKXString& path) {
  // The open itself is the test: a refusal throws, and the stream is closed again on return,
  // before the file is copied.
  TFileStream probe(AnsiString(path), fmOpenReadWrite | fmShareDenyWrite);
}

}  // namespace

void BuildDocumentImage(TKXBasic& object, TMemoryStream& image) {
  try {
    const std::uint32_t hint = object.WriteGetSize();
    // The hint gets 15 % of headroom, so that a slightly low one needs no growing: 1000 gives 1150
    // bytes, and if Write ends at 1040, the size is cut to 1040 below.
    if (hint != 0) image.SetSize(std::int64_t(double(hint) * 1.15));
    image.SetPosition(0);
    object.Write(&image);
    if (hint != 0) image.SetSize(image.GetPosition());
  } catch (const Exception& failure) {
    throw EKXLowMemoryException(FailureMessage(kImageFailed, failure.Message()));
  } catch (const std::bad_alloc&) {
    throw EKXLowMemoryException(FailureMessage(kImageFailed, "Nedostatek paměti."_cp));
  }
}

void PrepareDocumentReplacement(const TKXString& path, bool keepBackup) {
  if (!FileExist(path)) return;
  try {
    CheckReplaceable(path);
    if (keepBackup) KXCopyFile(path, BackupFileName(path), true);
  } catch (const Exception& failure) {
    throw EKXException(FailureMessage(kBackupFailed, failure.Message()));
  }
}

void ReplaceDocumentFile(const TKXString& path, const char* data, std::size_t size) {
  try {
    SaveFileReplacing(AnsiString(path), data, size);
  } catch (const EFCreateError& failure) {
    // Caught ahead of the general handler, which would otherwise take this case too and report a
    // failed write.
    throw EKXException(FailureMessage(kCreateFailed, failure.Message()));
  } catch (const Exception& failure) {
    throw EKXException(FailureMessage(kWriteFailed, failure.Message()));
  }
}
