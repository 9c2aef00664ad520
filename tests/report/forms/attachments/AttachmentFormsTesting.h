#pragma once

// What the tests of the attachments' windows share: pictures of a window to be looked at
// (Shots.h), and files made for a test.

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/AnsiString.h"
#include "Shots.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>

namespace attachmenttest {

// The widget's picture as "taxaro-attachments-<name>.png".
inline void SavePicture(QWidget& widget, const char* name) {
  SaveShot(widget.grab(), QString("taxaro-attachments-%1.png").arg(name));
}

inline AnsiString WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(content);
  return FromNativePath(path.toStdString());
}

inline QByteArray FixturePdf() {
  QFile file(TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A photo of the size in one colour, written as JPEG.
inline AnsiString WritePhoto(const QString& path, QColor colour, QSize size = QSize(64, 48)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.save(path, "JPG");
  return FromNativePath(path.toStdString());
}

}  // namespace attachmenttest
