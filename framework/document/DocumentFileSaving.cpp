#include "DocumentFileSaving.h"

#include "KXDocument.h"

#include "core/classes/KXBasic.h"
#include "core/errors/KXException.h"
#include "core/system/BackgroundCopy.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <filesystem>
#include <new>
#include <system_error>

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
  TFileStream probe(AnsiString(path), fmOpenReadWrite | fmShareDenyWrite);
}

}  // namespace

// The image gets its room once, like the file it replaces, whose size a new image seldom
// leaves by much. The room is reserved, not filled, so the image holds just what was
// written. Without such a file the image grows as it is written, doubling its room, which
// costs less than the object's own estimate, a walk through every record before the write.
void BuildDocumentImage(TKXBasic& object, TMemoryStream& image, const TKXString& replacedFile) {
  try {
    std::error_code failure;
    const std::uintmax_t replaced =
        replacedFile.IsEmpty() ? 0 : std::filesystem::file_size(NativePath(AnsiString(replacedFile.c_str())), failure);
    image.SetSize(0);
    if (!failure && replaced > 0) image.Reserve(std::size_t(double(replaced) * 1.15));
    object.Write(&image);
    image.SetSize(image.GetPosition());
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

TDocumentReplacement::TDocumentReplacement(const TKXString& path, bool keepBackup)
    : path_(path), exists_(FileExist(path)) {
  if (exists_ && keepBackup)
    backup_ = std::make_unique<TKXBackgroundCopy>(path, BackupFileName(path), true,
                                                  TKXBackgroundCopy::TForm::BackupOfReplaced);
}

TDocumentReplacement::~TDocumentReplacement() = default;

void TDocumentReplacement::Prepare() {
  if (!exists_) return;
  try {
    CheckReplaceable(path_);
    if (backup_) backup_->Finish();
  } catch (const Exception& failure) {
    throw EKXException(FailureMessage(kBackupFailed, failure.Message()));
  }
}

void ReplaceDocumentFile(const TKXString& path, const char* data, std::size_t size) {
  try {
    SaveFileReplacing(AnsiString(path), data, size);
  } catch (const EFCreateError& failure) {
    throw EKXException(FailureMessage(kCreateFailed, failure.Message()));
  } catch (const Exception& failure) {
    throw EKXException(FailureMessage(kWriteFailed, failure.Message()));
  }
}
