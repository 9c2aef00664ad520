/*
 * Checks how the listing of a deed is split into pages and which items a page shows.
 * PlanLvListingPages makes a plan from the item totals, LvListingPageWindow turns it and a page
 * number into a range, and MoveOn shifts that range as sections pass by. The ranges include their
 * first item and exclude their last. EntryButtonTops is separate and places the buttons beside an
 * entry.
 */
#include "appraisal/identification/listing/ListingWindow.h"

#include "core/data/KXDataClassObject.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using lvtest::Add;

// Turns a window into a pair, which EXPECT_EQ can compare and print.
std::pair<std::int64_t, std::int64_t> Bounds(const LvListingWindow& window) { return {window.first, window.last}; }

// Up to 50 items stay on one page. Beyond that itemsPerPage is total / pageCount + 1 in whole
// numbers: 51 / 2 + 1 = 26, 60 / 7 + 1 = 9, 160 / 4 + 1 = 41. Only the residential unit cases use
// it for the window; the others keep ranges of 50.
TEST(ListingWindowTest, PagesFollowTheItemTotalAndForAUnitTheParcelsOfItsLastUnit) {
  struct Case {
    std::int64_t total;
    std::int64_t unitParcels;
    bool residentialUnit;
    bool paged;
    std::int64_t pageCount;
    std::int64_t itemsPerPage;
    std::pair<std::int64_t, std::int64_t> page1;
    std::pair<std::int64_t, std::int64_t> page2;
  };
  const Case cases[] = {
      {50, 0, false, false, 1, 0, {0, 50}, {50, 100}},
      {51, 0, false, true, 2, 26, {0, 50}, {50, 100}},
      {51, 10, true, true, 2, 26, {0, 26}, {26, 52}},
      // A last unit of many parcels: the pages are planned for 500 of its parcel lines.
      {60, 15, true, true, 7, 9, {0, 9}, {9, 18}},
      {60, 15, false, true, 2, 31, {0, 50}, {50, 100}},
      {160, 0, false, true, 4, 41, {0, 50}, {50, 100}},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: total 51, 10 parcels and a unit read
    // 51101.
    SCOPED_TRACE(c.total * 1000 + c.unitParcels * 10 + c.residentialUnit);
    const LvListingPages pages = PlanLvListingPages(c.total, c.unitParcels, c.residentialUnit);
    EXPECT_EQ(pages.paged, c.paged);
    EXPECT_EQ(pages.pageCount, c.pageCount);
    EXPECT_EQ(pages.itemsPerPage, c.itemsPerPage);
    EXPECT_EQ(Bounds(LvListingPageWindow(pages, 1)), c.page1);
    EXPECT_EQ(Bounds(LvListingPageWindow(pages, 2)), c.page2);
  }
}

TEST(ListingWindowTest, TheWindowMovesOnSectionBySectionAndNeverBelowZero) {
  // The second page, relative to the whole listing. After 30 owners it reads 20 to 70, relative to
  // the start of the next section. Both ends stop at zero, so an exhausted window is empty.
  LvListingWindow window{50, 100};
  window.MoveOn(30);  // 30 owners
  EXPECT_EQ(Bounds(window), (std::pair<std::int64_t, std::int64_t>{20, 70}));
  EXPECT_FALSE(window.Holds(19));
  EXPECT_TRUE(window.Holds(20));
  EXPECT_TRUE(window.Holds(69));
  EXPECT_FALSE(window.Holds(70));
  window.MoveOn(30);  // 30 parcels
  EXPECT_EQ(Bounds(window), (std::pair<std::int64_t, std::int64_t>{0, 40}));
  window.MoveOn(45);
  EXPECT_EQ(Bounds(window), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_FALSE(window.Holds(0));
}

TEST(ListingWindowTest, EveryBuildingIsCountedSoComponentBuildingsPushNothingOffTheLastPage) {
  TKXDataClassObject lv(&DC_LV);
  for (int i = 0; i < 3; ++i) Add(lv, "Vlastnici", {});
  Add(lv, "Pozemky", {});
  Add(lv, "Stavby", {{"JeSoucasti", true}});
  Add(lv, "Stavby", {{"JeSoucasti", false}});
  Add(lv, "Sekce C", {});
  Add(lv, "Sekce E", {});
  // Three owners, one parcel, two buildings and one entry in each of sections C and E make 8. The
  // component building counts like the other.
  EXPECT_EQ(LvListingItemTotal(lv), 8);
  EXPECT_EQ(LvLastUnitParcelCount(lv), 0);
  Add(lv, "Jednotky", {});
  TKXDataObject& last = Add(lv, "Jednotky", {});
  for (int i = 0; i < 4; ++i) Add(last, "Pozemky", {});
  // The parcels of the last unit are counted here, but the item total below grows just by the two
  // units, from 8 to 10.
  EXPECT_EQ(LvLastUnitParcelCount(lv), 4);
  EXPECT_EQ(LvListingItemTotal(lv), 10);
}

// The numbers fit buttons 25 high with equal gaps above, between and below, in whole numbers. For
// 102 and three buttons the gap is (102 - 75) / 4 = 6, so the tops are 31 apart. For 40 and two
// buttons it is (40 - 50) / 3 = -3: the buttons overlap and the first starts above the entry.
TEST(ListingWindowTest, EntryButtonsShareTheHeightBesideTheEntry) {
  EXPECT_EQ(EntryButtonTops(102, 3), (std::vector<int>{6, 37, 68}));
  EXPECT_EQ(EntryButtonTops(40, 2), (std::vector<int>{-3, 19}));
  EXPECT_EQ(EntryButtonTops(60, 1), (std::vector<int>{17}));
  EXPECT_TRUE(EntryButtonTops(60, 0).empty());
}

}  // namespace
