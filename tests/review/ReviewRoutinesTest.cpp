/*
 * Runs review routines on a whole TKXReview built from a test methodology. Each test fills the
 * document's data tree through its root, adds valuation objects where the routine needs them,
 * calls the routine and reads the result back from the tree, the objects or an output argument.
 * Objects belong either to the current or to the future state, and several tests depend on which
 * of the two a routine walks and in what order. Fields are addressed by name, with dots leading
 * into nested data.
 */
#include "TestMethodology.h"

#include "core/data/KXList.h"
#include "document/overview/CollateralSuitability.h"
#include "MessageSink.h"
#include "review/model/Posudek.h"
#include "review/model/PosudekMethod.h"
#include "review/model/PosudekObject.h"
#include "review/records/ReviewIdentification.h"
#include "review/records/ReviewRecords.h"
#include "tests/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

using reviewtest::AddObject;
using reviewtest::TestMethodology;
using lvtest::Add;
using lvtest::AddLv;

namespace {

class ReviewRoutinesTest : public ::testing::Test {
 protected:
  TKXDataObject& Root() { return review.GetRootData(); }

  // A comparison object whose method lists one comparable from the comparables database.
  TKXDataClassObject& AddComparable(bool future, bool used, std::uint32_t id) {
    // The flag decides which state the object joins. Is used is set on the object itself, and the
    // comparable goes into the Seznam list of the object's first method.
    TKXObject* object = AddObject(review, m.comparison, future);
    object->GetData().SetBool("Is used", used);
    TKXDataClassObject& comparable = Append(object->GetMethod(0)->GetData(), "Seznam");
    comparable.SetBool("Pouzit", true);
    comparable.SetBool("IsDPN", true);
    comparable.SetDword("NemovitostId", id);
    return comparable;
  }

  TestMethodology m;
  // Built from m, so m has to be declared before it.
  TKXReview review{m.methodology};
};

TEST_F(ReviewRoutinesTest, AttachmentsLinkToTheComparablesOfTheUsedObjectsInWalkOrder) {
  TKXDataClassObject& group = Append(*Root().GetDataObject("Podklady"), "Podklady");
  TKXDataClassObject& entry = Append(group, "Soubory");
  entry.SetByte("Druh podkladu", kAttachmentFromDpn);
  // All three comparables below carry this same id 9, so the id alone cannot decide which of them
  // is linked.
  entry.SetDword("IdDPN", 9);
  AddComparable(false, true, 9);
  TKXDataClassObject& future = AddComparable(true, true, 9);
  // Added last and unused: if unused objects were walked, this one would replace the expected
  // link.
  AddComparable(true, false, 9);
  RefreshAttachmentComparables(review);
  // The future state is walked last; an unused object is never walked.
  EXPECT_EQ(entry.GetDataObject("DataDPN"), &future);
}

TEST_F(ReviewRoutinesTest, TheFamilyHouseOverviewValuesHousesFromTheDocumentsObjects) {
  TKXObject* comparison = AddObject(review, m.comparison);
  comparison->GetData().SetBool("Is used", true);
  comparison->GetMethod(0)->GetData().SetDouble("Porovnavaci hodnota", 5000000);
  TKXDataClassObject& house = Append(*Root().GetDataObject("Develop"), "Domy");
  house.SetDword("Index", 7);
  house.SetDword("Ref TypRD", 0);
  house.SetDouble("Rozestavenost", 40.0);
  // The house is 40 percent finished, so it counts with 40 percent of the comparison value:
  // 5000000 * 0.4 = 2000000. The full 5000000 is also stored in the recapitulation, as the next
  // line shows.
  EXPECT_DOUBLE_EQ(ComputeDevelopmentSummary(review), 2000000);
  EXPECT_DOUBLE_EQ(Root().GetDouble("Rekapitulace.Porovnavaci BS"), 5000000);

  // A review of the other methodology gives a sum of 0 and does not fail.
  TKXReview bare(m.other);
  EXPECT_DOUBLE_EQ(ComputeDevelopmentSummary(bare), 0.0);
}

TEST_F(ReviewRoutinesTest, SuitabilityConditionsGoToTheDocumentsRecapitulation) {
  AddSuitabilityCondition(review, skOwnWording);
  // A second condition of the same kind is added as well, not merged with the first.
  AddSuitabilityCondition(review, skOwnWording);
  TKXList* conditions = Root().GetList("Rekapitulace.Vhodnost zastavy");
  ASSERT_EQ(conditions->GetCount(), 2);
  EXPECT_EQ(Root().GetByte("Rekapitulace.Vhodnost zastavy.#1.Zastava"), 2);
  MessageSink sink;
  // The answer has to be ready before the removal asks. One call then removes both conditions of
  // the kind.
  sink.Answer(IDYES);
  RemoveSuitabilityConditions(review, skOwnWording, "vlastní"_cp);
  EXPECT_EQ(conditions->GetCount(), 0);

  TKXReview bare(m.other);
  // Nothing is compared here; the call just has to get through with a review of the other
  // methodology.
  AddSuitabilityCondition(bare, skOwnWording);
}

TEST_F(ReviewRoutinesTest, LandObjectsAreMadeFromTheTitleDeedsAndTheirParcelsCounted) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  // This Id comes back below as the Ext Data of the object made from the title deed.
  lv.SetDword("Id", 4);
  Add(lv, "Pozemky", {{"PCKmen", "12"}, {"Vymera", 700u}, {"DruhPozemkuCode", 0u}});
  Add(lv, "Pozemky", {{"PCKmen", "13"}, {"Vymera", 300u}, {"DruhPozemkuCode", 0u}});
  // Parcels on a title deed do not count until the fill has put them into an object's method.
  EXPECT_EQ(CountLandMethodParcels(&review), 0);

  FillLandValuationFromLv(&review);
  // The object is made in the current state, and both parcels share one object because they have
  // the same land kind on the same title deed.
  TKXList* objects = review.Objects(false);
  ASSERT_EQ(objects->GetCount(), 1);
  auto* object = static_cast<TKXObject*>(objects->GetItem(0));
  EXPECT_EQ(object->GetSection(), m.arable);
  EXPECT_EQ(object->GetDocument(), &review);
  EXPECT_EQ(object->GetData().GetDword("Ext Data"), 4u);
  ASSERT_EQ(object->MethodCount(), 2);
  // The parcels go into the second of the two methods, and the count of 2 below comes from there.
  EXPECT_EQ(object->GetMethod(1)->GetData().GetList("Pozemky")->GetCount(), 2);
  EXPECT_EQ(CountLandMethodParcels(&review), 2);

  // A second fill refills the same object.
  FillLandValuationFromLv(&review);
  // Running the fill again must add neither an object nor parcels, so both counts stay as they
  // were.
  EXPECT_EQ(objects->GetCount(), 1);
  EXPECT_EQ(CountLandMethodParcels(&review), 2);
  // A null review is allowed: the count is 0, and the fill returns without doing anything.
  EXPECT_EQ(CountLandMethodParcels(nullptr), 0);
  FillLandValuationFromLv(nullptr);
}

TEST_F(ReviewRoutinesTest, TheAppraisedBuildingsAreNamedFromTheObjectsOfTheirState) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  Add(lv, "Stavby", {{"Index", 2u}, {"CP", "1234"}});
  Add(lv, "Stavby", {{"Index", 12u}, {"CP", "12"}});
  // Ties an object to a building by the building's Index field, not by its place in the list: 2
  // and 12 are the first and second entries here.
  auto appraise = [&](TKXObject* object, std::uint32_t building) {
    object->GetMethod(0)->GetData().SetDword("IdxStavbaLV", building);
  };
  appraise(AddObject(review, m.buildings), 2);
  appraise(AddObject(review, m.buildings), 12);
  appraise(AddObject(review, m.buildings, true), 12);
  // A set of flats names every appraised building of the current state ...
  Root().SetWord("Titulni strana.Typ nemovitosti", 83);
  Root().SetDword("Titulni strana.Typ stavby", 1);
  AnsiString text;
  AppraisedBuildingNumbers(review, text);
  // The numbers follow the order in which the objects were added and are joined with a comma. The
  // future object for building 12 adds no second entry.
  EXPECT_EQ(text, "1234, 12");
  // ... and of the future state when that is a separate state.
  Root().SetDword("Titulni strana.Typ stavby", 4);
  AppraisedBuildingNumbers(review, text);
  // The same string is passed in again, so the routine replaces its content and does not append to
  // it.
  EXPECT_EQ(text, "12");
}

TEST_F(ReviewRoutinesTest, TheFunctionalUnitsDefinitionReadsTheBuildingRightOfTheTitlePage) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  // A building without any fields is enough for the check to pass as long as no building right is
  // set.
  Add(lv, "Stavby", {});
  TKXList* lvs = Root().GetList("Listy vlastnictvi.Listy vlastnictvi");
  const std::uint16_t building = Root().GetWord("Titulni strana.Typ nemovitosti");
  TKXConsistList plain;
  EXPECT_TRUE(CheckFunctionalUnitDefinition(review, lvs, building, plain));
  Root().SetBool("Titulni strana.Is pravo stavby", true);
  // A fresh list for the second call, so that the one finding counted below belongs to that call
  // alone.
  TKXConsistList withRight;
  EXPECT_FALSE(CheckFunctionalUnitDefinition(review, lvs, building, withRight));
  EXPECT_EQ(withRight.Count(), 1u);
}

TEST_F(ReviewRoutinesTest, ResettingTheValidationReachesTheDocumentsIdentification) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  // The mark stands in two places, on the title deed and on the section that holds the deeds. One
  // call has to clear both.
  lv.SetBool("IsValidated", true);
  Root().SetBool("Listy vlastnictvi.IsValidated", true);
  EXPECT_TRUE(ResetIdentificationValidation(review, false));
  EXPECT_FALSE(Root().GetBool("Listy vlastnictvi.IsValidated"));
  EXPECT_FALSE(lv.GetBool("IsValidated"));
}

}  // namespace
