// The photo editor's heaviest operations on a 12-megapixel photo (4000 × 3000): the Lanczos
// resize to half and to a third, the flood fill of a large area and the highlighter over the
// whole picture.
#include "report/photos/PhotoColors.h"
#include "report/photos/PhotoFill.h"
#include "report/photos/PhotoTransforms.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;

// A photo-like picture: a sky of one colour over the top half, a textured ground below.
QImage TwelveMegapixelPhoto() {
  QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
  for (int y = 0; y < kPhotoHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < kPhotoWidth; ++x)
      line[x] = y < kPhotoHeight / 2 ? qRgb(150, 190, 235) : qRgb((x * 7 + y) % 200, (x + y * 3) % 180, (x ^ y) % 160);
  }
  return photo;
}

const QImage& Photo() {
  static const QImage photo = TwelveMegapixelPhoto();
  return photo;
}

void BM_ResizeToHalf(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ResizePhoto(Photo(), kPhotoWidth / 2, kPhotoHeight / 2));
}
BENCHMARK(BM_ResizeToHalf)->Unit(benchmark::kMillisecond);

void BM_ResizeToAThird(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ResizePhoto(Photo(), kPhotoWidth / 3, kPhotoHeight / 3));
}
BENCHMARK(BM_ResizeToAThird)->Unit(benchmark::kMillisecond);

void BM_FloodFillTheSky(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QImage photo = Photo().copy();
    state.ResumeTiming();
    FloodFillTolerant(photo, 10, 10, qRgb(150, 190, 235), qRgb(255, 255, 127), 15);
    benchmark::DoNotOptimize(photo);
  }
}
BENCHMARK(BM_FloodFillTheSky)->Unit(benchmark::kMillisecond);

void BM_HighlightWholePhoto(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QImage photo = Photo().copy();
    state.ResumeTiming();
    HighlightArea(photo, photo.rect(), RgbOfWindowsColor(0x7FFFFF));
    benchmark::DoNotOptimize(photo);
  }
}
BENCHMARK(BM_HighlightWholePhoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
