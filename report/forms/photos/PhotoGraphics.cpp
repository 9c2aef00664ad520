/*
 * Loads the photo editor's pictures and cursors from the program's graphics folder. A missing
 * picture gives a null image, which callers can test, while a missing cursor raises an exception.
 */
#include "PhotoGraphics.h"

#include "framework/controls/images/ProgramPictures.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFile>
#include <QPixmap>

QString PhotoGraphicsPath(const QString& fileName) { return ProgramGraphicsPath(fileName); }

QImage PhotoGraphicsImage(const QString& fileName) {
  QFile file(PhotoGraphicsPath(fileName));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  TPicture picture;
  // The format is recognised from the bytes, so the extension of the file does not matter here.
  if (!ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), picture)) return {};
  return picture.Image;
}

QCursor PhotoCursor(const char* resource, int hotX, int hotY) {
  // The resource name becomes a file name: "CursorKYBLIK" is read from "CursorKYBLIK.png".
  const QImage image = PhotoGraphicsImage(QString::fromLatin1(resource) + QStringLiteral(".png"));
  if (image.isNull()) throw Exception(AnsiString("Nepodařilo se načíst kurzor "_cp) + resource);
  return QCursor(QPixmap::fromImage(image), hotX, hotY);
}
