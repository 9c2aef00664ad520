/*
 * Runs SyncLandObjectsWithLv on small title deed trees and checks the land records it leaves in
 * the SG_POZEMKY objects. A test puts deeds, owners and parcels into the identification of a fake
 * document, adds the land records that exist beforehand, and only then syncs. Where whole records
 * matter, they are read back from the object's method as one line of text each, so a single
 * comparison covers their number, order and content. The cases cover the rebuild with carried-over
 * prices, split parcels, the choice of share, one object per deed and the refresh in place.
 */
#include "appraisal/identification/sync/LandObjectsSync.h"

#include "tests/appraisal/identification/ObjectsSyncFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using synctest::DeclareStandIns;
using synctest::FakeDocument;
using synctest::FakeObject;
using synctest::Lv;
using synctest::Number;
using synctest::Owner;
using synctest::Parcel;
using synctest::Rows;

// A land record as "Index PC area share unit-price price kind".
std::string DescribeRecord(TKXDataObject& record) {
  // An empty double shows as "-", so a record without a unit price differs from one priced at 0.
  // The share is printed as stored, which lets the tests tell 2/4 from 1/2.
  return std::to_string(record.GetDword("Index")) + " " + record.GetString("Parcelni cislo.PC").c_str() + " " +
         Number(record.GetDouble("Rozloha")) + " " + std::to_string(record.GetQword("SPodil 1")) + "/" +
         std::to_string(record.GetQword("SPodil 2")) + " " + Number(record.GetDouble("Jednotkova cena")) + " " +
         Number(record.GetDouble("Cena")) + " " + std::to_string(record.GetByte("KindOfPart"));
}

std::vector<std::string> Records(FakeObject& object) {
  std::vector<std::string> records;
  for (TKXDataObject* record : Rows(object.Method(), "Pozemky")) records.push_back(DescribeRecord(*record));
  return records;
}

// Adds a record as it stood before the sync. Label, share and price are left unset, so unless the
// test sets them itself, a label or share found afterwards was written by the sync.
TKXDataClassObject& AddRecord(FakeObject& object, std::uint32_t index, double area, double unitPrice,
                              std::uint8_t kind = 0) {
  TKXDataClassObject& record = Append(object.Method(), "Pozemky");
  record.SetDword("Index", index);
  record.SetDouble("Rozloha", area);
  record.SetDouble("Jednotkova cena", unitPrice);
  record.SetByte("KindOfPart", kind);
  return record;
}

class LandObjectsSyncTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { DeclareStandIns(); }

  TKXDataObject& Identification() { return document_.Identification(); }
  void Sync() { SyncLandObjectsWithLv(&document_); }

  FakeDocument document_;
};

// Parcel 1 keeps its unit price of 100 but takes the deed's area instead of the earlier 700: 800 *
// 100 * 1/2 = 40000. Parcel 2 is no longer in use, so its record goes. Parcel 3 had no record and
// arrives without a unit price.
TEST_F(LandObjectsSyncTest, RebuildKeepsThePricesOfParcelsStillUsedAndDropsTheOthers) {
  TKXDataClassObject& lv = Lv(Identification(), "45", 7);
  Owner(lv, 1, 2);
  Parcel(lv, 1, "12", 800);
  Parcel(lv, 2, "13", 300, false);
  Parcel(lv, 3, "14", 200);
  FakeObject& land = document_.Append("SG_POZEMKY");
  AddRecord(land, 1, 700, 100).SetBool("Zastaveno", true);
  AddRecord(land, 2, 300, 50);
  Sync();
  ASSERT_EQ(document_.Count(), 1u);
  EXPECT_EQ(Records(land), (std::vector<std::string>{"1 12 800 1/2 100 40000 0", "3 14 200 1/2 - 0 0"}));
  EXPECT_TRUE(Rows(land.Method(), "Pozemky")[0]->GetBool("Zastaveno"));
}

TEST_F(LandObjectsSyncTest, NewRecordCarriesTheParcelAndItsDeed) {
  TKXDataClassObject& lv = Lv(Identification(), "45", 7);
  TKXDataClassObject& parcel = Parcel(lv, 4, "120", 0);
  parcel.SetString("PCPoddeleni", "3");
  // The empty area has to arrive in the record as 0, not as the marker value. The deed has no
  // owner, which gives the share 0/1 with a denominator that is not zero.
  parcel.SetDword("Vymera", kEmptyDword);
  Sync();
  ASSERT_EQ(document_.Count(), 1u);
  EXPECT_EQ(document_.At(0).SectionCode(), "SG_POZEMKY");
  TKXDataObject& record = *Rows(document_.At(0).Method(), "Pozemky").at(0);
  // The label joins stem and subdivision to 120/3, while the nested parcel number also holds the
  // two halves separately.
  EXPECT_EQ(DescribeRecord(record), "4 120/3 0 0/1 - 0 0");
  EXPECT_STREQ(record.GetString("Nazev").c_str(), "zahrada");
  EXPECT_STREQ(record.GetString("Parcelni cislo.Kmen").c_str(), "120");
  EXPECT_STREQ(record.GetString("Parcelni cislo.PozDíl"_cp).c_str(), "3");
  EXPECT_EQ(record.GetDword("KU"), 600007u);
  EXPECT_STREQ(record.GetString("Katastralni uzemi").c_str(), "Hrušov"_cp);
  EXPECT_EQ(record.GetDword("DruhPozemkuCode"), 2u);
  EXPECT_EQ(record.GetDword("CislovaniCode"), 1u);
}

// With 1000 m² the first part keeps its 600 and the second gets 1000 - 600 = 400. With 500 m² the
// first part is cut to 500, and the second falls to 0 but stays in the list with its unit price.
struct LandSplitCase {
  const char* name;
  std::uint32_t area;
  std::vector<std::string> records;
};

// The user split the parcel into 600 m² at 100 and the rest at 10, of the whole share. The
// second part keeps the parcel's label.
const LandSplitCase kSplitCases[] = {
    {"grown", 1000, {"9 12 600 1/1 100 60000 1", "9 12 400 1/1 10 4000 2"}},
    {"shrunk below the first part", 500, {"9 12 500 1/1 100 50000 1", "9 12 0 1/1 10 0 2"}},
};

TEST_F(LandObjectsSyncTest, SplitParcelKeepsItsFirstPartAndGivesTheRestToTheSecond) {
  for (const LandSplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    // A document of its own for each case keeps the records of one case out of the next.
    FakeDocument document;
    TKXDataClassObject& lv = Lv(document.Identification(), "45", 7);
    Owner(lv, 1, 1);
    Parcel(lv, 9, "12", c.area);
    FakeObject& land = document.Append("SG_POZEMKY");
    AddRecord(land, 9, 600, 100, 1);
    // The stored 250 matches neither expected rest, so a second part that merely kept its old area
    // would fail the comparison.
    AddRecord(land, 9, 250, 10, 2);
    SyncLandObjectsWithLv(&document);
    EXPECT_EQ(Records(land), c.records);
    EXPECT_EQ(Rows(land.Method(), "Pozemky")[0]->GetDouble("Rozloha celkem"), double(c.area));
  }
}

// The expected share is text because 2/4 and 1/2 count as different results: some cases reduce the
// owners' share and others pass it on as entered.
struct LandShareCase {
  const char* name;
  std::uint16_t propertyType;
  std::uint8_t lvMode;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> owners;
  const char* share;
};

// The appraised unit's share of the land is 3/100.
const LandShareCase kLandShareCases[] = {
    {"a house reduces the owners' share", 11, 0, {{2, 4}}, "1/2"},
    {"type 83 keeps one owner's share as it is", 83, 0, {{2, 4}}, "2/4"},
    {"type 83 reduces the shares of two owners", 83, 0, {{1, 4}, {1, 4}}, "1/2"},
    {"a unit on one deed takes its share of the land", 21, 0, {{1, 2}}, "3/100"},
    {"a unit on several deeds takes the owners' share", 21, 1, {{2, 4}}, "2/4"},
};

TEST_F(LandObjectsSyncTest, RecordsTakeTheOwnersShareOrTheAppraisedUnitsShareOfTheLand) {
  for (const LandShareCase& c : kLandShareCases) {
    SCOPED_TRACE(c.name);
    FakeDocument document;
    document.SetTitle(3, c.propertyType);
    document.Identification().SetByte("LV mode", c.lvMode);
    TKXDataClassObject& lv = Lv(document.Identification(), "45", 7);
    for (const auto& [numerator, denominator] : c.owners) Owner(lv, numerator, denominator);
    Parcel(lv, 1, "12", 100);
    lvtest::Add(lv, "Jednotky", {{"Index", 20u}}).SetQword("SPodil P1", 3);
    // The unit added above is element 0, so this completes the same row, giving it the share
    // 3/100.
    Element(lv, "Jednotky", 0).SetQword("SPodil P2", 100);
    document.AppendAppraised(20);
    SyncLandObjectsWithLv(&document);
    // The appraised object holds position 0, so the land object made by the sync is at position 1.
    TKXDataObject& record = *Rows(document.At(1).Method(), "Pozemky").at(0);
    EXPECT_EQ(std::to_string(record.GetQword("SPodil 1")) + "/" + std::to_string(record.GetQword("SPodil 2")),
              c.share);
  }
}

// Methodology 1 identifies by title deeds per functional unit: the future state's deeds decide.
TEST_F(LandObjectsSyncTest, FunctionalUnitTakesItsParcelsWithTheirOwnShares) {
  document_.SetTitle(1, 11);
  Identification().SetByte("Identifikace mode", 2);
  TKXDataClassObject& current = Lv(Identification(), "45", 7);
  Parcel(current, 1, "1", 100);
  TKXDataClassObject& future = Lv(Identification(), "46", 8, "Listy vlastnictvi BS");
  // Parcel 2 is in use, but FCDelItem takes it out of the functional unit. Parcel 3 is not in use,
  // yet FCAddItem brings it in, and parcel 4 counts simply because it is in use. The deed has no
  // owners, so the shares 1/3 and 1/1 can only come from the parcels.
  Parcel(future, 2, "2", 200).SetBool("FCDelItem", true);
  TKXDataClassObject& added = Parcel(future, 3, "3", 300, false);
  added.SetBool("FCAddItem", true);
  added.SetBool("StavbaJeSoucasti", true);
  added.SetQword("Podil 1", 1);
  added.SetQword("Podil 2", 3);
  TKXDataClassObject& used = Parcel(future, 4, "4", 400);
  used.SetQword("Podil 1", 1);
  used.SetQword("Podil 2", 1);
  Sync();
  FakeObject& land = document_.At(0);
  EXPECT_EQ(Records(land), (std::vector<std::string>{"3 3 300 1/3 - 0 0", "4 4 400 1/1 - 0 0"}));
  // The flag is spelled StavbaJeSoucasti on the parcel and StavbaJeSoucast on the record, so it
  // cannot be copied under one name.
  EXPECT_TRUE(Rows(land.Method(), "Pozemky")[0]->GetBool("StavbaJeSoucast"));
  EXPECT_FALSE(Rows(land.Method(), "Pozemky")[1]->GetBool("StavbaJeSoucast"));
}

// Deeds 7 and 9 end up with one object each. The deed whose IdKN is emptied, and which has no
// parcels either, gets none. The object with Ext Data 0 is removed, and the one bound to deed 9 is
// reused with its name and unit price.
TEST_F(LandObjectsSyncTest, LandAppraisalHasOneObjectPerDeedOfTheCadastre) {
  document_.SetTitle(3, 165);
  TKXDataObject& identification = Identification();
  TKXDataClassObject& first = Lv(identification, "45", 7, "Listy vlastnictvi BS");
  Owner(first, 1, 2);
  Parcel(first, 1, "12", 100);
  Lv(identification, "46", 8, "Listy vlastnictvi BS").SetString("IdKN", "");
  TKXDataClassObject& third = Lv(identification, "47", 9, "Listy vlastnictvi BS");
  Parcel(third, 2, "13", 200);
  document_.Append("SG_POZEMKY").Data().SetDword("Ext Data", 0);  // bound to no deed
  document_.Root().SetDword("Object UID", 5);
  FakeObject& kept = document_.Append("SG_POZEMKY");
  kept.Data().SetDword("Ext Data", 9);
  kept.Data().SetString("Name", "vlastní název"_cp);
  AddRecord(kept, 2, 150, 20);
  Sync();
  ASSERT_EQ(document_.Count(), 2u);
  // Comparing addresses shows that the object itself was kept, not replaced by an equal one. It
  // moves up to position 0 because the unbound object before it is gone.
  EXPECT_EQ(&document_.At(0), &kept);
  EXPECT_STREQ(kept.Data().GetString("Name").c_str(), "vlastní název"_cp);
  EXPECT_EQ(Records(kept), (std::vector<std::string>{"2 13 200 0/1 20 0 0"}));
  FakeObject& made = document_.At(1);
  EXPECT_STREQ(made.Data().GetString("Name").c_str(), "LV 45, k.ú. Hrušov"_cp);
  EXPECT_EQ(made.Data().GetDword("Ext Data"), 7u);
  EXPECT_EQ(made.Data().GetDword("UID"), 5u) << "a new object takes the next number of the appraisal";
  EXPECT_EQ(document_.Root().GetDword("Object UID"), 6u);
  EXPECT_EQ(Records(made), (std::vector<std::string>{"1 12 100 1/2 - 0 0"}));
}

// A complex appraised by parts keeps the rows of each land object and refreshes them; a share the
// user typed stands.
TEST_F(LandObjectsSyncTest, ComplexByPartsRefreshesEveryLandObjectInPlace) {
  document_.SetTitle(3, 121, 1);
  TKXDataClassObject& lv = Lv(Identification(), "45", 7);
  Owner(lv, 1, 4);
  Owner(lv, 1, 4);
  Parcel(lv, 1, "12", 500).SetDword("CislovaniCode", 0);
  Parcel(lv, 2, "13", 300, false);
  Parcel(lv, 3, "14", 700);
  FakeObject& partA = document_.Append("SG_POZEMKY");
  AddRecord(partA, 1, 600, 100, 1);
  AddRecord(partA, 1, 400, 10, 2);
  FakeObject& partB = document_.Append("SG_POZEMKY");
  AddRecord(partB, 2, 300, 50);
  AddRecord(partB, 3, 650, 50);
  TKXDataClassObject& typed = AddRecord(partB, 3, 0, 60, 0);
  typed.SetBool("SPodil", true);
  typed.SetQword("SPodil 1", 1);
  typed.SetQword("SPodil 2", 3);
  Sync();
  ASSERT_EQ(document_.Count(), 2u);
  // The first part is cut from 600 to the parcel's 500, which leaves 0 for the second, whose label
  // is empty. The price stays at the 0 it had before, since this refresh does not recompute it.
  EXPECT_EQ(Records(partA), (std::vector<std::string>{"1 st. 12 500 1/2 100 0 1", "1  0 1/2 10 0 2"}));
  // Both rows of parcel 3 survive, each with the full 700. The row flagged SPodil keeps its 1/3,
  // the other takes 1/4 + 1/4 = 1/2 from the owners. The row of parcel 2, which is not in use, is
  // dropped.
  EXPECT_EQ(Records(partB), (std::vector<std::string>{"3 14 700 1/2 50 0 0", "3 14 700 1/3 60 0 0"}));
}

struct RefreshCase {
  const char* name;
  std::uint32_t buildingType;
  std::vector<std::string> records;
};

// Methodology 1 identifies by title deeds per state: the rows find their parcels on the future
// state's deeds with the parcels' own shares. Parcel 1 is used, parcel 2 only added to the
// functional unit, parcel 3 used but taken out of it.
const RefreshCase kRefreshCases[] = {
    {"current state only: the used parcels", 1, {"1 1 100 1/4 - 0 0", "3 3 300 3/4 - 0 0"}},
    {"a separate future state: the functional unit", 4, {"1 1 100 1/4 - 0 0", "2 2 200 2/4 - 0 0"}},
};

TEST_F(LandObjectsSyncTest, RefreshFindsTheParcelsOfTheFunctionalUnitOnTheFutureDeeds) {
  for (const RefreshCase& c : kRefreshCases) {
    SCOPED_TRACE(c.name);
    FakeDocument document;
    document.SetTitle(1, 121, 1, c.buildingType);
    TKXDataClassObject& lv = Lv(document.Identification(), "46", 8, "Listy vlastnictvi BS");
    for (std::uint32_t index : {1u, 2u, 3u}) {
      // Parcel n has the area n * 100 and the share n/4, so an expected row shows which parcel it
      // was filled from. Only parcel 2 is not in use.
      TKXDataClassObject& parcel = Parcel(lv, index, std::to_string(index).c_str(), index * 100, index != 2);
      parcel.SetQword("Podil 1", index);
      parcel.SetQword("Podil 2", 4);
    }
    // Elements count from 0, so position 1 is parcel 2 and position 2 is parcel 3.
    Element(lv, "Pozemky", 1).SetBool("FCAddItem", true);
    Element(lv, "Pozemky", 2).SetBool("FCDelItem", true);
    FakeObject& land = document.Append("SG_POZEMKY");
    // The records start with area 0 and no unit price, so the areas found after the refresh must
    // come from the deed.
    for (std::uint32_t index : {1u, 2u, 3u}) AddRecord(land, index, 0, KX_NaN);
    SyncLandObjectsWithLv(&document);
    EXPECT_EQ(Records(land), c.records);
  }
}

// A null document and a null list are both accepted, and no object is appended on the way.
TEST_F(LandObjectsSyncTest, NothingHappensWithoutADocumentOrAList) {
  SyncLandObjectsWithLv(nullptr);
  RefreshLandRecordsFromLv(&document_, nullptr);
  RefreshLandRecordsFromLv(nullptr, nullptr);
  EXPECT_EQ(document_.Count(), 0u);
}

}  // namespace
