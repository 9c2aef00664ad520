/*
 * Checks the links between buildings and parcels that an identification keeps as pairs of index
 * numbers: adding one, removing them, and following them in either direction. The helpers write
 * and read the links in list order, because the order decides which link is followed first.
 * Following a link also needs the item itself on a deed that the LV mode puts in use; if no link
 * leads to one, the result is kEmptyDword.
 */
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Link = std::pair<std::uint32_t, std::uint32_t>;  // building, parcel

// Writes the records directly and not through LinkParcelToBuilding, so that a test can start from
// states which that function would tidy up, such as two buildings on one parcel.
void AddLinks(TKXDataObject& identification, const std::vector<Link>& links) {
  for (const Link& link : links) {
    TKXDataClassObject& record = Append(identification, "Vazby");
    record.SetDword("IdxStavba", link.first);
    record.SetDword("IdxParcela", link.second);
  }
}

std::vector<Link> LinksOf(TKXDataObject& identification) {
  std::vector<Link> links;
  TKXList* list = identification.GetList("Vazby");
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataClassObject& record = Element(identification, "Vazby", i);
    // This also covers records that LinkParcelToBuilding created, which must have the same class
    // as those already in the list.
    EXPECT_EQ(record.GetDataClass(), &DC_LV_VAZBA);
    links.emplace_back(record.GetDword("IdxStavba"), record.GetDword("IdxParcela"));
  }
  return links;
}

TEST(ParcelBuildingLinksTest, LinkParcelToBuildingKeepsOneLinkPerParcel) {
  struct Case {
    const char* name;
    std::vector<Link> before;
    Link linked;
    std::vector<Link> after;
  };
  // The list is walked from the front. Links from the parcel to other buildings are removed until
  // the wanted link turns up, which ends the walk; otherwise the new link goes to the end. With
  // buildings 2, 3 and 4 on parcel 10 and 3 wanted, 2 is removed, 3 is kept and 4 is never
  // reached. In the case of adjacent links, the second one moves up when the first is removed and
  // must not be skipped.
  const Case cases[] = {
      {"first link", {}, {1, 10}, {{1, 10}}},
      {"existing link stays in place", {{1, 10}, {2, 20}}, {1, 10}, {{1, 10}, {2, 20}}},
      {"other building replaced, new link at the end", {{1, 10}, {2, 20}}, {3, 10}, {{2, 20}, {3, 10}}},
      {"adjacent links of the parcel all removed", {{1, 10}, {2, 10}, {4, 30}}, {3, 10}, {{4, 30}, {3, 10}}},
      {"walk stops at the link to the building", {{2, 10}, {3, 10}, {4, 10}}, {3, 10}, {{3, 10}, {4, 10}}},
      {"building keeps its other parcels", {{3, 20}}, {3, 10}, {{3, 20}, {3, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddLinks(identification, c.before);
    LinkParcelToBuilding(identification, c.linked.first, c.linked.second);
    EXPECT_EQ(LinksOf(identification), c.after);
  }
}

TEST(ParcelBuildingLinksTest, LinkingTheSamePairTwiceLeavesOneLink) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  LinkParcelToBuilding(identification, 1, 10);
  LinkParcelToBuilding(identification, 1, 10);
  EXPECT_EQ(LinksOf(identification), (std::vector<Link>{{1, 10}}));
}

TEST(ParcelBuildingLinksTest, UnlinkRemovesEveryLinkOfTheBuildingOrParcel) {
  // Building 1 has two neighbouring links and one further on, so a removal that skips the entry
  // after a deleted one would leave a link behind.
  const std::vector<Link> before = {{1, 10}, {1, 11}, {2, 10}, {1, 12}, {3, 13}};
  {
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddLinks(identification, before);
    EXPECT_TRUE(UnlinkBuilding(identification, 1));
    EXPECT_EQ(LinksOf(identification), (std::vector<Link>{{2, 10}, {3, 13}}));
    // A building without links is no failure: the result is still true and the list is unchanged.
    EXPECT_TRUE(UnlinkBuilding(identification, 9));
    EXPECT_EQ(LinksOf(identification).size(), 2u);
  }
  {
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddLinks(identification, before);
    EXPECT_TRUE(UnlinkParcel(identification, 10));
    EXPECT_EQ(LinksOf(identification), (std::vector<Link>{{1, 11}, {1, 12}, {3, 13}}));
  }
}

// Two deeds: building 1 and parcel 10 on the first, building 2 and parcel 20 on the second.
void AddTwoDeeds(TKXDataObject& identification, std::uint8_t lvMode) {
  // Mode 0 puts only the first deed in use, while the cases below reach the second deed in modes 1
  // and 2.
  identification.SetByte("LV mode", lvMode);
  TKXDataClassObject& first = Append(identification, "Listy vlastnictvi");
  Append(first, "Stavby").SetDword("Index", 1);
  Append(first, "Pozemky").SetDword("Index", 10);
  TKXDataClassObject& second = Append(identification, "Listy vlastnictvi");
  Append(second, "Stavby").SetDword("Index", 2);
  Append(second, "Pozemky").SetDword("Index", 20);
}

TEST(ParcelBuildingLinksTest, BuildingOnParcelFollowsTheLinksToABuildingOnADeedInUse) {
  struct Case {
    std::uint8_t lvMode;
    std::vector<Link> links;
    std::uint32_t parcel;
    std::uint32_t expected;
  };
  // The order of the links decides, not the order of the deeds: in mode 2 the links to 2 and then
  // 1 give building 2, although building 1 stands on the first deed. A link of another parcel,
  // such as 20, is no answer for parcel 10.
  const Case cases[] = {
      {0, {{1, 10}}, 10, 1},
      {0, {{2, 10}}, 10, kEmptyDword},  // the building stands only on the second deed
      {1, {{2, 10}}, 10, 2},
      {2, {{2, 10}}, 10, 2},
      {0, {{9, 10}, {2, 10}, {1, 10}}, 10, 1},  // links without a building in use are passed by
      {2, {{2, 10}, {1, 10}}, 10, 2},
      {2, {{1, 20}}, 10, kEmptyDword},
      {2, {}, 10, kEmptyDword},
  };
  for (const Case& c : cases) {
    // The mode is converted to int because a stream would print an 8-bit value as a character.
    SCOPED_TRACE(testing::Message() << "mode " << int(c.lvMode) << " links " << c.links.size());
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddTwoDeeds(identification, c.lvMode);
    AddLinks(identification, c.links);
    EXPECT_EQ(BuildingOnParcel(identification, c.parcel), c.expected);
  }
}

TEST(ParcelBuildingLinksTest, ParcelUnderBuildingFollowsTheLinksToAParcelOnADeedInUse) {
  struct Case {
    std::uint8_t lvMode;
    std::vector<Link> links;
    std::uint32_t building;
    std::uint32_t expected;
  };
  // The same rules hold from building to parcel. In the case with three links, parcel 20 lies on
  // the second deed, which mode 0 does not use, and 99 is on no deed, so the third link gives 10.
  const Case cases[] = {
      {0, {{1, 10}}, 1, 10},
      {0, {{1, 20}}, 1, kEmptyDword},
      {1, {{1, 20}}, 1, 20},
      {0, {{1, 20}, {1, 99}, {1, 10}}, 1, 10},  // each link searches the deeds anew
      {2, {{1, 20}, {1, 10}}, 1, 20},
      {2, {{2, 10}}, 1, kEmptyDword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.lvMode) << " links " << c.links.size());
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    AddTwoDeeds(identification, c.lvMode);
    AddLinks(identification, c.links);
    EXPECT_EQ(ParcelUnderBuilding(identification, c.building), c.expected);
  }
}

TEST(ParcelBuildingLinksTest, LinksAreNotFollowedIntoTheFutureState) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // The future state has a list of deeds of its own. Building, parcel and link all match here, so
  // an answer other than kEmptyDword would mean that this list was searched too.
  TKXDataClassObject& future = Append(identification, "Listy vlastnictvi BS");
  Append(future, "Stavby").SetDword("Index", 1);
  Append(future, "Pozemky").SetDword("Index", 10);
  AddLinks(identification, {{1, 10}});
  EXPECT_EQ(BuildingOnParcel(identification, 10), kEmptyDword);
  EXPECT_EQ(ParcelUnderBuilding(identification, 1), kEmptyDword);
}

}  // namespace
