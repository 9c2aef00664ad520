/*
 * Recolours pixels in place, either a connected area found by flood fill or the bright pixels of a
 * rectangle. The flood fill works in horizontal runs: a pixel taken from the stack is painted, its
 * run is extended left and right, and matching neighbours above and below are queued. Both
 * functions first bring the picture to a 32-bit format, because they access scan lines as QRgb
 * values.
 */
#include "PhotoFill.h"

#include "PhotoColors.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The fill's pixels by state: a pixel is queued once and painted once, and a painted pixel
// never matches again, which is what ends the fill when the fill colour itself matches the
// target.
class TFloodFillArea {
 public:
  // Keeps a reference to the picture and one state byte per pixel, so the picture must keep its
  // size and 32-bit format while the area is in use.
  TFloodFillArea(QImage& picture, QRgb target, QRgb fill, int tolerance)
      : picture_(picture), target_(target), fill_(fill), tolerance_(tolerance),
        state_(std::size_t(picture.width()) * std::size_t(picture.height()), kFree) {}

  bool Matches(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return false;
    // The painted state is tested as well as the colour, since a freshly painted pixel may still
    // match the target.
    return state_[Index(x, y)] != kPainted && ColorMatches(Pixel(x, y), target_, tolerance_);
  }
  void Paint(int x, int y) {
    state_[Index(x, y)] = kPainted;
    reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = fill_;
  }
  void PushWhenMatching(std::vector<std::pair<int, int>>& stack, int x, int y) {
    if (!Matches(x, y) || state_[Index(x, y)] == kQueued) return;
    state_[Index(x, y)] = kQueued;
    stack.emplace_back(x, y);
  }

 private:
  static constexpr std::uint8_t kFree = 0, kQueued = 1, kPainted = 2;

  std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(picture_.width()) + std::size_t(x); }
  QRgb Pixel(int x, int y) const { return reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x]; }

  QImage& picture_;
  QRgb target_;
  QRgb fill_;
  int tolerance_;
  std::vector<std::uint8_t> state_;
};

}  // namespace

void FloodFillTolerant(QImage& picture, int x, int y, QRgb target, QRgb fill, int tolerance) {
  // A start point outside the picture passes this test but is rejected by Matches in the loop, so
  // nothing is painted.
  if (picture.isNull() || ColorMatches(picture, x, y, fill, tolerance)) return;
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  TFloodFillArea area(picture, target, fill, tolerance);
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    const auto [px, py] = stack.back();
    stack.pop_back();
    // A queued pixel may have been painted since by a run along its row; it is dropped here.
    if (!area.Matches(px, py)) continue;
    area.Paint(px, py);
    const auto spread = [&](int cx) {
      area.Paint(cx, py);
      area.PushWhenMatching(stack, cx, py + 1);
      area.PushWhenMatching(stack, cx, py - 1);
    };
    for (int cx = px - 1; cx >= 0 && area.Matches(cx, py); --cx) spread(cx);
    // Needs no limit of its own, because Matches answers false beyond the right edge.
    for (int cx = px + 1; area.Matches(cx, py); ++cx) spread(cx);
    area.PushWhenMatching(stack, px, py + 1);
    area.PushWhenMatching(stack, px, py - 1);
  }
}

void HighlightArea(QImage& picture, const QRect& area, QRgb marker) {
  // Normalizing allows a rectangle dragged up or to the left; the intersection keeps the scan-line
  // access within the picture.
  const QRect inside = area.normalized().intersected(picture.rect());
  if (inside.isEmpty()) return;
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  const int limit = ColorNorm(marker);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Yellow (255, 255, 0) has norm 360: white with 441 becomes yellow, while pure red with 255
    // stays. A pixel already in the marker's colour equals the limit and is left alone, so
    // repeating the highlight changes nothing.
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (ColorNorm(line[x]) > limit) line[x] = marker;
  }
}
