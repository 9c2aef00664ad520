/*
 * Checks how an owner's record follows its type code: the composed name, the fields the dialog
 * shows, the reset on a change of type, and the refusals on closing. The functions work on the one
 * record in place, so later steps build on the state left by earlier ones.
 */
#include "appraisal/identification/deeds/FcOwnerEditing.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Type 0 joins title, first name and surname and ignores the company, type 1 takes the company
// alone, and type 4 gives an empty name. Adresa is rewritten too, so the "x" put in beforehand
// disappears.
TEST(FcOwnerEditingTest, TheNameIsComposedByOwnerType) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  lvtest::Apply(owner, {{"TypVlastnictviCode", 0u}, {"Vlastnik.Titul pred", "Ing."}, {"Vlastnik.Jmeno", "Jan"},
                        {"Vlastnik.Prijmeni", "Novák"_cp}, {"Vlastnik.Spolecnost", "Stavby a.s."}, {"Adresa", "x"}});
  ComposeFcOwnerName(owner);
  EXPECT_EQ(std::string(owner.GetString("Nazev").c_str()), "Ing. Jan Novák"_cp);
  EXPECT_EQ(std::string(owner.GetString("Adresa").c_str()), "");
  // An empty first name still keeps its separator, which is why two spaces are expected between
  // title and surname.
  owner.SetString("Vlastnik.Jmeno", "");
  ComposeFcOwnerName(owner);
  EXPECT_EQ(std::string(owner.GetString("Nazev").c_str()), "Ing.  Novák"_cp);
  owner.SetDword("TypVlastnictviCode", 1);
  ComposeFcOwnerName(owner);
  EXPECT_EQ(std::string(owner.GetString("Nazev").c_str()), "Stavby a.s.");
  owner.SetDword("TypVlastnictviCode", 4);
  ComposeFcOwnerName(owner);
  EXPECT_EQ(std::string(owner.GetString("Nazev").c_str()), "");
}

TEST(FcOwnerEditingTest, LayoutsResetsAndCloseChecks) {
  EXPECT_TRUE(FcOwnerLayoutFor(0).person);
  EXPECT_FALSE(FcOwnerLayoutFor(0).secondPerson);
  EXPECT_TRUE(FcOwnerLayoutFor(1).companyNumber);
  EXPECT_TRUE(FcOwnerLayoutFor(2).secondBirthNumber);
  EXPECT_FALSE(FcOwnerLayoutFor(5).lowerBlock);
  EXPECT_TRUE(FcOwnerLayoutFor(5).name);
  EXPECT_FALSE(FcOwnerLayoutFor(7).changes);

  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  lvtest::Apply(owner, {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "1"}, {"Vlastnik.Jmeno", "Jan"}, {"Id", "7"},
                        {"IsValidated", true}});
  // The reset empties the personal data, sets the share's numerator to 1 and withdraws the
  // validation. The type code has to survive, since the refusal for spouses below depends on it.
  ResetFcOwnerForType(owner);
  EXPECT_EQ(std::string(owner.GetString("Vlastnik.ICO").c_str()), "");
  EXPECT_EQ(std::string(owner.GetString("Vlastnik.Jmeno").c_str()), "");
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
  EXPECT_FALSE(owner.GetBool("IsValidated"));
  // IsManual protects the entered data: clearing the cadastre data leaves the first name alone.
  owner.SetBool("IsManual", true);
  owner.SetString("Vlastnik.Jmeno", "Eva");
  ClearFcOwnerCadastreData(owner);
  EXPECT_EQ(std::string(owner.GetString("Vlastnik.Jmeno").c_str()), "Eva") << "typed by hand: kept";
  // The refusal is a plain pointer, and nullptr means the owner may be closed. It is tested before
  // a std::string is built from it, as that must not be done from null.
  ASSERT_NE(FcOwnerCloseRefusal(owner), nullptr);
  EXPECT_EQ(std::string(FcOwnerCloseRefusal(owner)),
            "Při zadávání společného vlastnictví manželů musí být zadány rodná čísla obou manželů."_cp);
  // For spouses the two ICO items are what the check reads as their birth numbers, so filling both
  // lifts the refusal.
  owner.SetString("Vlastnik.ICO", "1");
  owner.SetString("Vlastnik 2.ICO", "2");
  EXPECT_EQ(FcOwnerCloseRefusal(owner), nullptr);
  owner.SetQword("Podil 1", 3);
  owner.SetQword("Podil 2", 2);
  EXPECT_EQ(std::string(FcOwnerCloseRefusal(owner)), std::string("Hodnota vlastnického podílu musí být nejvýše 1/1"_cp));
}

}  // namespace
