#include "PictureWriter.h"

#include "PictureError.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QPainter>

namespace {

const char* QtFormat(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::pkJpeg: return "jpeg";
    case TPictureKind::pkBitmap: return "bmp";
    case TPictureKind::pkPng: return "png";
    case TPictureKind::pkTiff: return "tiff";
    case TPictureKind::pkGif:
    case TPictureKind::pkEps:
    case TPictureKind::pkNone: break;
  }
  return nullptr;
}

}  // namespace

AnsiString WritePicture(const TPicture& picture) {
  const char* format = QtFormat(picture.Kind);
  if (picture.Empty() || !format) throw EPictureError("Obrázek nelze uložit"_cp);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (picture.Kind == TPictureKind::pkJpeg) writer.setQuality(kJpegQuality);
  const QImage image = picture.Kind == TPictureKind::pkJpeg ? ToJpegPicture(picture).Image : picture.Image;
  if (!writer.write(image)) throw EPictureError("Obrázek nelze uložit"_cp);
  return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}

TPicture ToJpegPicture(const TPicture& picture) {
  TPicture jpeg{picture.Image, TPictureKind::pkJpeg};
  if (picture.Image.hasAlphaChannel()) {
    QImage opaque(picture.Image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    opaque.setDotsPerMeterX(picture.Image.dotsPerMeterX());
    opaque.setDotsPerMeterY(picture.Image.dotsPerMeterY());
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture.Image);
    painter.end();
    jpeg.Image = opaque;
  }
  return jpeg;
}
