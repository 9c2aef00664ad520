/*
 * Turns the bytes of a file the user picked into a QImage, and a QImage into JPEG bytes. The file
 * is loaded under a size cap, then its leading bytes, not its name, choose the PDF, HEIF, WebP or
 * general reader. The functions share no state, and a decoder reports failure by returning false.
 */
#include "webdesk/convert/ChosenPicture.h"

#include "platform/image/PdfPages.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/text/AnsiString.h"
#include "webdesk/convert/HeicPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// A picture file larger than this is not read; a PDF has the picture layer's own bound.
constexpr qint64 kMaxChosenPictureBytes = 256LL * 1024 * 1024;

// The resolution a PDF's first page is rendered at.
constexpr int kPdfFirstPageDpi = 150;

bool ChosenPictureWithinBounds(const QSize& size) {
  // QImageReader gives an invalid size when it cannot tell one, which is refused here. The product
  // is taken in long long so that it cannot overflow int.
  return size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
         size.height() <= kMaxPictureSide && static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels;
}

bool DecodePdfFirstPage(const QByteArray& bytes, QImage& image) {
  TPdfPages pages;
  if (!pages.Load(bytes)) return false;
  const TPicture page = pages.RenderPage(0, kPdfFirstPageDpi);
  if (page.Empty()) return false;
  image = page.Image;
  return true;
}

}  // namespace

bool IsWebpBytes(const QByteArray& bytes) {
  // Bytes 4 to 7 are the RIFF length and are skipped; the form stands at offset 8, hence the
  // minimum of 12 bytes.
  return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

bool DecodeWebp(const QByteArray& bytes, QImage& image) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, "webp");
  reader.setAutoDetectImageFormat(false);
  // Qt takes this limit in megabytes: at 4 bytes a pixel, 100,000,000 pixels would give 381 + 1 =
  // 382.
  reader.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
  if (!ChosenPictureWithinBounds(reader.size())) return false;
  return reader.read(&image) && !image.isNull();
}

QString PictureImportFilter() {
  return QStringLiteral(
      "Všechny podporované formáty (*.webp *.png *.jpeg *.jpg *.tiff *.tif *.gif *.bmp *.heic *.heif);;"
      "PDF - první strana (*.pdf)");
}

std::optional<QByteArray> ReadPictureFileOnce(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Asking for one byte more than the larger bound tells a file that is too long from one exactly
  // at the bound; DecodeChosenPicture then applies the bound of the kind found.
  QByteArray bytes = file.read(qMax(kMaxChosenPictureBytes, kMaxPdfBytes) + 1);
  if (bytes.size() > qMax(kMaxChosenPictureBytes, kMaxPdfBytes)) return std::nullopt;
  return bytes;
}

bool DecodeChosenPicture(const QByteArray& bytes, QImage& image) {
  if (bytes.startsWith("%PDF-")) return bytes.size() <= kMaxPdfBytes && DecodePdfFirstPage(bytes, image);
  if (bytes.size() > kMaxChosenPictureBytes) return false;
  if (IsHeifBytes(bytes)) return DecodeHeic(bytes, image);
  if (IsWebpBytes(bytes)) return DecodeWebp(bytes, image);
  TPicture picture;
  if (!ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), picture)) return false;
  image = picture.Image;
  return true;
}

QByteArray JpegOfPicture(const QImage& image) {
  TPicture picture;
  picture.Image = image;
  picture.Kind = TPictureKind::pkPng;
  const AnsiString jpeg = WritePicture(ToJpegPicture(picture));
  return QByteArray(jpeg.data(), qsizetype(jpeg.size()));
}
