/*
 * Checks the editing of a building right in the future state: choosing its parcels, numbering the
 * right after them, and the checks on closing. The edited right stands outside the identification
 * tree and refers to parcels by ParcelaIdx. Choosing a parcel fills the row, marks the parcel in
 * the tree with the right's Index, and renumbers the right from its rows.
 */
#include "appraisal/identification/deeds/FcBuildingRightEditing.h"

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

std::string FcRightTestText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// A current deed "55" with parcel 12/3 and a future deed without number with a parcel of its
// own and one removed from the unit; the right of Index 70 is edited.
class FcBuildingRightEditingTest : public testing::Test {
 protected:
  // Parcel 9 is marked FCDelItem and the second deed has an empty number; the choice list depends
  // on both.
  FcBuildingRightEditingTest() {
    TKXDataObject& current = AddLv(identification, "55", 600001);
    parcel = &Add(current, "Pozemky", {{"Index", 3u}, {"PCKmen", "12"}, {"PCPoddeleni", "3"}, {"CislovaniCode", 1u}});
    Add(current, "Pozemky", {{"Index", 4u}, {"PCKmen", "14"}, {"CislovaniCode", 1u}});
    TKXDataObject& unnamed = AddLv(identification, "", 600001, "Listy vlastnictvi BS");
    Add(unnamed, "Pozemky", {{"Index", 8u}, {"PCKmen", "80"}, {"CislovaniCode", 1u}});
    Add(unnamed, "Pozemky", {{"Index", 9u}, {"PCKmen", "90"}, {"FCDelItem", true}});
    right.SetDword("Index", 70);
  }

  // The row is added to the right before the parcel is chosen, because the right's number depends
  // on how many rows its list holds.
  TKXDataObject& Row(std::uint32_t parcelIndex) {
    TKXDataObject& row = Add(right, "Pozemky", {{"ParcelaIdx", parcelIndex}});
    FcRightParcelChosen(identification, right, row);
    return row;
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject right{&DC_LV_PRAVO_STAVBY};
  TKXDataObject* parcel = nullptr;
};

// One row gives the right that parcel's number, 12 and 3. With a second row no single number fits,
// so both parts become "...".
TEST_F(FcBuildingRightEditingTest, AChosenParcelNamesTheRowAndIsMarkedAndTheFirstRowNumbersTheRight) {
  TKXDataObject& row = Row(3);
  EXPECT_EQ(FcRightTestText(row, "ParcelniCislo"), "12/3");
  EXPECT_EQ(FcRightTestText(row, "LV"), "55");
  EXPECT_EQ(parcel->GetDword("PravoStavbyIdx"), 70u);
  EXPECT_EQ(FcRightTestText(right, "PCKmen"), "12") << "the only row numbers the right";
  EXPECT_EQ(FcRightTestText(right, "PCPoddeleni"), "3");

  Row(8);
  EXPECT_EQ(FcRightTestText(right, "PCKmen"), "...");
  EXPECT_EQ(FcRightTestText(right, "PCPoddeleni"), "...");
  // The row is taken straight out of the list, so FcRightParcelRowsChanged has to be called for
  // the number to follow. Parcel 80 is then alone and has no subdivision, hence the empty second
  // part.
  right.GetList("Pozemky")->Remove(titledeed::RecordAt(right.GetList("Pozemky"), 0));
  FcRightParcelRowsChanged(right);
  EXPECT_EQ(FcRightTestText(right, "PCKmen"), "80");
  EXPECT_EQ(FcRightTestText(right, "PCPoddeleni"), "");
}

// The order counts here: 3 and 4 from the current deed, then 8 from the unnumbered future deed.
// Parcel 9 is left out as removed.
TEST_F(FcBuildingRightEditingTest, TheChoiceOffersCurrentParcelsThenTheUnnumberedDeedsLiveOnes) {
  const ChoiceTable choices = FcRightParcelChoices(identification);
  std::vector<std::uint32_t> indexes;
  for (std::size_t i = 0; i < choices.Count(); ++i) indexes.push_back(choices.Items()[i].id);
  EXPECT_EQ(indexes, (std::vector<std::uint32_t>{3, 4, 8}));
}

// The purpose is checked first, so the missing share is reported only once a purpose exists. The
// joined text is written even though the check still refuses, and an empty name keeps its place
// between the separators: "A, , B".
TEST_F(FcBuildingRightEditingTest, ThePurposesAreJoinedAndNeededBeforeTheShare) {
  lvtest::SetShare(right, "Podil 1", "Podil 2", {lvtest::kNoShare, lvtest::kNoShare});
  EXPECT_EQ(FcRightCloseCheck(right), "Musí být vyplněn účel práva stavby."_cp);
  Add(right, "Ucel prava stavby", {{"Nazev", "A"}});
  Add(right, "Ucel prava stavby", {{"Nazev", ""}});
  Add(right, "Ucel prava stavby", {{"Nazev", "B"}});
  EXPECT_EQ(FcRightCloseCheck(right), "Musí být zadán vlastnický podíl."_cp);
  EXPECT_EQ(FcRightTestText(right, "Ucely prava stavby"), "A, , B");
  // 3/2 exceeds the whole and is refused, while exactly 1/1 passes.
  lvtest::SetShare(right, "Podil 1", "Podil 2", {3, 2});
  EXPECT_EQ(FcRightCloseCheck(right), "Hodnota vlastnického podílu musí být menší než 1/1"_cp);
  lvtest::SetShare(right, "Podil 1", "Podil 2", {1, 1});
  EXPECT_EQ(FcRightCloseCheck(right), "");
}

}  // namespace
