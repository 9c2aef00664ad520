/*
 * Computes new pictures from a source that stays untouched, and hands a null source back as it is.
 * Gamma, brightness and contrast differ only in the table of 256 levels they build; MapLevels then
 * applies it. Resizing works out the filter weights for both axes first, runs across the rows into
 * float sums and then down the columns into the result. The other transforms rely on the
 * conversions, copying and painting of QImage and QPainter.
 */
#include "PhotoTransforms.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Applies a table of 256 levels to each colour channel, keeping the alpha.
QImage MapLevels(const QImage& source, const std::array<int, 256>& levels) {
  if (source.isNull()) return source;
  QImage result = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(levels[std::size_t(qRed(p))], levels[std::size_t(qGreen(p))], levels[std::size_t(qBlue(p))],
                      qAlpha(p));
    }
  }
  return result;
}

int ClampLevel(double value) { return std::clamp(int(std::lround(value)), 0, 255); }

double Lanczos3(double x) {
  // The formula would divide zero by zero here; its limit is 1.
  if (x == 0.0) return 1.0;
  if (x <= -3.0 || x >= 3.0) return 0.0;
  const double pix = std::numbers::pi * x;
  return 3.0 * std::sin(pix) * std::sin(pix / 3.0) / (pix * pix);
}

// The weights of one destination pixel along one axis.
struct TResizeTaps {
  int First = 0;
  std::vector<float> Weights;
};

// Gives each target pixel the run of source pixels it draws on. Going from 400 to 100 pixels,
// scale is 4 and support 12; pixel 0 has its centre at 0.5 * 4 - 0.5 = 1.5, so its run goes from
// 0, cut at the edge, to ceil(13.5) = 14.
std::vector<TResizeTaps> ResizeTaps(int sourceSize, int targetSize) {
  const double scale = double(sourceSize) / targetSize;
  // Reducing widens the filter so that every source pixel counts.
  const double support = 3.0 * std::max(scale, 1.0);
  const double stretch = std::max(scale, 1.0);
  std::vector<TResizeTaps> taps(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Pixel centres lie half a pixel in, hence the two halves; without them the picture would
    // shift.
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = std::max(0, int(std::floor(centre - support)));
    const int last = std::min(sourceSize - 1, int(std::ceil(centre + support)));
    TResizeTaps& tap = taps[std::size_t(i)];
    tap.First = first;
    double sum = 0;
    for (int s = first; s <= last; ++s) {
      const double w = Lanczos3((s - centre) / stretch);
      tap.Weights.push_back(float(w));
      sum += w;
    }
    // Runs cut at an edge and the sampling leave sums other than 1; dividing by the sum keeps a
    // flat area at its level up to the border.
    if (sum != 0)
      for (float& w : tap.Weights) w = float(w / sum);
  }
  return taps;
}

// One channel set of a pixel as floats, for the two passes.
struct TPixelSum {
  float R = 0, G = 0, B = 0, A = 0;
};

// The filter's negative lobes can push a sum below 0 or above 255, so levels are clamped only
// here, after both passes.
QRgb ToRgb(const TPixelSum& s) {
  const auto level = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
  return qRgba(level(s.R), level(s.G), level(s.B), level(s.A));
}

}  // namespace

QImage GrayPhoto(const QImage& source) {
  if (source.isNull()) return source;
  return source.convertToFormat(QImage::Format_Grayscale8);
}

QImage NegativePhoto(const QImage& source) {
  if (source.isNull()) return source;
  QImage result = source.format() == QImage::Format_Grayscale8 ? source : source.convertToFormat(QImage::Format_RGB32);
  result.invertPixels();
  return result;
}

QImage TrueColorPhoto(const QImage& source) {
  if (source.isNull()) return source;
  return source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// The four numbers are margins, not coordinates, and negative ones count as 0: a width of 100 with
// left 10 and right 20 leaves 70.
QImage CropPhoto(const QImage& source, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  const int width = source.width() - left - std::max(right, 0);
  const int height = source.height() - top - std::max(bottom, 0);
  if (source.isNull() || width <= 0 || height <= 0) return source;
  return source.copy(left, top, width, height);
}

QImage RotatePhoto(const QImage& source, double degrees) {
  if (source.isNull()) return source;
  const double turn = std::fmod(degrees, 360.0);
  // Multiples of 90 uncover no corners, so they skip the white canvas and the smoothing. The
  // remainder keeps its sign, so -450 becomes -90 and still lands here.
  if (std::fmod(turn, 90.0) == 0.0) return source.transformed(QTransform().rotate(turn));
  QTransform rotation;
  rotation.rotate(turn);
  const QRect bounds = rotation.mapRect(source.rect());
  QImage result(bounds.size(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, and the drawing leaves the corners uncovered.
  result.fill(Qt::white);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(result.width() / 2.0, result.height() / 2.0);
  painter.rotate(turn);
  painter.drawImage(QPointF(-source.width() / 2.0, -source.height() / 2.0), source);
  return result;
}

QImage ResizePhoto(const QImage& source, int width, int height, const TPhotoProgress& progress) {
  if (source.isNull() || width <= 0 || height <= 0) return source;
  const QImage input = source.convertToFormat(QImage::Format_ARGB32);
  const std::vector<TResizeTaps> across = ResizeTaps(input.width(), width);
  const std::vector<TResizeTaps> down = ResizeTaps(input.height(), height);
  // Horizontal pass into floats, then the vertical pass into the result.
  std::vector<TPixelSum> middle(std::size_t(width) * std::size_t(input.height()));
  for (int y = 0; y < input.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(input.constScanLine(y));
    TPixelSum* out = &middle[std::size_t(y) * std::size_t(width)];
    for (int x = 0; x < width; ++x) {
      const TResizeTaps& tap = across[std::size_t(x)];
      TPixelSum sum;
      for (std::size_t k = 0; k < tap.Weights.size(); ++k) {
        const QRgb p = line[tap.First + int(k)];
        const float w = tap.Weights[k];
        sum.R += w * qRed(p);
        sum.G += w * qGreen(p);
        sum.B += w * qBlue(p);
        sum.A += w * qAlpha(p);
      }
      out[x] = sum;
    }
    // The first pass reports 0 to 49, the second 50 to 99; the final 100 comes after both loops.
    if (progress && y % 256 == 0) progress(y * 50 / input.height());
  }
  QImage result(width, height, source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const TResizeTaps& tap = down[std::size_t(y)];
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < width; ++x) {
      TPixelSum sum;
      for (std::size_t k = 0; k < tap.Weights.size(); ++k) {
        const TPixelSum& p = middle[std::size_t(tap.First + int(k)) * std::size_t(width) + std::size_t(x)];
        const float w = tap.Weights[k];
        sum.R += w * p.R;
        sum.G += w * p.G;
        sum.B += w * p.B;
        sum.A += w * p.A;
      }
      line[x] = ToRgb(sum);
    }
    if (progress && y % 256 == 0) progress(50 + y * 50 / height);
  }
  result.setDotsPerMeterX(source.dotsPerMeterX());
  result.setDotsPerMeterY(source.dotsPerMeterY());
  if (progress) progress(100);
  return result;
}

QImage GammaPhoto(const QImage& source, double gamma) {
  std::array<int, 256> levels{};
  // Gamma 2 lifts level 64 to 255 * sqrt(64 / 255) = 127.75, rounded to 128, while 0 and 255 stay.
  for (int i = 0; i < 256; ++i) levels[std::size_t(i)] = ClampLevel(255.0 * std::pow(i / 255.0, 1.0 / gamma));
  return MapLevels(source, levels);
}

QImage BrightnessPhoto(const QImage& source, int percent) {
  std::array<int, 256> levels{};
  for (int i = 0; i < 256; ++i) levels[std::size_t(i)] = ClampLevel(i + 255.0 * percent / 100.0);
  return MapLevels(source, levels);
}

QImage ContrastPhoto(const QImage& source, bool increase, int factor) {
  // Levels spread away from 128 or draw towards it. Factor 5 gives 1.5, so level 100 goes to 128 -
  // 42 = 86 when raised and to 128 - 18.67, rounded to 109, when lowered; factor 0 changes
  // nothing.
  const double scale = 1.0 + factor / 10.0;
  std::array<int, 256> levels{};
  for (int i = 0; i < 256; ++i)
    levels[std::size_t(i)] = ClampLevel(128.0 + (i - 128.0) * (increase ? scale : 1.0 / scale));
  return MapLevels(source, levels);
}
