/*
 * Checks copying, creating, deleting and reordering the title deeds of one identification, and
 * counting the items of a one-deed verification. The identification holds the shared state: the
 * last deed number, the last item number and the list of building-parcel links. A copy draws fresh
 * numbers from those counters and adds its own links, while the source deed must stay as it was.
 * The fixture starts with one deed holding a linked building and parcel.
 */
#include "appraisal/identification/deeds/DeedList.h"

#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/LvCadastreVerification.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// Returns the links in list order as (building, parcel) pairs, so a test can compare the whole
// list and notice a surplus or missing link.
std::vector<std::pair<std::uint32_t, std::uint32_t>> DeedLinks(TKXDataObject& identification) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
  TKXList* list = identification.GetList("Vazby");
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataObject& link = Element(identification, "Vazby", i);
    links.emplace_back(link.GetDword("IdxStavba"), link.GetDword("IdxParcela"));
  }
  return links;
}

std::vector<std::string> DeedNumbers(TKXDataObject& identification) {
  std::vector<std::string> numbers;
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  for (std::uint16_t i = 0; i < deeds->GetCount(); ++i)
    numbers.push_back(Element(identification, "Listy vlastnictvi", i).GetString("Nazev").c_str());
  return numbers;
}

class DeedListTest : public ::testing::Test {
 protected:
  DeedListTest() {
    // The counters match the highest numbers used below, deed 1 and item 6, so the next deed gets
    // 2 and the next item 7.
    identification.SetDword("Last LV Index", 1);
    identification.SetDword("Last LV ID", 6);
    identification.SetString("KU TXT", "Běchovice"_cp);
    source.SetDword("Id", 1);
    Add(source, "Stavby", {{"Index", 5u}, {"IdxLV", 1u}, {"CP", "44"}});
    Add(source, "Pozemky", {{"Index", 6u}, {"IdxLV", 1u}, {"StavbaIdx", 5u}, {"PCKmen", "120"}});
    // The pair is stored twice: as StavbaIdx in the parcel and as an entry in the identification's
    // links. Both have to agree, so the tests look at both.
    LinkParcelToBuilding(identification, 5, 6);
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // Must stay declared after identification: members are initialised in order of declaration, and
  // this reference is obtained from it.
  TKXDataClassObject& source = AddLv(identification, "777", 600001);
};

TEST_F(DeedListTest, ACopiedDeedNumbersItsOwnItemsAndLinksThemWhileTheSourceKeepsItsNumbersAndPair) {
  std::unique_ptr<TKXDataClassObject> copy = CopyListDeed(identification, source);

  EXPECT_EQ(copy->GetDword("Id"), 2u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 2u);
  TKXDataObject& building = Element(*copy, "Stavby", 0);
  TKXDataObject& parcel = Element(*copy, "Pozemky", 0);
  // Numbering goes on from 6: the building takes 7, the parcel 8, and the counter ends at 8.
  EXPECT_EQ(building.GetDword("Index"), 7u);
  EXPECT_EQ(parcel.GetDword("Index"), 8u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 8u);
  EXPECT_EQ(parcel.GetDword("StavbaIdx"), 7u) << "the copy's parcel names the copy's building";
  EXPECT_EQ(building.GetDword("IdxLV"), 2u);
  EXPECT_STREQ(building.GetString("CP").c_str(), "44");

  EXPECT_EQ(Element(source, "Stavby", 0).GetDword("Index"), 5u);
  EXPECT_EQ(Element(source, "Pozemky", 0).GetDword("Index"), 6u);
  EXPECT_EQ(Element(source, "Pozemky", 0).GetDword("StavbaIdx"), 5u);
  using Links = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // The link of the copy is already in the identification, although the copy itself is only
  // returned to the caller.
  EXPECT_EQ(DeedLinks(identification), (Links{{5u, 6u}, {7u, 8u}}));
}

TEST_F(DeedListTest, ACopiedParcelUnderABuildingOfAnotherDeedStaysUnderItAndOwnersCarryTheirNewNumberIntoTheirShares) {
  TKXDataClassObject& other = AddLv(identification, "778", 600001);
  Add(other, "Stavby", {{"Index", 3u}});
  TKXDataClassObject& owner = Add(source, "Vlastnici", {{"Index", 4u}, {"TypVlastnictviCode", 5u}});
  owner.CreateDataObject("Jednotka", TKXDataObject::kNoIndex);
  owner.GetDataObject("Jednotka")->SetDword("Index", 4);
  // Parcel 6 was linked to building 5 by the fixture. Linking it to building 3 replaces that pair,
  // as the final list shows no {5, 6}.
  LinkParcelToBuilding(identification, 3, 6);

  std::unique_ptr<TKXDataClassObject> copy = CopyListDeed(identification, source);

  TKXDataObject& copiedOwner = Element(*copy, "Vlastnici", 0);
  EXPECT_EQ(copiedOwner.GetDword("Index"), 7u) << "owners come first";
  // The owner's nested share record repeats the owner's number, so it has to change together with
  // it, here from 4 to 7.
  EXPECT_EQ(copiedOwner.GetDataObject("Jednotka")->GetDword("Index"), 7u);
  EXPECT_EQ(Element(*copy, "Stavby", 0).GetDword("Index"), 8u);
  EXPECT_EQ(Element(*copy, "Pozemky", 0).GetDword("Index"), 9u);
  using Links = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // Building 3 belongs to the other deed and is not copied, so it keeps its number and gains the
  // new parcel 9. The copied building 8 gets no link.
  EXPECT_EQ(DeedLinks(identification), (Links{{3u, 6u}, {3u, 9u}}));
  EXPECT_EQ(owner.GetDword("Index"), 4u);
}

TEST_F(DeedListTest, ANewDeedTakesTheLocationAndTheNextNumberAndHoldsNothing) {
  std::unique_ptr<TKXDataClassObject> deed = NewListDeed(identification);
  EXPECT_EQ(deed->GetDword("Id"), 2u);
  EXPECT_STREQ(deed->GetString("KU TXT").c_str(), "Běchovice"_cp);
  EXPECT_EQ(deed->GetList("Stavby")->GetCount(), 0);
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1) << "the list inserts it";
  // An empty deed uses up a deed number but no item numbers.
  EXPECT_EQ(identification.GetDword("Last LV ID"), 6u);
}

TEST_F(DeedListTest, ADeedGoesOnlyWhileTwoRemainAndDeedsMoveByExchange) {
  // The fixture has a single deed, which may not be deleted.
  EXPECT_FALSE(CanDeleteListDeed(identification));
  AddLv(identification, "778", 600001);
  AddLv(identification, "779", 600001);
  EXPECT_TRUE(CanDeleteListDeed(identification));

  // From 777, 778, 779 the first exchange gives 778, 777, 779, and the second, of positions 2 and
  // 1, gives 778, 779, 777.
  EXPECT_TRUE(SwapListDeeds(identification, 0, 1));
  EXPECT_EQ(DeedNumbers(identification), (std::vector<std::string>{"778", "777", "779"}));
  EXPECT_TRUE(SwapListDeeds(identification, 2, 1));
  EXPECT_EQ(DeedNumbers(identification), (std::vector<std::string>{"778", "779", "777"}));
  // Position 3 is one past the last deed and -1 is before the first. Both calls must be refused
  // and leave the order alone.
  for (auto [position, other] : {std::pair{2, 3}, std::pair{-1, 0}}) {
    EXPECT_FALSE(SwapListDeeds(identification, position, other));
    EXPECT_EQ(DeedNumbers(identification), (std::vector<std::string>{"778", "779", "777"}));
  }
}

TEST_F(DeedListTest, AOneDeedVerificationCountsTheDeedsItemsOrWithLayoutThreeTheLandMethodsParcels) {
  Add(source, "Vlastnici", {{"Index", 1u}});
  Add(source, "Vlastnici", {{"Index", 2u}});
  Add(source, "Prava stavby", {{"Index", 3u}});
  // With layout 3 the deed's own parcel and building right are left out and the passed count of 3
  // is used: 2 + 1 + 3 = 6. With layout 1 that count is ignored: 2 + 1 + 1 + 1 = 5.
  EXPECT_EQ(OneDeedVerificationItems(source, 3, 3), 6) << "2 owners, 1 building and 3 land parcels";
  EXPECT_EQ(OneDeedVerificationItems(source, 1, 3), 5) << "2 owners, 1 building, 1 parcel and 1 right";
}

}  // namespace
