/*
 * Converts Windows colours to Qt's and measures and compares colours for the fill and the
 * highlighter.
 */
#include "PhotoColors.h"

#include <cmath>
#include <cstdlib>

QRgb RgbOfWindowsColor(std::uint32_t color) {
  // Red is the lowest byte of a Windows colour, so 0x000000FF becomes qRgb(255, 0, 0).
  return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

int ColorNorm(QRgb color) {
  const int r = qRed(color), g = qGreen(color), b = qBlue(color);
  return int(std::sqrt(double(r * r + g * g + b * b)));
}

bool ColorMatches(QRgb pixel, QRgb reference, int tolerance) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  const int mean = (qRed(reference) + qGreen(reference) + qBlue(reference)) / 3;
  // Accepts greys near the reference's mean: for (200, 100, 0) the mean is 100, so (105, 95, 100)
  // matches at tolerance 10. The comparison is strict, so at tolerance 0 just the exact colour
  // below matches.
  if (std::abs(r - mean) < tolerance && std::abs(g - mean) < tolerance && std::abs(b - mean) < tolerance) return true;
  return std::abs(r - qRed(reference)) <= tolerance && std::abs(g - qGreen(reference)) <= tolerance &&
         std::abs(b - qBlue(reference)) <= tolerance;
}

bool ColorMatches(const QImage& picture, int x, int y, QRgb reference, int tolerance) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
  return ColorMatches(picture.pixel(x, y), reference, tolerance);
}
