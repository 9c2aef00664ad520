#pragma once

#include <QImage>

#include <cstdint>

// The classes of picture the program reads and writes. A picture's class decides its stream
// form: a JPEG picture writes JPEG bytes, a PNG picture PNG bytes.
enum class TPictureKind : std::uint8_t { pkNone, pkJpeg, pkBitmap, pkPng, pkTiff, pkGif, pkEps };

// A picture of one class: its pixels (with the resolution they carry) and its class.
struct TPicture {
  QImage Image;
  TPictureKind Kind = TPictureKind::pkNone;
  // The quality a JPEG picture is written with (0 to 100); below 0 the program's default.
  int JpegQuality = -1;

  bool Empty() const { return Image.isNull(); }
  int Width() const { return Image.width(); }
  int Height() const { return Image.height(); }
};
