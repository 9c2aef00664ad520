#include "platform/rtl/files/NativePath.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/FileDialogHook.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/convert/ChosenPicture.h"
#include "webdesk/convert/HeicPicture.h"

#include <QImage>

extern "C" {
webdesk_abi::OpenPictureEx OpenPictureEx;
webdesk_abi::Heic2JPG Heic2JPG;
webdesk_abi::FreeFotoItem FreeFotoItem;
}

namespace {

// The picture into the caller's record as a JPEG from the library's heap.
void HandOverJpeg(const QImage& image, TFotoConvertItem& item) {
  const QByteArray jpeg = JpegOfPicture(image);
  item.Data = WebDeskCopyBytes(jpeg.constData(), std::size_t(jpeg.size()));
  item.Size = item.Data ? std::int32_t(jpeg.size()) : 0;
}

}  // namespace

// The user chooses a picture or a PDF (its first page), which comes back as a JPEG with the
// chosen path; Data stays null when the user cancelled or the file could not be read.
std::int32_t OpenPictureEx(TFotoConvertItem* item) {
  if (!item) return 0;
  return GuardExport(-100, [item] {
    const std::optional<QString> path = ChooseFileToOpen({QString(), PictureImportFilter()});
    if (!path) return 0;
    const std::optional<QByteArray> bytes = ReadPictureFileOnce(*path);
    QImage image;
    if (!bytes || !DecodeChosenPicture(*bytes, image)) return 0;
    HandOverJpeg(image, *item);
    item->FileName = WebDeskCopyText(*path);
    return 0;
  });
}

// The HEIC or HEIF photo at the caller's path as a JPEG. The path stays the caller's: the
// record's FileName is null afterwards on every way out, so that FreeFotoItem never meets it.
std::int32_t Heic2JPG(TFotoConvertItem* item) {
  if (!item) return 0;
  const QString path = item->FileName ? QString::fromStdString(NativePath(AnsiString(item->FileName))) : QString();
  item->FileName = nullptr;
  return GuardExport(-100, [item, &path] {
    const std::optional<QByteArray> bytes = ReadPictureFileOnce(path);
    QImage image;
    if (path.isEmpty() || !bytes || !DecodeHeic(*bytes, image)) return -100;
    HandOverJpeg(image, *item);
    return 0;
  });
}

// Gives back the record's blocks that the library handed out; Size and the record stay.
std::int32_t FreeFotoItem(TFotoConvertItem* item) {
  if (!item) return 0;
  if (WebDeskRelease(item->FileName)) item->FileName = nullptr;
  if (WebDeskRelease(item->Data)) item->Data = nullptr;
  return 0;
}
