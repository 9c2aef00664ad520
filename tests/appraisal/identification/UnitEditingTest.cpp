/*
 * Checks the rules that apply while a unit is edited: choosing its building, keeping the land
 * share in step with the house share, refusing bad numbers and shares, composing "CPAll" and
 * forgetting verified data. The fixture builds a small tree of one deed with one building and one
 * unit; the tests call the editing functions on that unit and read the results back from its
 * items. Within a test the steps build on each other, because what one call leaves in the unit is
 * the input of the next.
 */
#include "appraisal/identification/deeds/UnitEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/DeedSheets.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lvtest::Add;
using lvtest::AddLv;

class UnitEditingTest : public ::testing::Test {
 protected:
  UnitEditingTest() {
    identification.SetByte("LV mode", 1);
    // The building's "Index" is 5 although it stands at position 0 of "Stavby", and the unit's own
    // "Index" is 9, so a mix-up of the three shows in the results.
    Add(deed, "Stavby", {{"Index", 5u}, {"TypStavbyCode", 1u}, {"CP", "44"}, {"CastObce", "Běchovice"_cp},
                         {"Id", "B5"}, {"IsValidated", true}});
    unit.SetByte("IsPomocnaIdent", 1);
    unit.SetDword("TypPodiluCode", kShareOnHouseAndLand);
    SetShares(1, 1, 1, 1);
  }

  // Each share is a numerator and a denominator in two separate items: SetShares(1, 10, 3, 4)
  // means 1/10 of the house and 3/4 of the land.
  void SetShares(std::uint64_t house1, std::uint64_t house2, std::uint64_t land1, std::uint64_t land2) {
    unit.SetQword("SPodil 1", house1);
    unit.SetQword("SPodil 2", house2);
    unit.SetQword("SPodil P1", land1);
    unit.SetQword("SPodil P2", land2);
  }
  lvtest::Share Land() { return {unit.GetQword("SPodil P1"), unit.GetQword("SPodil P2")}; }
  // Copies the text into a std::string, so that EXPECT_EQ compares characters and not pointers.
  std::string Text(const char* item) { return unit.GetString(item).c_str(); }
  void AddPart(const char* number) { Append(unit, "CastiBudovy").SetString("Název"_cp, number); }

  // These three members must stay in this order: the deed is added to the identification and the
  // unit to the deed while the members are initialized. The two references point into the tree
  // that identification owns.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& deed = AddLv(identification, "777", 600001);
  TKXDataClassObject& unit = Add(deed, "Jednotky", {{"Index", 9u}});
};

TEST_F(UnitEditingTest, TheBuildingChoiceNamesPartNumberAndDeedAndTheChosenVerifiedBuildingGivesItsIdentifier) {
  const ChoiceTable buildings = UnitBuildingChoices(&identification);
  ASSERT_EQ(buildings.Count(), 1u);
  EXPECT_STREQ(buildings.Items()[0].text, "Běchovice, č.e. 44, LV 777"_cp);

  // The building is named by its "Index", 5, not by its position; the same number ends up in
  // "StavbaIdx", and the text shown in the choice in "Stavba".
  ChooseUnitBuilding(&identification, unit, 5, buildings);
  EXPECT_EQ(unit.GetDword("StavbaIdx"), 5u);
  EXPECT_EQ(Text("Stavba"), "Běchovice, č.e. 44, LV 777"_cp);
  EXPECT_EQ(Text("IdStavba"), "B5");
  EXPECT_EQ(Text("CastObce"), "Běchovice"_cp);

  Element(deed, "Stavby", 0).SetBool("IsValidated", false);
  // Emptied by hand, because the first choice left "B5" here and would hide whether the second one
  // writes it again.
  unit.SetString("IdStavba", "");
  ChooseUnitBuilding(&identification, unit, 5, buildings);
  EXPECT_EQ(Text("IdStavba"), "") << "an unverified building gives no identifier";
}

TEST_F(UnitEditingTest, TheLandShareFollowsTheHouseShareWithDttoAndVanishesForAShareOnTheHouseOnly) {
  unit.SetBool("SPodil dtto", true);
  // The two shares have no number in common, so each copied half can be recognised. With true only
  // the numerator follows and 3/4 becomes 1/4; with false the denominator follows too and gives
  // 1/10.
  SetShares(1, 10, 3, 4);
  UnitHouseShareChanged(unit, true);
  EXPECT_EQ(Land(), (lvtest::Share{1, 4}));
  UnitHouseShareChanged(unit, false);
  EXPECT_EQ(Land(), (lvtest::Share{1, 10}));

  unit.SetBool("SPodil dtto", false);
  SetShares(1, 10, 3, 4);
  UnitHouseShareChanged(unit, true);
  EXPECT_EQ(Land(), (lvtest::Share{3, 4})) << "without dtto the land share is its own";
  // The last argument tells a change by the user from loading. Loading keeps 3/4, while a change
  // to house and land copies 1/10 even without dtto.
  UnitShareKindChanged(unit, kShareOnHouseAndLand, false);
  EXPECT_EQ(Land(), (lvtest::Share{3, 4})) << "loading keeps a land share of its own";
  UnitShareKindChanged(unit, kShareOnHouseAndLand, true);
  EXPECT_EQ(Land(), (lvtest::Share{1, 10}));
  // A share on the house only empties both halves of the land share, even on loading.
  UnitShareKindChanged(unit, kShareOnHouseOnly, false);
  EXPECT_EQ(Land(), (lvtest::Share{kEmptyQword, kEmptyQword}));

  // The stored kind now outweighs dtto: a changed house share is not copied, so the land share
  // stays empty.
  unit.SetDword("TypPodiluCode", kShareOnHouseOnly);
  unit.SetBool("SPodil dtto", true);
  UnitHouseShareChanged(unit, true);
  EXPECT_EQ(Land(), (lvtest::Share{kEmptyQword, kEmptyQword}));
  UnitDittoChanged(unit);
  EXPECT_EQ(Land(), (lvtest::Share{1, 10})) << "ticking dtto copies whatever the kind";
}

TEST_F(UnitEditingTest, EntranceNumbersAndSharesAreChecked) {
  const char* const tooLong = "Zadané číslo vchodu může být maximálně 4 místné číslo."_cp;
  const char* const zero = "Zadané číslo vchodu nemůže být 0."_cp;
  // A null refusal means that the text is accepted. Five digits are refused and four pass; "1a"
  // and the empty text pass too, so a letter is no reason to refuse.
  const struct {
    const char* text;
    const char* refusal;
  } entrances[] = {{"12345", tooLong}, {"0", zero}, {"1a", nullptr}, {"1234", nullptr}, {"", nullptr}};
  for (const auto& c : entrances) {
    // Null becomes an empty string before the comparison, since a std::string must not be built
    // from a null pointer.
    const char* refusal = EntranceNumberRefusal(c.text);
    EXPECT_EQ(std::string(refusal ? refusal : ""), std::string(c.refusal ? c.refusal : "")) << c.text;
  }
  for (std::int64_t value : {0LL, -3LL}) EXPECT_STREQ(UnitShareRefusal(value), "Zadaná hodnota musí být větší než 1."_cp);
  EXPECT_EQ(UnitShareRefusal(1), nullptr);
}

TEST_F(UnitEditingTest, ARegisteredUnitClosesOnlyWithSharesUpToTheWhole) {
  const char* const house = "Hodnota spoluvlastnického podílu na společných částech domu musí být menší než 1/1"_cp;
  const char* const land = "Hodnota spoluvlastnického podílu na pozemku musí být menší než 1/1"_cp;
  // A share of exactly 1/1 passes, and 3/2, 2/1 and 5/4 are refused. Empty values count
  // differently on the two sides: a house share without a numerator is refused, but a wholly empty
  // land share is accepted.
  const struct {
    std::uint64_t shares[4];
    const char* refusal;
  } cases[] = {
      {{1, 1, 1, 1}, nullptr},         {{3, 2, 1, 1}, house},
      {{1, 2, 2, 1}, land},            {{1, 3, 5, 4}, land},
      {{kEmptyQword, 2, 1, 1}, house}, {{1, 10, kEmptyQword, kEmptyQword}, nullptr},
  };
  for (const auto& c : cases) {
    SetShares(c.shares[0], c.shares[1], c.shares[2], c.shares[3]);
    const char* refusal = UnitCloseRefusal(unit);
    EXPECT_EQ(std::string(refusal ? refusal : ""), std::string(c.refusal ? c.refusal : ""))
        << c.shares[0] << "/" << c.shares[1] << " " << c.shares[2] << "/" << c.shares[3];
  }
  // Both shares exceed the whole, 3/2 and 5/4, yet nothing is refused once "IsPomocnaIdent" is 0.
  SetShares(3, 2, 5, 4);
  unit.SetByte("IsPomocnaIdent", 0);
  EXPECT_EQ(UnitCloseRefusal(unit), nullptr) << "a unit known by its auxiliary identification only";
}

TEST_F(UnitEditingTest, CPAllIsTheNumberOfAVerifiedUnitAndThePartsOtherwise) {
  unit.SetString("CP", "7");
  // The unit is not verified and has no parts, so its own number is all that "CPAll" can take.
  FinishUnitEditing(unit);
  EXPECT_EQ(Text("CPAll"), "7");

  AddPart("7");
  AddPart("8");
  unit.SetBool("IsValidated", true);
  FinishUnitEditing(unit);
  EXPECT_EQ(Text("CPAll"), "7") << "a verified unit with its number keeps it";

  // Without verification the parts win over "CP" and are joined in the order they were added, with
  // a comma and no space.
  unit.SetBool("IsValidated", false);
  FinishUnitEditing(unit);
  EXPECT_EQ(Text("CPAll"), "7,8");
  unit.SetBool("IsValidated", true);
  // Verification alone is not enough: with an empty "CP" the parts are used again.
  unit.SetString("CP", "");
  FinishUnitEditing(unit);
  EXPECT_EQ(Text("CPAll"), "7,8");
}

TEST_F(UnitEditingTest, AResetForgetsWhatTheCadastreSuppliedUnlessTheUnitIsManual) {
  // Any value other than kEmptyDword would do; 3 lets a cleared item be told from one left alone.
  for (const char* item : {"ZpusobVyuzitiCode", "TypJednotkyCode", "StavbaIdx"}) unit.SetDword(item, 3);
  unit.SetBool("IsValidated", true);
  unit.SetBool("IsManual", true);
  // The result tells whether anything was reset; for a manual unit it is false and the unit keeps
  // its verification.
  EXPECT_FALSE(ResetUnitVerification(unit));
  EXPECT_EQ(unit.GetDword("StavbaIdx"), 3u);
  EXPECT_TRUE(unit.GetBool("IsValidated"));

  unit.SetBool("IsManual", false);
  EXPECT_TRUE(ResetUnitVerification(unit));
  for (const char* item : {"ZpusobVyuzitiCode", "TypJednotkyCode"}) EXPECT_EQ(unit.GetDword(item), kEmptyDword) << item;
  EXPECT_EQ(unit.GetDword("StavbaIdx"), 3u) << "the building the user chose stays";
  EXPECT_FALSE(unit.GetBool("IsValidated"));

  for (const char* item : {"Id", "IdLV", "IdStavba", "IdParcela"}) unit.SetString(item, "x");
  ClearUnitIdentifiers(unit);
  for (const char* item : {"Id", "IdLV", "IdStavba", "IdParcela"}) EXPECT_EQ(Text(item), "") << item;

  TakeUnitNumberFromParts(unit);
  EXPECT_EQ(Text("CP"), "") << "no parts, no number";
  AddPart("12");
  AddPart("13");
  // Only the first part gives the number, "12", unlike "CPAll", which joins them all.
  TakeUnitNumberFromParts(unit);
  EXPECT_EQ(Text("CP"), "12");
}

}  // namespace
