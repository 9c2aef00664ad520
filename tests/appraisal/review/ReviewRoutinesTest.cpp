/*
 * Checks review routines that work on a whole TKXReview, from attachment links and land objects to
 * the functional unit check. The first fixture owns a test methodology and a review built on it,
 * and the tests fill the review's root data and objects, call one routine and read the result back
 * from the same tree. The second fixture adds matching deeds for the current and future state and
 * a fake cadastre. Its tests compare the findings in order, since an early error decides whether
 * the cadastre is asked at all.
 */
#include "TestMethodology.h"

#include "core/data/KXList.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "MessageSink.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/records/ReviewRecords.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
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
    TKXObject* object = AddObject(review, m.comparison, future);
    object->GetData().SetBool("Is used", used);
    // Needs the object to have a method already, so AddObject must have created one. The returned
    // comparable is the record in the tree itself, which lets a test compare addresses.
    TKXDataClassObject& comparable = Append(object->GetMethod(0)->GetData(), "Seznam");
    comparable.SetBool("Pouzit", true);
    comparable.SetBool("IsDPN", true);
    comparable.SetDword("NemovitostId", id);
    return comparable;
  }

  // Declared before review, which is built from its methodology and must be destroyed first.
  TestMethodology m;
  TKXReview review{m.methodology};
};

TEST_F(ReviewRoutinesTest, AttachmentsLinkToTheComparablesOfTheUsedObjectsInWalkOrder) {
  TKXDataClassObject& group = Append(*Root().GetDataObject("Podklady"), "Podklady");
  TKXDataClassObject& entry = Append(group, "Soubory");
  entry.SetByte("Druh podkladu", kAttachmentFromDpn);
  entry.SetDword("IdDPN", 9);
  // All three comparables have the id of the attachment, so only the order of the walk and the
  // used flag decide which one is linked.
  AddComparable(false, true, 9);
  TKXDataClassObject& future = AddComparable(true, true, 9);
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
  // The comparison value of 5 000 000 at 40 percent of completion gives 2 000 000 as the return
  // value, while the recapitulation receives the full 5 000 000.
  EXPECT_DOUBLE_EQ(ComputeDevelopmentSummary(review), 2000000);
  EXPECT_DOUBLE_EQ(Root().GetDouble("Rekapitulace.Porovnavaci BS"), 5000000);

  // A document of the other methodology must give 0 and not fail.
  TKXReview bare(m.other);
  EXPECT_DOUBLE_EQ(ComputeDevelopmentSummary(bare), 0.0);
}

TEST_F(ReviewRoutinesTest, SuitabilityConditionsGoToTheDocumentsRecapitulation) {
  AddSuitabilityCondition(review, skOwnWording);
  // Adding the same kind twice gives two entries; they are not merged.
  AddSuitabilityCondition(review, skOwnWording);
  TKXList* conditions = Root().GetList("Rekapitulace.Vhodnost zastavy");
  ASSERT_EQ(conditions->GetCount(), 2);
  EXPECT_EQ(Root().GetByte("Rekapitulace.Vhodnost zastavy.#1.Zastava"), 2);
  MessageSink sink;
  // The answer has to be waiting before the removal is called. One confirmed call then takes out
  // both entries.
  sink.Answer(IDYES);
  RemoveSuitabilityConditions(review, skOwnWording, "vlastní"_cp);
  EXPECT_EQ(conditions->GetCount(), 0);

  // Nothing is compared here: the call only has to return on a document of the other methodology.
  TKXReview bare(m.other);
  AddSuitabilityCondition(bare, skOwnWording);
}

// Two parcels with the same land code in one deed end up in one land object, so the object count
// is 1 and the parcel count 2.
TEST_F(ReviewRoutinesTest, LandObjectsAreMadeFromTheTitleDeedsAndTheirParcelsCounted) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  lv.SetDword("Id", 4);
  Add(lv, "Pozemky", {{"PCKmen", "12"}, {"Vymera", 700u}, {"DruhPozemkuCode", 0u}});
  Add(lv, "Pozemky", {{"PCKmen", "13"}, {"Vymera", 300u}, {"DruhPozemkuCode", 0u}});
  EXPECT_EQ(CountLandMethodParcels(&review), 0);

  FillLandValuationFromLv(&review);
  TKXList* objects = review.Objects(false);
  ASSERT_EQ(objects->GetCount(), 1);
  auto* object = static_cast<TKXObject*>(objects->GetItem(0));
  EXPECT_EQ(object->GetSection(), m.arable);
  EXPECT_EQ(object->GetDocument(), &review);
  // The object remembers the deed it came from by the deed's Id, here 4.
  EXPECT_EQ(object->GetData().GetDword("Ext Data"), 4u);
  ASSERT_EQ(object->MethodCount(), 2);
  EXPECT_EQ(object->GetMethod(1)->GetData().GetList("Pozemky")->GetCount(), 2);
  EXPECT_EQ(CountLandMethodParcels(&review), 2);

  // A second fill refills the same object.
  FillLandValuationFromLv(&review);
  // A fill that appended would leave two objects or four parcels.
  EXPECT_EQ(objects->GetCount(), 1);
  EXPECT_EQ(CountLandMethodParcels(&review), 2);
  // Both routines accept a null document: the count is 0 and the fill does nothing.
  EXPECT_EQ(CountLandMethodParcels(nullptr), 0);
  FillLandValuationFromLv(nullptr);
}

TEST_F(ReviewRoutinesTest, TheAppraisedBuildingsAreNamedFromTheObjectsOfTheirState) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  // The number 12 is also the beginning of 1234, so leaving out repeats by a plain text search
  // would wrongly drop the second building.
  Add(lv, "Stavby", {{"Index", 2u}, {"CP", "1234"}});
  Add(lv, "Stavby", {{"Index", 12u}, {"CP", "12"}});
  // An object points to its building through the deed entry's "Index", not through the house
  // number.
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
  EXPECT_EQ(text, "1234, 12");
  // ... and of the future state when that is a separate state.
  Root().SetDword("Titulni strana.Typ stavby", 4);
  // The same string is passed again and must be replaced, not extended.
  AppraisedBuildingNumbers(review, text);
  EXPECT_EQ(text, "12");
}

TEST_F(ReviewRoutinesTest, TheFunctionalUnitsDefinitionReadsTheBuildingRightOfTheTitlePage) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  Add(lv, "Stavby", {});
  TKXList* lvs = Root().GetList("Listy vlastnictvi.Listy vlastnictvi");
  const std::uint16_t building = Root().GetWord("Titulni strana.Typ nemovitosti");
  TKXConsistList plain;
  EXPECT_TRUE(CheckFunctionalUnitDefinition(review, lvs, building, plain));
  Root().SetBool("Titulni strana.Is pravo stavby", true);
  // A fresh list, so that the single finding counted below can only come from the second call.
  TKXConsistList withRight;
  EXPECT_FALSE(CheckFunctionalUnitDefinition(review, lvs, building, withRight));
  EXPECT_EQ(withRight.Count(), 1u);
}

// The flag is kept twice, on the identification and on each deed, and both have to be cleared.
TEST_F(ReviewRoutinesTest, ResettingTheValidationReachesTheDocumentsIdentification) {
  TKXDataClassObject& lv = AddLv(*Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  lv.SetBool("IsValidated", true);
  Root().SetBool("Listy vlastnictvi.IsValidated", true);
  EXPECT_TRUE(ResetIdentificationValidation(review, false));
  EXPECT_FALSE(Root().GetBool("Listy vlastnictvi.IsValidated"));
  EXPECT_FALSE(lv.GetBool("IsValidated"));
}

// The document's identification with one used building of deed "101" in the current state and
// a copy of it in the future state; the cadastre no longer records the building.
class FunctionalUnitChainTest : public ReviewRoutinesTest {
 protected:
  FunctionalUnitChainTest() {
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Add(AddLv(Identification(), "101", 600001), "Stavby", {{"Index", 1u}, {"IsUsed", true}, {"TypStavbyCode", 0u}});
    // With this refusal the one query sent ends in the warning kGone, which does not make the
    // check fail.
    services.answers[1].refusal = "gone";
  }

  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }
  // Each finding's kind and the start of its text.
  std::vector<std::string> Run(TFcCheckCaller caller) {
    // The return value has to agree with the list: it is true as long as no error is listed,
    // warnings or not.
    TKXConsistList list;
    const bool passed = CheckFunctionalUnit(review, Identification(), list, nullptr, caller);
    EXPECT_EQ(passed, !list.IsError());
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < list.Count(); ++i)
      texts.push_back((list.GetItem(i).GetType() == ciError ? "E " : "W ") +
                      std::string(list.GetItem(i).GetText().c_str()).substr(0, 22));
    return texts;
  }

  // This initialiser runs after the base class has built the review and before the constructor
  // body, so the future deed is added before the current one. It keeps a reference to let tests
  // change the future building alone.
  TKXDataClassObject& futureBuilding =
      Add(AddLv(Identification(), "101", 600001, "Listy vlastnictvi BS"), "Stavby",
          {{"Index", 1u}, {"IsUsed", true}, {"TypStavbyCode", 0u}});
  cadastretest::FakeServices services;
};

// After the two-character prefix each text has exactly the 22 characters that Run keeps, at one
// byte per character. A changed cut in Run needs these constants changed too.
const char* const kNoDefinition = "E V definici funkčního c"_cp;
// A building of no number typed is named by its deed alone, with no "č.p. " before nothing.
const char* const kGone = "W Stavba LV 101 označená"_cp;
const char* const kNoParcel = "E Stavba LV 101, k.ú. Bě"_cp;

// Emptying the current list is enough, although the future deed is still there. The check stops at
// once, so there are no further findings and no request to the cadastre.
TEST_F(FunctionalUnitChainTest, NoDeedIsTheOnlyError) {
  Identification().GetList("Listy vlastnictvi")->Clear(true);
  TKXConsistList list;
  EXPECT_FALSE(CheckFunctionalUnit(review, Identification(), list, nullptr, TFcCheckCaller::protocol));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_STREQ(list.GetItem(0).GetText().c_str(), "Musí být vložen alespoň jeden list vlastnictví."_cp);
  EXPECT_TRUE(services.requests.empty());
}

TEST_F(FunctionalUnitChainTest, RepeatedDeedNumbersAreRenumberedNotReported) {
  Identification().SetByte("LV mode", 1);
  TKXList* current = Identification().GetList("Listy vlastnictvi");
  static_cast<TKXDataObject*>(current->GetItem(0))->SetDword("Id", 5);
  // Two deeds share the Id 5. The check gives them 1 and 2 in list order and goes on, so the only
  // finding is the usual warning.
  AddLv(Identification(), "102", 600001).SetDword("Id", 5);
  EXPECT_EQ(Run(TFcCheckCaller::protocol), std::vector<std::string>{kGone});
  EXPECT_EQ(static_cast<TKXDataObject*>(current->GetItem(0))->GetDword("Id"), 1u);
  EXPECT_EQ(static_cast<TKXDataObject*>(current->GetItem(1))->GetDword("Id"), 2u);
}

TEST_F(FunctionalUnitChainTest, TheStateCheckedAndTheCadastreAskedOnlyWhileNoErrorIsListed) {
  struct Case {
    const char* name;
    std::uint32_t buildingState;
    bool changesInCadastre;
    TFcCheckCaller caller;
    // Marks the future copy as deleted. Where the check defines the unit on the future state, no
    // building is then left and kNoDefinition follows; a copy that stays brings kNoParcel instead.
    bool futureRemoved;
    std::vector<std::string> findings;
  };
  const TFcCheckCaller page = TFcCheckCaller::identificationPage;
  const TFcCheckCaller protocol = TFcCheckCaller::protocol;
  const Case cases[] = {
      {"current state only: the future state is not looked at", 0, false, page, true, {kGone}},
      {"separate future state: the page defines the unit there", 4, false, page, true, {kNoDefinition}},
      {"the protocol defines it on the current state", 4, false, protocol, true, {kGone}},
      {"links of the future state", 4, false, protocol, false, {kNoParcel}},
      {"changes in the cadastre count as a future state", 0, true, page, true, {kNoDefinition}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests pile up in the fake, so they are cleared for each case. Every value that varies is
    // set again as well, so no case depends on the one before.
    services.requests.clear();
    Root().SetDword("Titulni strana.Typ stavby", c.buildingState);
    Identification().SetBool("IsZmenyVKN", c.changesInCadastre);
    futureBuilding.SetBool("FCDelItem", c.futureRemoved);
    EXPECT_EQ(Run(c.caller), c.findings);
    // An error ends the check before the query, so a request is expected only where the finding is
    // the warning.
    EXPECT_EQ(services.requests.size(), c.findings.front() == kGone ? 1u : 0u);
  }
}

TEST_F(FunctionalUnitChainTest, UnregisteredPropertiesOfTheStateInForceAreCheckedLast) {
  const char* const missing = "E Na řádku č. 1 neregist"_cp;
  Identification().SetBool("IsNeregistrovane", true);
  Append(Identification(), "Neregistrovane");
  // The future list is switched on too but has no rows, so it adds nothing. The three errors all
  // come from the one blank row of the current list.
  Identification().SetBool("IsNeregistrovane BS", true);
  EXPECT_EQ(Run(TFcCheckCaller::protocol), (std::vector<std::string>{kGone, missing, missing, missing}));

  // With changes in the cadastre the future list, here empty, is the one in force.
  Identification().SetBool("IsZmenyVKN", true);
  // Spares the future building, which is not deleted here, the kNoParcel error that would
  // otherwise come first.
  futureBuilding.SetBool("JeSoucastiPS", true);
  EXPECT_EQ(Run(TFcCheckCaller::protocol), std::vector<std::string>{kGone});
}

}  // namespace
