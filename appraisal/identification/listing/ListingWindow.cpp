/*
 * Turns a deed's section lengths into a page plan and a page's window of positions. The item total
 * and the last unit's parcel count feed the plan, the plan and a page number give the window, and
 * the window then moves past each section in turn.
 */
#include "appraisal/identification/listing/ListingWindow.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <algorithm>

namespace {

constexpr std::int64_t kLvListingPageItems = 50;
constexpr std::int64_t kLvUnitPageParcels = 500;
constexpr std::int64_t kLvManyUnitParcels = 10;
constexpr int kLvEntryButtonHeight = 25;

std::int64_t LvListCount(TKXDataObject& lv, const char* name) {
  TKXList* list = lv.GetList(name);
  return list ? list->GetCount() : 0;
}

}  // namespace

// A window of 50 to 100 moved past a section of 70 becomes 0 to 30, the first 30 items of the next
// section. Once both bounds are 0 it holds nothing more.
void LvListingWindow::MoveOn(std::int64_t count) {
  first = std::max<std::int64_t>(0, first - count);
  last = std::max<std::int64_t>(0, last - count);
}

std::int64_t LvListingItemTotal(TKXDataObject& lv) {
  std::int64_t total = 0;
  for (const char* name : {"Vlastnici", "Pozemky", "Stavby", "Jednotky", "Prava stavby", "Sekce B1", "Sekce C",
                           "Sekce D", "Sekce E"})
    total += LvListCount(lv, name);
  return total;
}

std::int64_t LvLastUnitParcelCount(TKXDataObject& lv) {
  TKXList* units = lv.GetList("Jednotky");
  if (!units || units->GetCount() == 0) return 0;
  TKXDataObject* unit = titledeed::RecordAt(units, std::uint16_t(units->GetCount() - 1));
  return unit ? LvListCount(*unit, "Pozemky") : 0;
}

LvListingPages PlanLvListingPages(std::int64_t itemTotal, std::int64_t unitParcels, bool residentialUnit) {
  LvListingPages pages;
  if (unitParcels > kLvManyUnitParcels) unitParcels += itemTotal;
  if (itemTotal <= kLvListingPageItems) return pages;
  pages.paged = true;
  // For a residential unit with 120 items and 20 parcels, unitParcels is 140 by now, so 500 / 140
  // + 1 gives 4 pages of 120 / 4 + 1 = 31 items.
  pages.pageCount = residentialUnit && unitParcels > kLvManyUnitParcels ? kLvUnitPageParcels / unitParcels + 1
                                                                         : itemTotal / kLvListingPageItems + 1;
  pages.itemsPerPage = itemTotal / pages.pageCount + 1;
  pages.unitPages = residentialUnit;
  return pages;
}

LvListingWindow LvListingPageWindow(const LvListingPages& pages, std::int64_t page) {
  const std::int64_t size = pages.unitPages && pages.paged ? pages.itemsPerPage : kLvListingPageItems;
  return {size * (page - 1), size * page};
}

std::vector<int> EntryButtonTops(int height, int count) {
  std::vector<int> tops;
  if (count <= 0) return tops;
  // Height 100 with 2 buttons leaves a gap of 50 / 3 = 16, so the tops are 16 and 57.
  const int gap = (height - kLvEntryButtonHeight * count) / (count + 1);
  for (int i = 0; i < count; ++i) tops.push_back(gap + i * (kLvEntryButtonHeight + gap));
  return tops;
}
