/*
 * Encodes a picture in memory through Qt's image writer, sending a JPEG picture through
 * ToJpegPicture first because JPEG has no transparency.
 */
#include "PictureWriter.h"

#include "PictureError.h"
#include "PictureKinds.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

AnsiString WritePicture(const TPicture& picture) {
  // GIF is read but never written: the program stores no GIF pictures of its own.
  const char* format = picture.Kind == TPictureKind::pkGif ? nullptr : QtPictureFormat(picture.Kind);
  if (picture.Empty() || !format) throw EPictureError("Obrázek nelze uložit"_cp);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A quality of 150 is lowered to 100, 0 stays 0, and -1 falls back to kJpegQuality, 90.
  if (picture.Kind == TPictureKind::pkJpeg) writer.setQuality(picture.JpegQuality >= 0 ? std::min(picture.JpegQuality, 100) : kJpegQuality);
  const QImage image = picture.Kind == TPictureKind::pkJpeg ? ToJpegPicture(picture).Image : picture.Image;
  if (!writer.write(image)) throw EPictureError("Obrázek nelze uložit"_cp);
  return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}

TPicture ToJpegPicture(const TPicture& picture) {
  TPicture jpeg{picture.Image, TPictureKind::pkJpeg, picture.JpegQuality};
  if (picture.Image.hasAlphaChannel()) {
    QImage opaque(picture.Image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // A new QImage starts with a default resolution, so the source's is copied over.
    opaque.setDotsPerMeterX(picture.Image.dotsPerMeterX());
    opaque.setDotsPerMeterY(picture.Image.dotsPerMeterY());
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture.Image);
    // The painter has to finish before the image it draws on is shared with the result.
    painter.end();
    jpeg.Image = opaque;
  }
  return jpeg;
}
