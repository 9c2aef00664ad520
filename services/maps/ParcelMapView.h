#pragma once

#include "services/maps/RuianAnswers.h"

#include <cstdint>
#include <vector>

// A point of the parcel map's view in pixels.
struct TViewPoint {
  double x = 0;
  double y = 0;
};

// How the parcel map puts S-JTSK into a view: north up and east to the right (S-JTSK's Y grows
// to the west, its X to the south), one scale for both axes, the boundaries' extent centred with
// at least 5 % of the view's width and height as margin on each side.
class TParcelMapView {
 public:
  TParcelMapView(const std::vector<TParcelBoundary>& boundaries, int width, int height);

  TViewPoint ToView(const TJtskPoint& point) const;
  TJtskPoint ToJtsk(const TViewPoint& point) const;
  double Scale() const { return scale_; }

 private:
  double maxY_ = 0;  // the westmost Y, at the view's left edge of the drawing
  double minX_ = 0;  // the northmost X, at its top
  double scale_ = 1;
  double left_ = 0;
  double top_ = 0;
};

// Whether the point lies inside the boundary: inside its outline and in none of its holes
// (the even-odd rule over all its rings).
bool BoundaryHolds(const TParcelBoundary& boundary, const TJtskPoint& point);
// The identifier of the last drawn boundary that holds the point (the one on top), 0 for none.
std::int64_t ParcelAt(const std::vector<TParcelBoundary>& boundaries, const TJtskPoint& point);
