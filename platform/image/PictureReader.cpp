#include "PictureReader.h"

#include "PictureKinds.h"

#include "platform/rtl/files/NativePath.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace {

bool WithinLimits(const QSize& size) {
  return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
         static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels;
}

// Files larger than this hold no picture the limits let through.
constexpr qint64 kMaxPictureFileSize = 512LL * 1024 * 1024;

}  // namespace

bool ReadPicture(const char* data, std::size_t size, TPictureKind kind, TPicture& picture) {
  const char* format = QtPictureFormat(kind);
  if (!format || PictureKindOfBytes(data, size) != kind) return false;
  QByteArray bytes = QByteArray::fromRawData(data, qsizetype(size));
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
  if (!WithinLimits(reader.size())) return false;
  QImage image;
  if (!reader.read(&image) || image.isNull() || !WithinLimits(image.size())) return false;
  picture.Image = std::move(image);
  picture.Kind = kind;
  return true;
}

bool ReadPicture(const AnsiString& bytes, TPictureKind kind, TPicture& picture) {
  return ReadPicture(bytes.data(), bytes.size(), kind, picture);
}

bool ReadKnownPicture(const AnsiString& bytes, TPicture& picture) {
  return ReadPicture(bytes, PictureKindOfBytes(bytes.data(), bytes.size()), picture);
}

bool ReadPictureFile(const AnsiString& path, TPicture& picture) {
  const TPictureKind kind = RegisteredKindOfFile(path);
  if (kind == TPictureKind::pkNone) return false;
  QFile file(QString::fromStdString(NativePath(path)));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileSize) return false;
  const QByteArray bytes = file.readAll();
  return ReadPicture(bytes.constData(), std::size_t(bytes.size()), kind, picture);
}
