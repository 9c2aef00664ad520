/*
 * Checks the rules for editing a building right that lies under a title deed. The fixture builds
 * one identification with one deed and one right, and each test adds parcel or purpose rows to
 * them before calling the function under test. The functions work on the record in place, so the
 * tests read the outcome back from the right's own items. Adding or deleting a burdened parcel is
 * a two-step affair: the list changes first, then the matching call brings the right's number up
 * to date.
 */
#include "appraisal/identification/deeds/BuildingRightEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

class BuildingRightEditingTest : public ::testing::Test {
 protected:
  std::string Text(const char* item) { return right.GetString(item).c_str(); }
  void AddParcel(const char* stem, const char* subdivision) {
    Add(right, "Pozemky", {{"PCKmen", stem}, {"PCPoddeleni", subdivision}});
  }
  void AddPurpose(const char* name) { Add(right, "Ucel prava stavby", {{"Nazev", name}}); }

  // The order of these members matters: the deed is created inside the identification and the
  // right inside the deed, and both references point into that tree.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& deed = AddLv(identification, "777", 600001);
  TKXDataClassObject& right = Add(deed, "Prava stavby", {{"Index", 9u}});
};

TEST_F(BuildingRightEditingTest, TheParcelChoiceNamesNumberingNumberAndDeedOfTheDeedsInUse) {
  // Numbering code 0 puts "st." before the number and code 1 does not. The slash appears only with
  // a subdivision, hence 120/3 but plain 305. The parcel's Index becomes the id of the choice.
  Add(deed, "Pozemky", {{"Index", 4u}, {"CislovaniCode", 0u}, {"PCKmen", "120"}, {"PCPoddeleni", "3"}});
  Add(deed, "Pozemky", {{"Index", 5u}, {"CislovaniCode", 1u}, {"PCKmen", "305"}});
  Add(AddLv(identification, "778", 600001), "Pozemky", {{"Index", 6u}, {"CislovaniCode", 1u}, {"PCKmen", "9"}});

  identification.SetByte("LV mode", 0);
  const ChoiceTable parcels = BuildingRightParcelChoices(&identification);
  ASSERT_EQ(parcels.Count(), 2u) << "with LV mode 0 only the first deed counts";
  EXPECT_EQ(parcels.Items()[0].id, 4u);
  EXPECT_STREQ(parcels.Items()[0].text, "p.č. st. 120/3, LV 777"_cp);
  EXPECT_STREQ(parcels.Items()[1].text, "p.č. 305, LV 777"_cp);
  identification.SetByte("LV mode", 1);
  EXPECT_EQ(BuildingRightParcelChoices(&identification).Count(), 3u);
  EXPECT_EQ(BuildingRightParcelChoices(nullptr).Count(), 0u);
}

TEST_F(BuildingRightEditingTest, SeveralBurdenedParcelsShowAsDotsAndTheLastOneLeftGivesItsNumber) {
  // The right's own number is set apart from its parcel rows, so a change to it can only come from
  // the calls below.
  right.SetString("PCKmen", "12");
  AddParcel("12", "");
  BurdenedParcelAdded(right);
  EXPECT_EQ(Text("PCKmen"), "12") << "one parcel changes nothing";
  AddParcel("14", "2");
  BurdenedParcelAdded(right);
  EXPECT_EQ(Text("PCKmen"), "...");
  EXPECT_EQ(Text("PCPoddeleni"), "...");

  // Removing 12 leaves the single row 14/2, whose two halves must replace the dots.
  right.GetList("Pozemky")->Remove(right.GetList("Pozemky")->GetItem(0));
  BurdenedParcelDeleted(right);
  EXPECT_EQ(Text("PCKmen"), "14");
  EXPECT_EQ(Text("PCPoddeleni"), "2");
  right.GetList("Pozemky")->Clear(true);
  BurdenedParcelDeleted(right);
  EXPECT_EQ(Text("PCKmen"), "14") << "deleting the last parcel leaves the number";
}

TEST_F(BuildingRightEditingTest, AManualRightNeedsANamedPurposeAndClosingListsTheBurdenedParcels) {
  right.SetBool("IsManual", true);
  EXPECT_STREQ(CloseBuildingRight(right), "Musí být vyplněn účel práva stavby."_cp) << "no purpose";
  AddPurpose("");
  EXPECT_STREQ(CloseBuildingRight(right), "Musí být vyplněn účel práva stavby."_cp) << "no named purpose";
  // The unnamed purpose added above still stands first in the list. It left the text empty, so no
  // separator comes before this name.
  AddPurpose("parkování"_cp);
  AddParcel("305", "");
  AddParcel("306", "2");
  EXPECT_EQ(CloseBuildingRight(right), nullptr);
  EXPECT_EQ(Text("Ucely prava stavby"), "parkování"_cp);
  EXPECT_EQ(Text("K pozemkům"_cp), "305, 306/2");
  AddPurpose("garáž"_cp);
  EXPECT_EQ(CloseBuildingRight(right), nullptr);
  EXPECT_EQ(Text("Ucely prava stavby"), "parkování, garáž"_cp);
  // Once the text holds a name, every further purpose adds its ", ", an unnamed one too.
  AddPurpose("");
  AddPurpose("sklad");
  EXPECT_EQ(CloseBuildingRight(right), nullptr);
  EXPECT_EQ(Text("Ucely prava stavby"), "parkování, garáž, , sklad"_cp);

  // A right that is not manual skips the purpose check: it closes with an empty list, and its text
  // is not rebuilt from the rows.
  right.SetBool("IsManual", false);
  right.SetString("Ucely prava stavby", "bydlení"_cp);
  right.GetList("Ucel prava stavby")->Clear(true);
  EXPECT_EQ(CloseBuildingRight(right), nullptr);
  EXPECT_EQ(Text("Ucely prava stavby"), "bydlení"_cp) << "a verified right keeps what the cadastre wrote";
}

TEST_F(BuildingRightEditingTest, ResetRegistrationAndIdentifiers) {
  right.SetByte("IsPomocnaIdent", 0);
  right.SetString("PomocnaIdent", "stará"_cp);
  MarkBuildingRightRegistered(right);
  EXPECT_EQ(right.GetByte("IsPomocnaIdent"), 1);
  EXPECT_EQ(Text("PomocnaIdent"), "");

  right.SetString("Konec platnosti", "31.12.2090");
  AddPurpose("bydlení"_cp);
  // With both flags set the manual one wins: the reset is refused, returns false and leaves the
  // purpose in place. Once the right is no longer manual, the same call empties the end of
  // validity, the purposes and the validated flag.
  right.SetBool("IsValidated", true);
  right.SetBool("IsManual", true);
  EXPECT_FALSE(ResetBuildingRightVerification(right));
  EXPECT_EQ(right.GetList("Ucel prava stavby")->GetCount(), 1);
  right.SetBool("IsManual", false);
  EXPECT_TRUE(ResetBuildingRightVerification(right));
  EXPECT_EQ(Text("Konec platnosti"), "");
  EXPECT_EQ(right.GetList("Ucel prava stavby")->GetCount(), 0);
  EXPECT_FALSE(right.GetBool("IsValidated"));

  right.SetDword("StavbaIdx", 4);
  AddPurpose("bydlení"_cp);
  ForgetBuildingRightRegistration(right);
  // The link to the building is cleared to the empty value, not to zero.
  EXPECT_EQ(right.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(right.GetList("Ucel prava stavby")->GetCount(), 0);

  for (const char* item : {"Id", "IdLV", "IdParcela"}) right.SetString(item, "x");
  ClearBuildingRightIdentifiers(right);
  for (const char* item : {"Id", "IdLV", "IdParcela"}) EXPECT_EQ(Text(item), "") << item;

  // The reason passed in follows a fixed sentence, with a blank line between them.
  EXPECT_EQ(BuildingRightVerificationFailure("Zadané pozemky se vztahují k více právům stavby."_cp),
            "Právo stavby se nepodařilo ověřit.\r\n\r\nZadané pozemky se vztahují k více právům stavby."_cp);
}

}  // namespace
