#pragma once

#include <QByteArray>

class QImage;

// HEIC and HEIF photos, decoded by libheif from bytes in memory. A photo comes from outside:
// only bytes that announce themselves as HEIF are read, and the picture's size is checked
// against the picture layer's bounds before its pixels are decoded.

// Whether the bytes announce a HEIF file (HEIC photos among them) that libheif reads.
bool IsHeifBytes(const QByteArray& bytes);
// The primary picture of the file; false when the bytes are no readable HEIF or too large.
bool DecodeHeic(const QByteArray& bytes, QImage& image);
