#include "PictureTransforms.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The whole pixels of a size; a whole number that the division misses by a rounding error
// counts whole, so that a resolution of 2.54 gives exactly the pixels asked for and a picture
// reduced by its own factor exactly the target.
int WholePixels(long double pixels) {
  const long double whole = std::round(pixels);
  return int(std::fabs(pixels - whole) < 1e-9L * std::max(1.0L, whole) ? whole : std::trunc(pixels));
}

int TargetPixels(int centimetres, long double resolution) {
  return std::min(WholePixels(centimetres * resolution / 2.54L), kMaxStoredPictureSide);
}

}  // namespace

bool ShrinkPictureToFit(TPicture& picture, int width, int height, long double resolution) {
  const int targetWidth = TargetPixels(width, resolution);
  const int targetHeight = TargetPixels(height, resolution);
  // A target without area (a panel not laid out yet) would reduce the picture to nothing.
  if (picture.Empty() || targetWidth <= 0 || targetHeight <= 0) return false;
  if (picture.Width() < targetWidth && picture.Height() < targetHeight) return false;
  const long double factor = std::max(static_cast<long double>(picture.Width()) / targetWidth,
                                      static_cast<long double>(picture.Height()) / targetHeight);
  const int newWidth = std::max(1, WholePixels(picture.Width() / factor));
  const int newHeight = std::max(1, WholePixels(picture.Height() / factor));
  const QImage::Format format = picture.Image.format();
  QImage reduced = picture.Image.scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (reduced.format() != format) reduced = reduced.convertToFormat(format);
  reduced.setDotsPerMeterX(picture.Image.dotsPerMeterX());
  reduced.setDotsPerMeterY(picture.Image.dotsPerMeterY());
  picture.Image = std::move(reduced);
  return true;
}

TPicture RotatePicture(const TPicture& picture, int degrees) {
  TPicture rotated{picture.Image.transformed(QTransform().rotate(degrees)), picture.Kind};
  rotated.Image.setDotsPerMeterX(picture.Image.dotsPerMeterY());
  rotated.Image.setDotsPerMeterY(picture.Image.dotsPerMeterX());
  return rotated;
}

int PictureBorderWidth(int width, int height) {
  return std::max(1, int(std::trunc(std::max(width, height) * 0.01 + 0.5)));
}

void DrawPictureBorder(TPicture& picture) {
  if (picture.Empty()) return;
  const int width = picture.Width();
  const int height = picture.Height();
  const int thickness = std::min({PictureBorderWidth(width, height), width, height});
  if (picture.Image.format() == QImage::Format_Indexed8 || picture.Image.depth() < 8)
    picture.Image = picture.Image.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture.Image);
  // One one-pixel outline per step inwards: together the four strips of the frame.
  painter.fillRect(0, 0, width, thickness, Qt::black);
  painter.fillRect(0, height - thickness, width, thickness, Qt::black);
  painter.fillRect(0, 0, thickness, height, Qt::black);
  painter.fillRect(width - thickness, 0, thickness, height, Qt::black);
}
