#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// Picture import reads the chosen file once, within a bound, and decodes it from memory: no
// copy of it is ever written anywhere.

// The files the open dialog offers, in Qt's filter form: the raster formats (HEIC and HEIF
// photos among them) and PDF files, whose first page is taken.
QString PictureImportFilter();

// The file's bytes; nothing when it cannot be read or holds more than the bound.
std::optional<QByteArray> ReadPictureFileOnce(const QString& path);

// The picture the bytes hold, whatever the file was named: JPEG, bitmap, PNG, TIFF, GIF and
// WebP pictures, HEIC and HEIF photos, and the first page of a PDF; false for anything else,
// and for a picture beyond the picture layer's bounds.
bool DecodeChosenPicture(const QByteArray& bytes, QImage& image);

// Whether the bytes are a WebP file (a RIFF file of the form "WEBP").
bool IsWebpBytes(const QByteArray& bytes);
// A WebP picture, which the picture layer's classes leave out, through Qt's plug-in within the
// picture layer's bounds; false for anything else.
bool DecodeWebp(const QByteArray& bytes, QImage& image);

// The picture as a JPEG file image: transparent parts on white.
QByteArray JpegOfPicture(const QImage& image);
