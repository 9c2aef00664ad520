#pragma once

// The pictures the tests take of their windows (a widget's grab()) for a person to look at. A
// picture is written only when TAXARO_SHOTS names a folder, there under the name given;
// otherwise it is encoded as it would be written and kept nowhere, so that a run of the tests
// leaves no file behind.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdlib>

// Whether the picture could be encoded (and, when a folder is named, written).
inline bool SaveShot(const QImage& picture, const QString& name) {
  if (const char* folder = std::getenv("TAXARO_SHOTS"); folder && *folder)
    return picture.save(QString::fromLocal8Bit(folder) + "/" + name);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return picture.save(&buffer, "PNG");
}

inline bool SaveShot(const QPixmap& picture, const QString& name) { return SaveShot(picture.toImage(), name); }
