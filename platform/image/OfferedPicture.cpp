/*
 * Takes a picture or a file path out of clipboard or drag data and names the MIME type for a
 * picture's class. One table serves both directions: reading walks it from the top until a format
 * decodes, and naming takes the first entry of the class.
 */
#include "OfferedPicture.h"

#include "PictureReader.h"

#include "platform/rtl/files/NativePath.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace {

struct TOfferedFormat {
  const char* MimeType;
  TPictureKind Kind;
};

// In the order the program prefers them: lossless first.
const TOfferedFormat kOfferedFormats[] = {
    {"image/png", TPictureKind::pkPng},   {"image/bmp", TPictureKind::pkBitmap}, {"image/x-bmp", TPictureKind::pkBitmap},
    {"image/tiff", TPictureKind::pkTiff}, {"image/jpeg", TPictureKind::pkJpeg},  {"image/gif", TPictureKind::pkGif},
};

}  // namespace

bool ReadOfferedPicture(const QMimeData& data, TPicture& picture) {
  for (const TOfferedFormat& format : kOfferedFormats) {
    if (!data.hasFormat(format.MimeType)) continue;
    const QByteArray bytes = data.data(format.MimeType);
    // An offered format that does not decode is no failure yet; the next one in the table is
    // tried.
    if (ReadPicture(bytes.constData(), std::size_t(bytes.size()), format.Kind, picture)) return true;
  }
  return false;
}

AnsiString OfferedFile(const QMimeData& data) {
  if (!data.hasUrls()) return {};
  const QList<QUrl> urls = data.urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  // A zero character would end the path early in system calls that take C strings, and so name
  // another file.
  if (path.isEmpty() || path.contains(QChar(0))) return {};
  return FromNativePath(path.toStdString());
}

const char* PictureMimeType(TPictureKind kind) {
  for (const TOfferedFormat& format : kOfferedFormats)
    if (format.Kind == kind) return format.MimeType;
  return nullptr;
}
