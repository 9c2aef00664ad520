#include "PictureReader.h"

#include "PictureKinds.h"

#include "platform/rtl/files/NativePath.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

bool WithinLimits(const QSize& size) {
  return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
         static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels;
}

// Files larger than this hold no picture the limits let through.
constexpr qint64 kMaxPictureFileSize = 512LL * 1024 * 1024;

std::uint32_t BitmapField(const char* data, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
  return value;
}

// Qt takes an uncompressed bitmap that ends before its last row as a whole picture, the rows
// it lacks left empty, so that a few bytes would claim the largest picture the limits allow.
// Such a file is cut short; a header too short to tell is left to Qt, which refuses it.
bool BitmapHoldsItsRows(const char* data, std::size_t size) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kCoreHeader = 12;  // the oldest header: 16-bit sizes, never compressed
  constexpr std::size_t kInfoHeader = 40;
  if (size < kFileHeader + 4) return true;
  const std::uint32_t headerSize = BitmapField(data, kFileHeader, 4);
  long long width = 0;
  long long height = 0;
  std::uint32_t bits = 0;
  if (headerSize == kCoreHeader && size >= kFileHeader + kCoreHeader) {
    width = BitmapField(data, 18, 2);
    height = BitmapField(data, 20, 2);
    bits = BitmapField(data, 24, 2);
  } else if (headerSize >= kInfoHeader && size >= kFileHeader + kInfoHeader) {
    constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    const std::uint32_t compression = BitmapField(data, 30, 4);
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return true;
    width = std::int32_t(BitmapField(data, 18, 4));
    height = std::int32_t(BitmapField(data, 22, 4));  // negative: the rows run top down
    bits = BitmapField(data, 28, 2);
  } else {
    return true;
  }
  if (width <= 0 || height == 0 || bits == 0 || bits > 32) return true;
  const long long rowBytes = (width * bits + 31) / 32 * 4;
  return static_cast<long long>(size) >= static_cast<long long>(kFileHeader + headerSize) + rowBytes * std::llabs(height);
}

// A resolution that is not positive (a TIFF or a bitmap may carry any number) means nothing,
// and the writers refuse it: the picture keeps the resolution of one that names none.
void KeepPositiveResolution(QImage& image) {
  const QImage unnamed(1, 1, QImage::Format_RGB32);
  if (image.dotsPerMeterX() <= 0) image.setDotsPerMeterX(unnamed.dotsPerMeterX());
  if (image.dotsPerMeterY() <= 0) image.setDotsPerMeterY(unnamed.dotsPerMeterY());
}

}  // namespace

bool ReadPicture(const char* data, std::size_t size, TPictureKind kind, TPicture& picture) {
  const char* format = QtPictureFormat(kind);
  if (!format || PictureKindOfBytes(data, size) != kind) return false;
  if (kind == TPictureKind::pkBitmap && !BitmapHoldsItsRows(data, size)) return false;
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
  KeepPositiveResolution(image);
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
