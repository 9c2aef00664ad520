/*
 * Checks how the owners of a house's deed are worked out from the units on the other deeds of the
 * identification. A test adds deeds with units and owners, calls DeriveOwnersFromUnits for one
 * deed and reads its owners back as short texts. The former owners are replaced only when the
 * result is derived; in a wrong LV mode or on overflow they stay as they were.
 */
#include "appraisal/identification/deeds/OwnersFromUnits.h"

#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::SetShare;
using lvtest::Share;

void AddUnit(TKXDataObject& deed, Share common, bool used = true) {
  TKXDataObject& unit = Add(deed, "Jednotky", {{"IsUsed", used}});
  SetShare(unit, "SPodil P1", "SPodil P2", common);
}

// The number also serves as the name, so the texts from Owners show whose share is listed.
void AddOwner(TKXDataObject& deed, const char* number, Share share, std::uint32_t kind = 0,
              const char* second = "") {
  TKXDataObject& owner =
      Add(deed, "Vlastnici", {{"Vlastnik.ICO", number}, {"TypVlastnictviCodeEx", kind}, {"Vlastnik 2.ICO", second},
                              {"Nazev", number}});
  SetShare(owner, "Podil 1", "Podil 2", share);
}

// The owners as "name numerator/denominator".
std::vector<std::string> Owners(TKXDataObject& deed) {
  std::vector<std::string> owners;
  TKXList* list = deed.GetList("Vlastnici");
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataObject& owner = Element(deed, "Vlastnici", i);
    owners.push_back(std::string(owner.GetString("Nazev").c_str()) + " " + std::to_string(owner.GetQword("Podil 1")) +
                     "/" + std::to_string(owner.GetQword("Podil 2")));
  }
  return owners;
}

class OwnersFromUnitsTest : public testing::Test {
 protected:
  OwnersFromUnitsTest() : identification(&DC_LISTY_VLASTNICTVI) { identification.SetByte("LV mode", 1); }

  TKXDataClassObject identification;
};

TEST_F(OwnersFromUnitsTest, EachOwnerGetsHisUnitsCommonPartsTimesHisShareAddedUp) {
  // A has 2/10 + 3/10 = 1/2 from the first deed, where the unused unit is left out, and 1/5 times
  // 1/2 = 1/10 from the second, together 3/5. B has the other 1/10. The unit on the house's own
  // deed is not counted.
  TKXDataObject& house = AddLv(identification, "1", 1);
  AddOwner(house, "old", {1, 1});
  AddUnit(house, {1, 2});
  TKXDataObject& first = AddLv(identification, "2", 1);
  AddUnit(first, {2, 10});
  AddUnit(first, {3, 10});
  AddUnit(first, {4, 10}, false);
  AddOwner(first, "A", {1, 1});
  TKXDataObject& second = AddLv(identification, "3", 1);
  AddUnit(second, {1, 5});
  AddOwner(second, "A", {1, 2});
  AddOwner(second, "B", {1, 2});

  EXPECT_EQ(DeriveOwnersFromUnits(identification, house), OwnersFromUnitsResult::derived);
  EXPECT_EQ(Owners(house), (std::vector<std::string>{"A 3/5", "B 1/10"}));
}

TEST_F(OwnersFromUnitsTest, TheSamePersonOfAnotherKindOrSpouseStaysApart) {
  // Owners are merged by number and kind, and for kind 2 by the second spouse's number too. Kind 0
  // gets 1/4 + 1/4 = 1/2 despite the differing second number, and the pair with S1 gets 1/8 + 1/4
  // = 3/8. The list keeps the order in which the owners first appear.
  TKXDataObject& house = AddLv(identification, "1", 1);
  TKXDataObject& first = AddLv(identification, "2", 1);
  AddUnit(first, {1, 4});
  AddOwner(first, "A", {1, 1}, 0);
  AddOwner(first, "A", {1, 1}, 1);
  AddOwner(first, "A", {1, 2}, 2, "S1");
  AddOwner(first, "A", {1, 2}, 2, "S2");
  TKXDataObject& second = AddLv(identification, "3", 1);
  AddUnit(second, {1, 4});
  AddOwner(second, "A", {1, 1}, 0, "ignored for a person");
  AddOwner(second, "A", {1, 1}, 2, "S1");

  ASSERT_EQ(DeriveOwnersFromUnits(identification, house), OwnersFromUnitsResult::derived);
  EXPECT_EQ(Owners(house), (std::vector<std::string>{"A 1/2", "A 1/4", "A 3/8", "A 1/8"}));
}

TEST_F(OwnersFromUnitsTest, OutsideModeOneOrOnOverflowTheFormerOwnersStay) {
  TKXDataObject& house = AddLv(identification, "1", 1);
  AddOwner(house, "old", {1, 1});
  TKXDataObject& units = AddLv(identification, "2", 1);
  AddUnit(units, {1, 4});
  AddOwner(units, "A", {1, 1});
  for (std::uint8_t mode : {std::uint8_t(0), std::uint8_t(2)}) {
    identification.SetByte("LV mode", mode);
    EXPECT_EQ(DeriveOwnersFromUnits(identification, house), OwnersFromUnitsResult::wrongMode);
    EXPECT_EQ(Owners(house), (std::vector<std::string>{"old 1/1"}));
  }

  identification.SetByte("LV mode", 1);
  // These three denominators lie near 2^32 and share no factor, so their common denominator would
  // need about 96 bits.
  AddUnit(units, {1, 4294967311ull});
  AddUnit(units, {1, 4294967291ull});
  AddUnit(units, {1, 4294967279ull});
  EXPECT_EQ(DeriveOwnersFromUnits(identification, house), OwnersFromUnitsResult::overflow);
  EXPECT_EQ(Owners(house), (std::vector<std::string>{"old 1/1"}));
}

TEST_F(OwnersFromUnitsTest, LargeSharesThatReduceAcrossDoNotOverflow) {
  TKXDataObject& house = AddLv(identification, "1", 1);
  TKXDataObject& units = AddLv(identification, "2", 1);
  // Multiplied as they stand, the numerators give 21 * 10^18, more than 64 bits can hold.
  // Cancelling the 7000000000 across first leaves 3/9, which is 1/3.
  AddUnit(units, {3000000000ull, 7000000000ull});
  AddOwner(units, "A", {7000000000ull, 9000000000ull});
  ASSERT_EQ(DeriveOwnersFromUnits(identification, house), OwnersFromUnitsResult::derived);
  EXPECT_EQ(Owners(house), (std::vector<std::string>{"A 1/3"}));
}

}  // namespace
