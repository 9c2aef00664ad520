/*
 * Fits parcel boundaries into a view and finds the parcel under a point. The constructor measures
 * the extent of all rings and derives one scale and two offsets, which ToView and its inverse
 * ToJtsk then share. A click is resolved by passing it through ToJtsk and handing the result to
 * ParcelAt, which tests the boundaries with BoundaryHolds.
 */
#include "services/maps/ParcelMapView.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kViewMargin = 0.05;

}  // namespace

TParcelMapView::TParcelMapView(const std::vector<TParcelBoundary>& boundaries, int width, int height) {
  double minY = std::numeric_limits<double>::max(), maxY = std::numeric_limits<double>::lowest();
  double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
  for (const TParcelBoundary& boundary : boundaries)
    for (const std::vector<TJtskPoint>& ring : boundary.rings)
      for (const TJtskPoint& point : ring) {
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
      }
  // Without a single point the extremes keep their inverted start values; zeros keep the offsets
  // finite.
  if (minY > maxY) minY = maxY = minX = maxX = 0;
  const double usableWidth = width * (1 - 2 * kViewMargin);
  const double usableHeight = height * (1 - 2 * kViewMargin);
  // A single point or a line still gets a scale: one metre stands for the larger extent.
  const double spanY = std::max(maxY - minY, 1e-3);
  const double spanX = std::max(maxX - minX, 1e-3);
  scale_ = std::min(usableWidth / spanY, usableHeight / spanX);
  maxY_ = maxY;
  minX_ = minX;
  left_ = (width - (maxY - minY) * scale_) / 2;
  top_ = (height - (maxX - minX) * scale_) / 2;
}

TViewPoint TParcelMapView::ToView(const TJtskPoint& point) const {
  // Y grows westward, so it is subtracted from the westmost value: with maxY_ 500 and scale 2, a
  // point at Y 490 lands 20 pixels right of left_.
  return {left_ + (maxY_ - point.y) * scale_, top_ + (point.x - minX_) * scale_};
}

TJtskPoint TParcelMapView::ToJtsk(const TViewPoint& point) const {
  return {maxY_ - (point.x - left_) / scale_, minX_ + (point.y - top_) / scale_};
}

bool BoundaryHolds(const TParcelBoundary& boundary, const TJtskPoint& point) {
  bool inside = false;
  for (const std::vector<TJtskPoint>& ring : boundary.rings)
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const TJtskPoint& a = ring[i];
      const TJtskPoint& b = ring[j];
      // The strict comparison on both ends counts a corner shared by two edges once and skips
      // edges of equal X, so the division never meets a zero.
      if ((a.x > point.x) != (b.x > point.x) && point.y < (b.y - a.y) * (point.x - a.x) / (b.x - a.x) + a.y)
        inside = !inside;
    }
  return inside;
}

std::int64_t ParcelAt(const std::vector<TParcelBoundary>& boundaries, const TJtskPoint& point) {
  // Later boundaries are drawn over earlier ones, so the search runs from the back.
  for (auto boundary = boundaries.rbegin(); boundary != boundaries.rend(); ++boundary)
    if (BoundaryHolds(*boundary, point)) return boundary->id;
  return 0;
}
