/*
 * Checks two jobs: sorting the entries of a package by name, and offering for removal the deeds
 * that hold the building of a unit listed on another deed. The removal tests build a small tree of
 * deeds, run the walk with a queue of prepared answers, then compare the number of questions and
 * the deeds left. Each test gets a fresh tree, but the question count runs on across calls of
 * Offer within a test, so it must be reset between them.
 */
#include "appraisal/identification/deeds/RevPackage.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// The match is case-sensitive and starts at the first character, so a folder in front or one
// missing letter gives other, while the bare prefix without an extension is enough.
TEST(RevPackageTest, EntriesAreKnownByTheExactBeginningOfTheirNames) {
  EXPECT_EQ(ClassifyRevPackageEntry("orig_lv_xml_a.xml"), RevPackageEntry::lvXml);
  EXPECT_EQ(ClassifyRevPackageEntry("orig_lv_xml"), RevPackageEntry::lvXml);
  EXPECT_EQ(ClassifyRevPackageEntry("Orig_lv_xml_b.xml"), RevPackageEntry::other);
  EXPECT_EQ(ClassifyRevPackageEntry("data/orig_lv_xml.xml"), RevPackageEntry::other);
  EXPECT_EQ(ClassifyRevPackageEntry("risk_package.json"), RevPackageEntry::physicalRisks);
  EXPECT_EQ(ClassifyRevPackageEntry("risk_packag.json"), RevPackageEntry::other);
}

class RevPackagePairsTest : public testing::Test {
 protected:
  RevPackagePairsTest() : identification(&DC_LISTY_VLASTNICTVI) {}
  TKXList& Lvs() { return *identification.GetList("Listy vlastnictvi"); }
  std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (TKXDataObject* lv : titledeed::RecordsOf(&Lvs())) numbers.push_back(lv->GetString("Nazev").c_str());
    return numbers;
  }
  // Removes the deeds for which the queued answers are true; counts the questions.
  void Offer(std::deque<bool> answers) {
    // The lambda pops answers from its own copy of the queue, hence mutable. Once the queue is
    // empty it answers false, which keeps the deed but still counts the question.
    OfferUnitBuildingLvRemoval(Lvs(), [this, answers]() mutable {
      ++asked;
      const bool answer = !answers.empty() && answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    });
  }
  TKXDataClassObject identification;
  int asked = 0;
};

TEST_F(RevPackagePairsTest, TheBuildingsDeedOfAUnitIsOfferedByBuildingAndByParcelPart) {
  TKXDataObject& unitLv = AddLv(identification, "100", 600001);
  Add(unitLv, "Jednotky", {{"IdStavba", "B1"}});
  TKXDataObject& buildingLv = AddLv(identification, "200", 600001);
  Add(buildingLv, "Stavby", {{"Id", "B1"}});
  TKXDataObject& parcelLv = AddLv(identification, "300", 600001);
  Add(parcelLv, "Pozemky", {{"StavbaJeSoucasti", true}, {"IdStavba", "B1"}});
  Add(parcelLv, "Pozemky", {{"StavbaJeSoucasti", false}, {"IdStavba", "B1"}});
  AddLv(identification, "400", 600001);

  Offer({false, false});
  EXPECT_EQ(asked, 2) << "the building and the parcel's part, not the plain parcel";
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"100", "200", "300", "400"}));
  asked = 0;
  // Removing deed 200 moves 300 into its place in the list; a walk that stepped on regardless
  // would skip 300 and ask only once.
  Offer({true, true});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"100", "400"})) << "the deed after a removed one is examined";
}

TEST_F(RevPackagePairsTest, AUnitsOwnDeedIsNeverOfferedAndTheWalkGoesOnWithTheNext) {
  TKXDataObject& both = AddLv(identification, "100", 600001);
  Add(both, "Jednotky", {{"IdStavba", "B1"}});
  Add(both, "Stavby", {{"Id", "B1"}});
  TKXDataObject& second = AddLv(identification, "200", 600001);
  Add(second, "Jednotky", {{"IdStavba", "B2"}});
  TKXDataObject& building = AddLv(identification, "300", 600001);
  Add(building, "Stavby", {{"Id", "B2"}});
  // A unit without its building's identifier offers nothing.
  Add(AddLv(identification, "400", 600001), "Jednotky", {});
  Add(building, "Stavby", {});
  // The spare second true would remove a deed offered by mistake, so the list of numbers would
  // show it as well as the count.
  Offer({true, true});
  EXPECT_EQ(asked, 1) << "only the second unit's building deed";
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"100", "200", "400"}));
}

}  // namespace
