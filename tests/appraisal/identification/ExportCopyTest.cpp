/*
 * Checks how one deed record is split for export into separate deeds for its building, its own
 * units and its land, all appended to a list supplied by the caller. The ExportCopy fixture holds
 * a record with three distinct numberings, and Numbers decides which of them coincide and hence
 * how many deeds result. ExpectDeed compares each deed's numbering, item counts and owner share.
 * The shares test builds smaller records of its own to vary the units and the owner.
 */
#include "appraisal/identification/deeds/ExportCopy.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::Apply;
using lvtest::kNoShare;
using lvtest::SetShare;
using lvtest::Share;

// Keeps numerator and denominator as stored, so 2/8 and 1/4 count as different. The tests rely on
// this to show that shares are not reduced.
std::string ShareText(Share share) { return std::to_string(share.numerator) + "/" + std::to_string(share.denominator); }

// Reads the first owner without a check, so the deed must have at least one.
Share DeedOwnerShare(TKXDataObject& deed) {
  TKXDataObject* owner = titledeed::RecordAt(deed.GetList("Vlastnici"), 0);
  return {owner->GetQword("Podil 1"), owner->GetQword("Podil 2")};
}

// A unit with the land share and the flags that decide whether it is usable.
struct ExportedUnit {
  Share land;
  // A unit is usable when it is in use and either validated or manual. With used, validated,
  // manual as true, false, true it counts; with true, false, false it does not.
  bool used = true;
  bool validated = true;
  bool manual = false;
};

void AddExportedUnit(TKXDataObject& lv, const ExportedUnit& unit) {
  TKXDataObject& record =
      Add(lv, "Jednotky", {{"IsUsed", unit.used}, {"IsValidated", unit.validated}, {"IsManual", unit.manual}});
  SetShare(record, "SPodil P1", "SPodil P2", unit.land);
}

// A deed record numbered 100 with its own, its building's and its land's numbering, one owner
// of 1/2, one building, two parcels and four units of which the first two (land 1/4 each) are
// usable.
class ExportCopy : public testing::Test {
 protected:
  ExportCopy() : lv(&DC_LV) {
    // The indexes 7, 8 and 9 and the three identifiers all differ, so an exported deed shows which
    // set of fields its numbering was taken from.
    Apply(lv, {{"Nazev", "100"},
               {"Idx", 7u},
               {"IdKN", "kn-100"},
               {"LVIdxStavba", 8u},
               {"IdLVStavba", "kn-building"},
               {"LVIdxPozemek", 9u},
               {"IdLVPozemek", "kn-land"}});
    SetShare(Add(lv, "Vlastnici", {}), "Podil 1", "Podil 2", {1, 2});
    Add(lv, "Stavby", {});
    Add(lv, "Pozemky", {});
    Add(lv, "Pozemky", {});
    AddExportedUnit(lv, {{1, 4}});
    AddExportedUnit(lv, {{1, 4}, true, false, true});
    // The last two units are unusable and have a large share on purpose: counting them would
    // change the building deed's owner share from 2/8.
    AddExportedUnit(lv, {{1, 2}, false});
    AddExportedUnit(lv, {{1, 2}, true, false, false});
  }

  // The record's own number is 100; passing 100 here puts the building or the land on the record's
  // own deed.
  void Numbers(const char* building, const char* land) {
    lv.SetString("LVStavba", building);
    lv.SetString("LVPozemek", land);
  }

  TKXDataClassObject lv;
};

// What one exported deed holds.
struct Deed {
  const char* number;
  std::uint32_t idx;
  const char* idKN;
  std::uint16_t buildings;
  std::uint16_t parcels;
  std::uint16_t units;
  Share owner;
};

void ExpectDeed(TKXDataObject& deed, const Deed& expected) {
  EXPECT_EQ(std::string(deed.GetString("Nazev").c_str()), expected.number);
  EXPECT_EQ(deed.GetDword("Idx"), expected.idx);
  EXPECT_EQ(std::string(deed.GetString("IdKN").c_str()), expected.idKN);
  EXPECT_EQ(CountOf(deed, "Stavby"), expected.buildings);
  EXPECT_EQ(CountOf(deed, "Pozemky"), expected.parcels);
  EXPECT_EQ(CountOf(deed, "Jednotky"), expected.units);
  EXPECT_EQ(CountOf(deed, "Vlastnici"), 1);
  EXPECT_EQ(ShareText(DeedOwnerShare(deed)), ShareText(expected.owner));
}

struct ExportSplitCase {
  const char* building;
  const char* land;
  std::vector<Deed> deeds;
};

TEST_F(ExportCopy, SplitsTheRecordIntoTheDeedsOfItsBuildingItselfAndItsLand) {
  // The usable land shares add up to 2/4, and 1/2 times 2/4 is 2/8. The deed with the units keeps
  // the owner's 1/2 and takes all four units, the unusable ones included.
  const Deed buildingOnly{"200", 8, "kn-building", 1, 0, 0, {2, 8}};
  const Deed ownUnits{"100", 7, "kn-100", 0, 0, 4, {1, 2}};
  const ExportSplitCase cases[] = {
      // Three numbers: building, own units, land.
      {"200", "300", {buildingOnly, ownUnits, {"300", 9, "kn-land", 0, 2, 0, {1, 2}}}},
      // Building and land on one deed, the units on the record's own.
      {"200", "200", {{"200", 8, "kn-building", 1, 2, 0, {2, 8}}, ownUnits}},
      // All on the record's deed: one full copy numbered by its building fields.
      {"100", "100", {{"100", 8, "kn-building", 1, 2, 4, {1, 2}}}},
      // The land on the record's own deed stays with its units.
      {"200", "100", {buildingOnly, {"100", 7, "kn-100", 0, 2, 4, {1, 2}}}},
      // Only the land elsewhere.
      {"100", "300", {{"100", 8, "kn-building", 1, 0, 4, {1, 2}}, ownUnits, {"300", 9, "kn-land", 0, 2, 0, {1, 2}}}},
  };
  for (const ExportSplitCase& c : cases) {
    SCOPED_TRACE(std::string("building ") + c.building + ", land " + c.land);
    // The same record serves every row, which works only because exporting leaves it unchanged;
    // the target list is new each time.
    Numbers(c.building, c.land);
    TKXList target;
    PrepareLvForExport(target, lv);
    // Must stop the test on a mismatch, because the loop indexes the expected deeds by the
    // exported count.
    ASSERT_EQ(target.GetCount(), c.deeds.size());
    for (std::uint16_t i = 0; i < target.GetCount(); ++i) {
      SCOPED_TRACE("deed " + std::to_string(i));
      ExpectDeed(*titledeed::RecordAt(&target, i), c.deeds[i]);
    }
  }
}

TEST_F(ExportCopy, AppendsToTheCallersListAndLeavesTheRecordAsItWas) {
  Numbers("200", "300");
  const AnsiString before = Written(lv);
  TKXList target;
  // One deed is already in the list, so the three exported for 200 and 300 bring the count to four
  // and begin at index 1.
  target.Insert(new TKXDataClassObject(&DC_LV));

  EXPECT_EQ(&PrepareLvForExport(target, lv), &target);

  EXPECT_EQ(target.GetCount(), 4);
  EXPECT_EQ(Written(lv), before);
  EXPECT_NE(titledeed::RecordAt(&target, 1), &lv);
}

struct ExportShareCase {
  const char* label;
  std::vector<ExportedUnit> units;
  Share owner;
  Share expected;
};

TEST(ExportCopyShares, TheBuildingsDeedMultipliesOwnerSharesByTheUsableUnitsLandWithoutReducing) {
  // Land shares are added over the least common multiple: 1/4 and 1/6 give 3/12 + 2/12 = 5/12, and
  // times 1/2 that is 5/24. Without units the sum is zero, so 1/3 becomes 0/3 with its denominator
  // kept.
  const ExportShareCase cases[] = {
      {"two quarters", {{{1, 4}}, {{1, 4}}}, {1, 2}, {2, 8}},
      {"over the common multiple", {{{1, 4}}, {{1, 6}}}, {1, 2}, {5, 24}},
      {"unused or unverified units left out",
       {{{2, 4}}, {{1, 4}, false}, {{1, 4}, true, false, false}, {{1, 4}, true, false, true}},
       {1, 1},
       {3, 4}},
      {"no units", {}, {1, 3}, {0, 3}},
      {"a unit without land share adds nothing", {{{1, 2}}, {{kNoShare, kNoShare}}}, {1, 3}, {1, 6}},
      {"an owner without share keeps none", {{{1, 2}}}, {kNoShare, kNoShare}, {kNoShare, kNoShare}},
  };
  for (const ExportShareCase& c : cases) {
    SCOPED_TRACE(c.label);
    TKXDataClassObject lv(&DC_LV);
    // Building and land share number 200, apart from the record's 100, so exactly two deeds
    // result: the building's with the multiplied share, then the record's own with the owner's
    // share untouched.
    Apply(lv, {{"Nazev", "100"}, {"LVStavba", "200"}, {"LVPozemek", "200"}});
    SetShare(Add(lv, "Vlastnici", {}), "Podil 1", "Podil 2", c.owner);
    for (const ExportedUnit& unit : c.units) AddExportedUnit(lv, unit);

    TKXList target;
    PrepareLvForExport(target, lv);

    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(ShareText(DeedOwnerShare(*titledeed::RecordAt(&target, 0))), ShareText(c.expected));
    EXPECT_EQ(ShareText(DeedOwnerShare(*titledeed::RecordAt(&target, 1))), ShareText(c.owner));
  }
}

}  // namespace
