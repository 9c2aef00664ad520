/*
 * Checks how the parcels of title deeds are offered to a land method and moved into it.
 * BuildAuxiliaryParcels fills "Pozemky tmp" from the current or the future deeds, leaving out
 * parcels that a land method already holds. The move functions then carry whole rows between that
 * list and "Pozemky", in both directions. The last tests cover finding the land method before a
 * given one and choosing between current and future deeds.
 */
#include "appraisal/methods/land/ValuedParcelChoice.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/SourceTesting.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ValuedParcelChoiceTest : public testing::Test {
 protected:
  TKXDataClassObject& AddDeed(const char* list, std::uint32_t ku, const char* kuName) {
    TKXDataClassObject& deed = Append(deeds, list);
    deed.SetDword("KU", ku);
    deed.SetString("KU TXT", kuName);
    return deed;
  }
  // Numbering 0 puts "st." before the parcel number, while the default 2 adds nothing. A parcel
  // with used set to false stays on the deed but is not offered.
  TKXDataClassObject& AddParcel(TKXDataObject& deed, std::uint32_t index, const char* stem, const char* subdivision,
                                std::uint32_t numbering = 2, bool used = true) {
    TKXDataClassObject& parcel = Append(deed, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetString("PCKmen", stem);
    parcel.SetString("PCPoddeleni", subdivision);
    parcel.SetDword("CislovaniCode", numbering);
    parcel.SetString("DruhPozemku", "zahrada");
    parcel.SetDword("Vymera", 750);
    parcel.SetBool("IsUsed", used);
    return parcel;
  }
  void AddOwner(TKXDataObject& deed, std::uint64_t numerator, std::uint64_t denominator) {
    TKXDataClassObject& owner = Append(deed, "Vlastnici");
    owner.SetQword("Podil 1", numerator);
    owner.SetQword("Podil 2", denominator);
  }
  TKXDataClassObject& Offered(std::uint16_t index) { return Element(method, "Pozemky tmp", index); }

  TKXDataClassObject deeds{TKXDataClass::FindDataClass("DC_LISTY_VLASTNICTVI")};
  TKXDataClassObject method{&DC_POZEMKY_PM};
  TKXDataClassObject other{&DC_POZEMKY_PM};
};

TEST_F(ValuedParcelChoiceTest, CurrentDeedsOfferTheirParcelsWithTheOwnersShare) {
  deeds.SetByte("LV mode", 1);
  TKXDataClassObject& first = AddDeed("Listy vlastnictvi", 600001, "Lhota");
  AddOwner(first, 1, 2);
  // The owners' shares are added up: 1/2 + 1/4 gives the 3/4 expected on each parcel of this deed.
  AddOwner(first, 1, 4);
  AddParcel(first, 7, "125", "3", 0);
  AddParcel(first, 8, "126", "", 2);
  AddParcel(first, 9, "127", "", 2, false);
  TKXDataClassObject& second = AddDeed("Listy vlastnictvi", 600002, "Zahradky");
  AddParcel(second, 10, "200", "");
  // A leftover row; the count of 3 below holds only if building empties the list first.
  Append(method, "Pozemky tmp");

  BuildAuxiliaryParcels(method, deeds, false, {&method});
  ASSERT_EQ(CountOf(method, "Pozemky tmp"), 3);
  TKXDataClassObject& building = Offered(0);
  EXPECT_EQ(building.GetDword("Index"), 7u);
  // The number is put together from stem and subdivision, while the two also stay separate in
  // their own items. Without a subdivision the slash is left out, as in "126".
  EXPECT_STREQ(building.GetString("Parcelni cislo.PC").c_str(), "st. 125/3");
  EXPECT_STREQ(building.GetString("Parcelni cislo.Kmen").c_str(), "125");
  EXPECT_STREQ(building.GetString("Parcelni cislo.PozDíl"_cp).c_str(), "3");
  EXPECT_STREQ(building.GetString("Nazev").c_str(), "zahrada");
  EXPECT_STREQ(building.GetString("Katastralni uzemi").c_str(), "Lhota");
  EXPECT_EQ(building.GetDword("KU"), 600001u);
  EXPECT_EQ(building.GetDouble("Rozloha"), 750);
  EXPECT_EQ(building.GetQword("SPodil 1"), 3u);
  EXPECT_EQ(building.GetQword("SPodil 2"), 4u);
  EXPECT_STREQ(Offered(1).GetString("Parcelni cislo.PC").c_str(), "126");
  // A deed without owners gives the share 0/1.
  EXPECT_STREQ(Offered(2).GetString("Parcelni cislo.PC").c_str(), "200");
  EXPECT_EQ(Offered(2).GetQword("SPodil 1"), 0u);
  EXPECT_EQ(Offered(2).GetQword("SPodil 2"), 1u);
}

TEST_F(ValuedParcelChoiceTest, ParcelsOfAnyLandMethodAreNotOfferedAgain) {
  deeds.SetByte("LV mode", 0);
  TKXDataClassObject& first = AddDeed("Listy vlastnictvi", 1, "Lhota");
  AddParcel(first, 7, "125", "");
  AddParcel(first, 8, "126", "");
  AddParcel(AddDeed("Listy vlastnictvi", 2, "Zahradky"), 10, "200", "");
  // The index is what identifies a parcel across methods, so this single item is enough to take
  // parcel 8 off the offer.
  Append(other, "Pozemky").SetDword("Index", 8);
  // Only a land valuation by comparison counts.
  TKXDataClassObject foreign{&DC_POZEMEK};

  EXPECT_TRUE(IsParcelInLandMethod({&method, &other}, 8));
  EXPECT_FALSE(IsParcelInLandMethod({&method, &other}, 7));
  BuildAuxiliaryParcels(method, deeds, false, {&foreign, &other, &method});
  // Parcel 8 is held by the other method. Parcel 10 is missing although no method holds it: with
  // LV mode 0 only the first deed is read, whereas mode 1 in the test above took both.
  ASSERT_EQ(CountOf(method, "Pozemky tmp"), 1);
  EXPECT_EQ(Offered(0).GetDword("Index"), 7u);
}

TEST_F(ValuedParcelChoiceTest, FutureDeedsOfferTheirParcelsWithTheirOwnShare) {
  TKXDataClassObject& deed = AddDeed("Listy vlastnictvi BS", 3, "Lhota");
  TKXDataClassObject& kept = AddParcel(deed, 4, "125", "3", 0);
  // Future parcels carry a share of their own, so no owners are added up here and 2/5 arrives
  // unchanged.
  kept.SetQword("Podil 1", 2);
  kept.SetQword("Podil 2", 5);
  // Neither a parcel marked with FCDelItem nor one on a current deed may appear, which leaves one
  // row.
  AddParcel(deed, 5, "126", "").SetBool("FCDelItem", true);
  AddParcel(AddDeed("Listy vlastnictvi", 1, "Jinde"), 6, "1", "");

  BuildAuxiliaryParcels(method, deeds, true, {});
  ASSERT_EQ(CountOf(method, "Pozemky tmp"), 1);
  EXPECT_EQ(Offered(0).GetDword("Index"), 4u);
  EXPECT_EQ(Offered(0).GetQword("SPodil 1"), 2u);
  EXPECT_EQ(Offered(0).GetQword("SPodil 2"), 5u);
  EXPECT_FALSE(std::string(Offered(0).GetString("Parcelni cislo.PC")).empty());
}

TEST_F(ValuedParcelChoiceTest, MovingLinesKeepsTheirPrices) {
  for (int i = 0; i < 3; ++i) Append(method, "Pozemky tmp").SetDword("Index", std::uint32_t(i));
  Offered(1).SetDouble("Jednotkova cena", 1500);
  ASSERT_TRUE(MoveParcelToMethod(method, 1));
  // Two rows remain in the auxiliary list, so index 5 is out of range and the move is refused.
  EXPECT_FALSE(MoveParcelToMethod(method, 5));
  ASSERT_EQ(CountOf(method, "Pozemky"), 1);
  EXPECT_EQ(Element(method, "Pozemky", 0).GetDouble("Jednotkova cena"), 1500);
  MoveAllParcelsToMethod(method);
  EXPECT_EQ(CountOf(method, "Pozemky tmp"), 0);
  ASSERT_EQ(CountOf(method, "Pozemky"), 3);
  // Moved rows are added at the end in their order, so the method now holds 1, 0, 2.
  EXPECT_EQ(Element(method, "Pozemky", 1).GetDword("Index"), 0u);
  EXPECT_EQ(Element(method, "Pozemky", 2).GetDword("Index"), 2u);
  ASSERT_TRUE(MoveParcelToAuxiliary(method, 0));
  // The whole row travels, so the price entered before the first move survives the way there and
  // back.
  EXPECT_EQ(Offered(0).GetDouble("Jednotkova cena"), 1500);
  MoveAllParcelsToAuxiliary(method);
  EXPECT_EQ(CountOf(method, "Pozemky"), 0);
  EXPECT_EQ(CountOf(method, "Pozemky tmp"), 3);
}

TEST_F(ValuedParcelChoiceTest, ThePreviousLandMethod) {
  TKXDataClassObject third{&DC_POZEMKY_PM};
  // The result is the nearest method before the given one, not the first in the list. The first
  // method has none before it, and a method that is not in the list gives null as well.
  EXPECT_EQ(PreviousLandMethodData({&method, &other, &third}, &third), &other);
  EXPECT_EQ(PreviousLandMethodData({&method, &other, &third}, &method), nullptr);
  EXPECT_EQ(PreviousLandMethodData({&method, &other}, &third), nullptr);
}

TEST_F(ValuedParcelChoiceTest, ChangesInTheCadastreTakeTheFutureDeeds) {
  // The class must be declared before the root record below is created from it.
  sourcetesting::DeclareSourceTestRoot();
  TKXDataClassObject root{&sourcetesting::DC_SOURCE_TEST_ROOT};
  EXPECT_FALSE(ParcelsFromFutureDeeds(nullptr, root));
  root.SetBool("Listy vlastnictvi.IsZmenyVKN", true);
  // With no method given, the flag for changes in the cadastre on the root record alone decides.
  EXPECT_TRUE(ParcelsFromFutureDeeds(nullptr, root));
}

}  // namespace
