/*
 * Checks how the section window chooses its pages, finds the record behind a page and words its
 * caption. ListedSections filters the owned pages into plain pointers, SectionDataObject follows a
 * page's dataPath from the root record, and two text functions turn one caption into a header and
 * a navigation entry. A small root class with one nested findings record, built below, stands in
 * for the real appraisal classes.
 */
#include "appraisal/sections/window/SectionNavigation.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fills in the fields that are the same for the rows here, so that a row states only its name,
// type and, for a nested record, its class.
DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) { return DataItem{name, type, sub, 0, 0, 1, nullptr}; }

// The empty item closes the table.
DataItem findingsRows[] = {Row("Popis", dtString), {}};
TKXDataClass findingsClass{"DC_T_NAV_NALEZ", 1, findingsRows, 0, nullptr, nullptr, false};
// The row keeps the address of findingsClass, which is why that class is declared first.
DataItem rootRows[] = {Row("Nalez", dtDataObject, &findingsClass), {}};
TKXDataClass rootClass{"DC_T_NAV_ROOT", 1, rootRows, 0, nullptr, nullptr, false};

// Pages are shown and available by default, so a call spells out only what should keep the page
// off the list.
std::unique_ptr<TKXReviewInterfaceItem> Page(std::int32_t id, bool shown = true, bool available = true) {
  auto page = std::make_unique<TKXReviewInterfaceItem>();
  page->id = id;
  page->shown = shown;
  page->available = available;
  return page;
}

std::vector<std::int32_t> Ids(const std::vector<TKXReviewInterfaceItem*>& pages) {
  std::vector<std::int32_t> ids;
  for (const TKXReviewInterfaceItem* page : pages) ids.push_back(page->id);
  return ids;
}

TEST(SectionNavigationTest, OnlyPagesShownAndAvailableAreListedInTheirOrder) {
  std::vector<std::unique_ptr<TKXReviewInterfaceItem>> pages;
  pages.push_back(Page(1));
  pages.push_back(Page(3));
  pages.push_back(Page(30, false));
  EXPECT_EQ(Ids(ListedSections(pages)), (std::vector<std::int32_t>{1, 3}));

  pages.push_back(Page(9, true, false));
  pages.push_back(Page(11));
  // Page 30 now joins the list at its place in the vector, before 11: the order is that of the
  // pages, not of their ids.
  pages[2]->shown = true;
  EXPECT_EQ(Ids(ListedSections(pages)), (std::vector<std::int32_t>{1, 3, 30, 11}));
  EXPECT_TRUE(ListedSections({}).empty());
}

TEST(SectionNavigationTest, APageIsBoundToTheRecordAtItsPathOrToTheRoot) {
  TKXDataClassObject root(&rootClass);
  root.SetDataObject("Nalez", new TKXDataClassObject(&findingsClass));
  TKXReviewInterfaceItem page;
  EXPECT_EQ(SectionDataObject(&root, page), &root) << "an empty path";
  page.dataPath = "Nalez";
  EXPECT_EQ(SectionDataObject(&root, page), root.GetDataObject("Nalez"));
  ASSERT_NE(SectionDataObject(&root, page), nullptr);
  page.dataPath = "Rekapitulace";
  {
    // Lives only to the end of this block, so the unresolved path is expected for this one lookup
    // and not for the others.
    const ExpectUnresolvedRecordPaths unresolved;
    EXPECT_EQ(SectionDataObject(&root, page), nullptr) << "a path that names nothing";
  }
  EXPECT_EQ(SectionDataObject(nullptr, page), nullptr);
}

TEST(SectionNavigationTest, ATwoLineCaptionIsOneLineInTheHeaderAndTwoInTheNavigation) {
  const TKXString caption = "Přehled jednotek - \n\rbudoucí stav"_cp;
  // The header puts a blank in place of each of the two break characters. With the blank already
  // after the dash that makes three.
  EXPECT_EQ(std::string(SectionHeaderTitle(caption).c_str()), std::string("Přehled jednotek -   budoucí stav"_cp));
  // The navigation entry keeps the \n as its line break and drops the \r.
  EXPECT_EQ(std::string(SectionEntryText(caption).c_str()), std::string("Přehled jednotek - \nbudoucí stav"_cp));
  EXPECT_EQ(std::string(SectionEntryText("Rizika").c_str()), "Rizika");
}

}  // namespace
