#include "webdesk/listings/PortalBarLayout.h"

namespace {

// The rules run from the right: the first tests the last button's right edge and takes the
// last two buttons away together; each later one tests the next button to the left and takes
// the button left of it. "další ..." shows only while the first rule holds.
TPortalBarLayout FitPortalBar(const TPortalBarDesign& design, int room) {
  const int count = int(design.lefts.size());
  TPortalBarLayout layout;
  layout.visible.assign(std::size_t(count), true);
  const auto rightEdge = [&design](int button) { return design.lefts[std::size_t(button)] + design.width; };
  if (room < rightEdge(count - 1)) {
    layout.visible[std::size_t(count - 1)] = false;
    layout.visible[std::size_t(count - 2)] = false;
    layout.nextVisible = true;
    layout.nextLeft = design.lefts[std::size_t(count - 2)];
  }
  for (int tested = count - 2; tested >= 1; --tested) {
    if (room < rightEdge(tested)) {
      layout.visible[std::size_t(tested - 1)] = false;
      layout.nextLeft = design.lefts[std::size_t(tested - 1)];
    } else {
      layout.visible[std::size_t(tested - 1)] = true;
    }
  }
  return layout;
}

}  // namespace

TPortalBarDesign RealEstateBarDesign() {
  TPortalBarDesign design;
  for (int i = 0; i < 11; ++i) design.lefts.push_back(10 + 100 * i);
  return design;
}

TPortalBarLayout RealEstateBarLayout(int room) { return FitPortalBar(RealEstateBarDesign(), room); }

TPortalBarDesign CarBarDesign() { return {{10, 110, 210, 310, 410, 509}, 100}; }

TPortalBarLayout CarBarLayout(int room) { return FitPortalBar(CarBarDesign(), room); }
