/*
 * Copies the raw bytes of a scanner frame into a 32-bit page image. PutFrame settles the line
 * count, has Describes check the parameters, and only then reads samples, since the pixel loop
 * does no bounds checks. Separate red, green and blue frames build up one page over successive
 * calls, so the caller passes the same image again.
 */
#include "SaneFrames.h"

#include <cstdint>
#include <cstring>

namespace {

// One sample of the line, scaled to 0..255; the line holds `channels` samples per pixel.
int Sample(const unsigned char* line, int depth, int index) {
  switch (depth) {
    // Eight samples share a byte, the leftmost in the highest bit; a set bit is black.
    case 1: return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 8: return line[index];
    default: {
      std::uint16_t value;
      // Copied because the line may not be aligned for 16-bit access; the value is in the
      // machine's byte order and its high byte is kept.
      std::memcpy(&value, line + 2 * index, sizeof value);
      return value >> 8;
    }
  }
}

bool Describes(const SANE_Parameters& p, long long lines, std::string& reason) {
  if (p.depth != 1 && p.depth != 8 && p.depth != 16) {
    reason = "unsupported depth";
    return false;
  }
  if (p.format > SANE_FRAME_BLUE) {
    reason = "unsupported frame";
    return false;
  }
  const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
  // Rounded up to whole bytes: 10 one-bit pixels need (10 + 7) / 8 = 2. Lines may be longer than
  // this, with padding at the end.
  const long long needed = (static_cast<long long>(p.pixels_per_line) * channels * p.depth + 7) / 8;
  if (p.pixels_per_line <= 0 || p.pixels_per_line > kMaxScanSide || lines <= 0 || lines > kMaxScanSide ||
      p.bytes_per_line < needed) {
    reason = "bad frame size";
    return false;
  }
  return true;
}

}  // namespace

bool PutFrame(const SANE_Parameters& p, const std::string& bytes, QImage& page, std::string& reason) {
  // When the line count is not given, it is worked out from the data, and an incomplete last line
  // is dropped.
  const long long lines = p.lines > 0 ? p.lines : (p.bytes_per_line > 0 ? static_cast<long long>(bytes.size()) / p.bytes_per_line : 0);
  if (!Describes(p, lines, reason)) return false;
  if (static_cast<long long>(bytes.size()) < lines * p.bytes_per_line) {
    reason = "short frame";
    return false;
  }
  if (page.isNull()) {
    page = QImage(p.pixels_per_line, int(lines), QImage::Format_RGB32);
    page.fill(Qt::white);
  }
  // Later frames must match the first. An image that could not be allocated is null with width 0
  // and also stops here.
  if (page.width() != p.pixels_per_line || page.height() != lines) {
    reason = "frames of different sizes";
    return false;
  }
  const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
  for (int y = 0; y < lines; ++y) {
    const auto* line = reinterpret_cast<const unsigned char*>(bytes.data()) + static_cast<std::size_t>(y) * p.bytes_per_line;
    auto* pixels = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = 0; x < p.pixels_per_line; ++x) {
      const int first = Sample(line, p.depth, x * channels);
      // Starts from the stored pixel so that a single-colour frame keeps the channels set by
      // earlier ones.
      int red = qRed(pixels[x]), green = qGreen(pixels[x]), blue = qBlue(pixels[x]);
      switch (p.format) {
        case SANE_FRAME_GRAY: red = green = blue = first; break;
        case SANE_FRAME_RGB:
          red = first;
          green = Sample(line, p.depth, x * 3 + 1);
          blue = Sample(line, p.depth, x * 3 + 2);
          break;
        case SANE_FRAME_RED: red = first; break;
        case SANE_FRAME_GREEN: green = first; break;
        case SANE_FRAME_BLUE: blue = first; break;
      }
      pixels[x] = qRgb(red, green, blue);
    }
  }
  return true;
}
