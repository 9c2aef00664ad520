#pragma once

#include <cstdint>
#include <vector>

class TKXDataObject;

// The paging of a title deed shown as the cadastre's extract. The deed's items form one
// sequence of positions, section after section; a page shows the positions its window holds.

// The positions one page shows: an item at position p of its section is shown when
// first <= p < last. After each section the window moves on by that section's length.
struct LvListingWindow {
  std::int64_t first = 0;
  std::int64_t last = 0;

  bool Holds(std::int64_t position) const { return first <= position && position < last; }
  // Moves the window past a section of count items; neither bound goes below 0.
  void MoveOn(std::int64_t count);
};

// The items a deed's pages count: owners, parcels, every building (those that are parts of a
// parcel take positions in the listing too, so they are counted), units, building rights and the
// entries of B1, C, D and E.
std::int64_t LvListingItemTotal(TKXDataObject& lv);
// The parcel references of the deed's last unit; 0 without a unit.
std::int64_t LvLastUnitParcelCount(TKXDataObject& lv);

// How a deed is split into pages.
struct LvListingPages {
  bool paged = false;           // the page bars show
  std::int64_t pageCount = 1;
  std::int64_t itemsPerPage = 0;
  bool unitPages = false;       // pages of itemsPerPage items instead of 50
};

// The pages for a deed of itemTotal counted items whose last unit has unitParcels parcel
// references; residentialUnit when the appraisal values a unit (property-type group 2).
LvListingPages PlanLvListingPages(std::int64_t itemTotal, std::int64_t unitParcels, bool residentialUnit);
// The window of a page (1-based).
LvListingWindow LvListingPageWindow(const LvListingPages& pages, std::int64_t page);

// The tops of n entry buttons 25 high spread over the height available beside an entry: the gap
// is what remains of the height divided by n + 1 (negative when the height is too small).
std::vector<int> EntryButtonTops(int height, int count);
