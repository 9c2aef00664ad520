#pragma once

#include <vector>

// The portal buttons of a listing browser's top bar, fitted to the room the navigation toolbar
// leaves: the buttons that do not fit are hidden from the right (their items in the overflow
// menu shown instead), and "další ..." takes the place of the leftmost hidden one.

// The design of a bar: its buttons' left edges (in bar order) and their common width.
struct TPortalBarDesign {
  std::vector<int> lefts;
  int width = 100;
};

struct TPortalBarLayout {
  // Per button in bar order: shown on the bar (else its overflow item is shown).
  std::vector<bool> visible;
  bool nextVisible = false;
  int nextLeft = 0;
};

// The real-estate bar: eleven buttons at x = 10, 110, ... 1010; the two rightmost leave
// together.
TPortalBarDesign RealEstateBarDesign();
TPortalBarLayout RealEstateBarLayout(int room);
// The car bar: six buttons at x = 10, 110, 210, 310, 410 and 509; the two rightmost leave
// together.
TPortalBarDesign CarBarDesign();
TPortalBarLayout CarBarLayout(int room);
