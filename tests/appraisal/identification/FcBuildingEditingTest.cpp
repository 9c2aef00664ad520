/*
 * Exercises the functions behind the dialog for a building of the future state: the texts set on
 * OK, the checks on closing, and the linking of parcels and building rights. The fixture holds a
 * current deed and its future copy in one identification tree, and the functions find records
 * there by their Index. A parcel points to its building through StavbaIdx, while the building
 * keeps its own reference records in "NaPozemcich". Most expectations check that both sides of
 * such a link change together.
 */
#include "appraisal/identification/deeds/FcBuildingEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// Gives a std::string, so that the comparison with a literal is by content and not by pointer.
std::string FcBuildingTestText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// A current deed "55" with parcels 3 and 4, a future copy of it holding building 10 on parcel
// 5, composed there before the dialog opened.
class FcBuildingEditingTest : public testing::Test {
 protected:
  // Both deeds carry Id 1, number 55 and the same area, which makes the second the future copy of
  // the first. Parcel 5 exists only in the future state, parcels 3 and 4 only in the current one,
  // so each test can tell a copied parcel from a linked one.
  FcBuildingEditingTest() {
    TKXDataObject& current = AddLv(identification, "55", 600001);
    current.SetDword("Id", 1);
    Add(current, "Pozemky", {{"Index", 3u}, {"PCKmen", "30"}, {"IsUsed", false}});
    Add(current, "Pozemky", {{"Index", 4u}, {"PCKmen", "40"}, {"IsUsed", false}});
    future = &AddLv(identification, "55", 600001, "Listy vlastnictvi BS");
    future->SetDword("Id", 1);
    building = &Add(*future, "Stavby", {{"Index", 10u}, {"TypStavbyCode", 1u}, {"CP", "7"}, {"CPAll", "7"}});
    composed = &Add(*future, "Pozemky", {{"Index", 5u}, {"PCKmen", "50"}, {"StavbaIdx", 10u}, {"IsUsed", false}});
    lvtest::SetShare(*building, "Podil 1", "Podil 2", {1, 1});
  }
  // Collects the parcel indexes of every future deed in list order, so a comparison shows both
  // which parcels are there and that a copied one comes last.
  std::vector<std::uint32_t> FutureParcels() {
    std::vector<std::uint32_t> indexes;
    for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi BS")))
      for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
        indexes.push_back(parcel->GetDword("Index"));
    return indexes;
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // These point at records inside the identification tree, which owns them; they are valid only
  // while those records stay in their lists.
  TKXDataObject* future = nullptr;
  TKXDataObject* building = nullptr;
  TKXDataObject* composed = nullptr;
};

// Kinds 0 and 1 put their short word before number 7, kinds 2 and 3 have a fixed text without the
// number, and the unknown kind 4 gives an empty text.
TEST_F(FcBuildingEditingTest, OkNamesTheNumberAfterTheKindAndWhetherTheBuildingIsPartOfAParcel) {
  struct Case {
    std::uint32_t kind;
    const char* text;
  } const cases[] = {{0, "č.p. 7"_cp}, {1, "č.e. 7"_cp}, {2, "bez čp/če"_cp}, {3, "rozest. st."}, {4, ""}};
  for (const Case& c : cases) {
    building->SetDword("TypStavbyCode", c.kind);
    FcBuildingOkTexts(identification, *building);
    EXPECT_EQ(FcBuildingTestText(*building, "CPTxt"), c.text) << c.kind;
    EXPECT_EQ(FcBuildingTestText(*building, "JeSoucastiAnoNe"), "NE");
  }
  building->SetBool("JeSoucasti", true);
  FcBuildingOkTexts(identification, *building);
  EXPECT_EQ(FcBuildingTestText(*building, "JeSoucastiAnoNe"), "ANO");
}

// Walks through the refusals by repairing one fault at a time, so the order of the steps matters.
// The last argument is the mode: 0 looks at the share alone, 1 runs all the checks seen here, 2
// leaves out the one for the part parcel.
TEST_F(FcBuildingEditingTest, TheCloseChecksNeedAUseAParcelAndThePartParcelAndThenJoinTheParts) {
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 1), "Musí být zadána položka Způsob využití."_cp);
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 0), "") << "mode 0: the share alone";
  building->SetDword("ZpusobVyuzitiCode", 6);
  // The link between parcel and building is stored on the parcel, so emptying it there leaves
  // building 10 without a parcel.
  composed->SetDword("StavbaIdx", kEmptyDword);
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 2),
            "Musí být zadán pozemek na kterém se nachází stavba."_cp);
  composed->SetDword("StavbaIdx", 10);
  building->SetBool("JeSoucasti", true);
  // No parcel has Index 99, and a reference that leads nowhere is refused like a missing one.
  building->SetDword("IdxParcela", 99);
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 1),
            "Stavba, která je součástí pozemku musí mít zadaný pozemek jehož je součástí."_cp);
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 2), "") << "mode 2 skips the part-of-parcel check";
  building->SetDword("IdxParcela", 5);
  // The close check also writes: once it passes, the part names 12 and 13 are joined into CPAll as
  // "12,13" in place of the earlier "7".
  Add(*building, "CastiBudovy", {{"Název"_cp, "12"}});
  Add(*building, "CastiBudovy", {{"Název"_cp, "13"}});
  EXPECT_EQ(FcBuildingCloseCheck(identification, *building, 1), "");
  EXPECT_EQ(FcBuildingTestText(*building, "CPAll"), "12,13");
  // The answer is the building's index 10, not the parcel's 5, and kEmptyDword when no parcel
  // refers to the building.
  EXPECT_EQ(BuildingHasParcel(identification.GetList("Listy vlastnictvi BS"), 10), 10u);
  EXPECT_EQ(BuildingHasParcel(identification.GetList("Listy vlastnictvi BS"), 11), kEmptyDword);
}

// The return value of AddFcBuildingParcel tells the caller whether a copy was made. The dialog has
// to remember those indexes, since on cancel only they may be removed again.
TEST_F(FcBuildingEditingTest, CancelTakesOutOnlyTheCopiesTheDialogMadeAndReferencesAreOwnedCopies) {
  EXPECT_TRUE(AddFcBuildingParcel(identification, *building, 3)) << "a current parcel is copied";
  EXPECT_FALSE(AddFcBuildingParcel(identification, *building, 5)) << "a future parcel is linked";
  EXPECT_EQ(FutureParcels(), (std::vector<std::uint32_t>{5, 3}));
  const std::vector<TKXDataObject*> references = titledeed::RecordsOf(building->GetList("NaPozemcich"));
  // Stops the test before references[0] is read from an empty list.
  ASSERT_EQ(references.size(), 1u);
  EXPECT_NE(references[0], composed) << "a copy, owned by the building";
  EXPECT_EQ(FcBuildingTestText(*references[0], "PCKmen"), "50");

  // Parcel 5 was linked and not copied, so it is not in the list handed over and survives the
  // cancel.
  DropFcBuildingParcelCopies(identification, *building, {3});
  EXPECT_EQ(FutureParcels(), (std::vector<std::uint32_t>{5})) << "the parcel composed before stays";

  // Deleting here means unlinking: StavbaIdx is emptied and the reference record goes, but parcel
  // 5 stays in the future deed.
  DeleteFcBuildingParcel(identification, *building, 5);
  EXPECT_EQ(composed->GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(building->GetList("NaPozemcich")->GetCount(), 0u);
  EXPECT_EQ(FutureParcels(), (std::vector<std::uint32_t>{5}));
}

TEST_F(FcBuildingEditingTest, APartParcelIsMarkedAndARightTakesTheBuilding) {
  Add(*future, "Pozemky", {{"Index", 6u}, {"StavbaIdx", 10u}});
  TKXDataObject& right = Add(*future, "Prava stavby", {{"Index", 20u}});
  Add(*future, "Prava stavby", {{"Index", 21u}, {"FCDelItem", true}});
  // Both parcels whose StavbaIdx is 10, that is 5 and 6, are offered.
  EXPECT_EQ(FcBuildingPartParcelChoices(identification, *building).Count(), 2u);
  FcBuildingPartParcelChosen(identification, *building, 6);
  EXPECT_FALSE(composed->GetBool("StavbaJeSoucasti"));
  // IdxParcela names the parcel that the flag is written to, so it has to be set before the change
  // is reported.
  building->SetDword("IdxParcela", 5);
  FcBuildingPartOfParcelChanged(identification, *building, true);
  EXPECT_TRUE(composed->GetBool("StavbaJeSoucasti"));
  FcBuildingPartOfParcelChanged(identification, *building, false);
  EXPECT_FALSE(composed->GetBool("StavbaJeSoucasti"));
  // Right 21 carries FCDelItem and is not offered, which leaves right 20.
  EXPECT_EQ(FcBuildingRightChoices(identification).Count(), 1u);
  // Choosing a right writes to the right's record: it gets the building's index and the part flag.
  FcBuildingRightChosen(identification, *building, 20);
  EXPECT_TRUE(right.GetBool("StavbaJeSoucasti"));
  EXPECT_EQ(right.GetDword("StavbaIdx"), 10u);
}

}  // namespace
