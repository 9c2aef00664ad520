/*
 * Checks the two resets that take back a verification, one for a single deed and one for a whole
 * identification. The tests fill deeds with verified items, run a reset and read the items back.
 * The flag withManualMarks decides how far a reset goes: both settings clear verification and
 * identifiers, and only the stronger one also removes manual marks and the buildings' part of
 * town. The reset of an identification reaches its current deeds and leaves the future ones alone.
 */
#include "appraisal/identification/checks/ValidationReset.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// The value an emptied "CastObceCode" is expected to hold; 0 would not count as empty here.
constexpr std::uint32_t kNoCode = 0xFFFFFFFF;

// Every kind of item, verified, entered by hand and identified by the cadastre.
void FillVerifiedItems(TKXDataObject& lv) {
  lv.SetBool("IsValidated", true);
  const lvtest::Fields verified = {{"IsValidated", true}, {"IsManual", true}, {"Id", "CUZK-1"}};
  // One item goes into each list, so the tests can fetch it at position 0.
  for (const char* list : {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby"}) Add(lv, list, verified);
  lvtest::Apply(Element(lv, "Stavby", 0), {{"CastObce", "Lhota"}, {"CastObceCode", 7u}});
  // The building identifier differs from the unit's own "CUZK-1", so the two can be told apart
  // when a check fails.
  lvtest::Apply(Element(lv, "Jednotky", 0), {{"IdStavba", "CUZK-9"}, {"CastObce", "Lhota"}, {"CastObceCode", 7u}});
}

struct ItemCase {
  const char* list;
  bool withManualMarks;
  // The expected "IsManual" after the reset; every item starts with the mark set.
  bool keepsManualMark;
};

// Owners keep their manual mark in both kinds of reset; the other items lose it only with the
// manual marks.
const ItemCase kItemCases[] = {
    {"Vlastnici", false, true}, {"Stavby", false, true},  {"Jednotky", false, true},
    {"Pozemky", false, true},   {"Prava stavby", false, true}, {"Vlastnici", true, true},
    {"Stavby", true, false},    {"Jednotky", true, false}, {"Pozemky", true, false},
    {"Prava stavby", true, false},
};

TEST(ValidationResetTest, ResetLvValidationForgetsTheVerificationOfEveryItem) {
  for (const ItemCase& c : kItemCases) {
    SCOPED_TRACE(std::string(c.list) + (c.withManualMarks ? " with manual marks" : " without"));
    // Each case needs a fresh deed, because the reset changes all the lists and not just the one
    // being looked at.
    TKXDataClassObject lv(&DC_LV);
    FillVerifiedItems(lv);

    EXPECT_TRUE(ResetLvValidation(lv, c.withManualMarks));

    EXPECT_FALSE(lv.GetBool("IsValidated"));
    TKXDataObject& item = Element(lv, c.list, 0);
    // A manual item loses its verification even when the manual marks stay. For units this differs
    // from ResetUnitVerification, which refuses to touch a manual one.
    EXPECT_FALSE(item.GetBool("IsValidated"));
    EXPECT_STREQ(item.GetString("Id").c_str(), "");
    EXPECT_EQ(item.GetBool("IsManual"), c.keepsManualMark);
  }
}

TEST(ValidationResetTest, ResetLvValidationClearsTheUnitsBuildingIdentifier) {
  // The unit's link to its building goes in both kinds of reset, just as the building's own "Id"
  // does.
  for (bool withManualMarks : {false, true}) {
    TKXDataClassObject lv(&DC_LV);
    FillVerifiedItems(lv);
    ResetLvValidation(lv, withManualMarks);
    EXPECT_STREQ(Element(lv, "Jednotky", 0).GetString("IdStavba").c_str(), "");
  }
}

struct TownPartCase {
  const char* name;
  bool withManualMarks;
  // The state before the reset. It makes no difference to the result: the rows that differ only in
  // it expect the same part of town.
  bool verified;
  const char* castObce;
  std::uint32_t castObceCode;
};

// The part of town goes only with the manual marks, and then also from a building never
// verified.
const TownPartCase kTownPartCases[] = {
    {"verified, without manual marks", false, true, "Lhota", 7},
    {"never verified, without manual marks", false, false, "Lhota", 7},
    {"verified, with manual marks", true, true, "", kNoCode},
    {"never verified, with manual marks", true, false, "", kNoCode},
};

TEST(ValidationResetTest, ResetLvValidationEmptiesTheBuildingsPartOfTownOnlyWithManualMarks) {
  for (const TownPartCase& c : kTownPartCases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject lv(&DC_LV);
    // Two buildings, so that a reset which stops after the first one is noticed.
    for (int i = 0; i < 2; ++i)
      Add(lv, "Stavby", {{"IsValidated", c.verified}, {"CastObce", "Lhota"}, {"CastObceCode", 7u}});

    ResetLvValidation(lv, c.withManualMarks);

    for (std::uint16_t i = 0; i < 2; ++i) {
      TKXDataObject& building = Element(lv, "Stavby", i);
      // Name and code have to go together: "Lhota" and 7 both stay, or the name becomes empty and
      // the code kNoCode.
      EXPECT_STREQ(building.GetString("CastObce").c_str(), c.castObce);
      EXPECT_EQ(building.GetDword("CastObceCode"), c.castObceCode);
    }
  }
}

TEST(ValidationResetTest, ResetLvValidationLeavesTheUnitsPartOfTown) {
  TKXDataClassObject lv(&DC_LV);
  FillVerifiedItems(lv);
  // The stronger reset is used on purpose: it empties the part of town of the buildings, so a unit
  // that still has "Lhota" and 7 shows that units are exempt.
  ResetLvValidation(lv, true);
  TKXDataObject& unit = Element(lv, "Jednotky", 0);
  EXPECT_STREQ(unit.GetString("CastObce").c_str(), "Lhota");
  EXPECT_EQ(unit.GetDword("CastObceCode"), 7u);
}

// An identification of "LV mode" 0 with two current deeds and one future deed, all verified.
struct VerifiedIdentification {
  // The identification must be declared first, since the deeds below are added to it during
  // initialization and the references point into it. The constructor body fills them only after
  // all of them exist.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject& lv45 = AddLv(identification, "45", 600001);
  TKXDataObject& lv46 = AddLv(identification, "46", 600001);
  TKXDataObject& future = AddLv(identification, "47", 600001, "Listy vlastnictvi BS");

  VerifiedIdentification() {
    // Mode 0 instead of the 1 that other fixtures set; both current deeds must be reset all the
    // same.
    identification.SetByte("LV mode", 0);
    identification.SetBool("IsValidated", true);
    for (TKXDataObject* lv : {&lv45, &lv46, &future}) FillVerifiedItems(*lv);
  }
};

TEST(ValidationResetTest, ResetIdentificationValidationResetsEveryCurrentDeedWhateverTheMode) {
  for (bool withManualMarks : {false, true}) {
    SCOPED_TRACE(withManualMarks);
    // Built anew for each setting, as the first reset leaves nothing verified for the second.
    VerifiedIdentification tree;

    EXPECT_TRUE(ResetIdentificationValidation(tree.identification, withManualMarks));

    EXPECT_FALSE(tree.identification.GetBool("IsValidated"));
    for (TKXDataObject* lv : {&tree.lv45, &tree.lv46}) {
      EXPECT_FALSE(lv->GetBool("IsValidated"));
      TKXDataObject& building = Element(*lv, "Stavby", 0);
      EXPECT_FALSE(building.GetBool("IsValidated"));
      EXPECT_STREQ(building.GetString("Id").c_str(), "");
      // Without manual marks the building stays manual and keeps "Lhota"; with them it loses both.
      // Its verification and "Id" go either way.
      EXPECT_EQ(building.GetBool("IsManual"), !withManualMarks);
      EXPECT_STREQ(building.GetString("CastObce").c_str(), withManualMarks ? "" : "Lhota");
    }
  }
}

TEST(ValidationResetTest, ResetIdentificationValidationLeavesTheFutureStateUntouched) {
  VerifiedIdentification tree;
  // Run with manual marks, the setting that removes most, so whatever the future deed keeps here
  // is kept because of the list it is in.
  ResetIdentificationValidation(tree.identification, true);

  EXPECT_TRUE(tree.future.GetBool("IsValidated"));
  for (const char* list : {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby"}) {
    SCOPED_TRACE(list);
    TKXDataObject& item = Element(tree.future, list, 0);
    EXPECT_TRUE(item.GetBool("IsValidated"));
    EXPECT_TRUE(item.GetBool("IsManual"));
    EXPECT_STREQ(item.GetString("Id").c_str(), "CUZK-1");
  }
  EXPECT_STREQ(Element(tree.future, "Stavby", 0).GetString("CastObce").c_str(), "Lhota");
}

TEST(ValidationResetTest, AnEmptyIdentificationIsOnlyMarkedUnverified) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetBool("IsValidated", true);
  // The reset reports true even though there is no deed to work on.
  EXPECT_TRUE(ResetIdentificationValidation(identification, true));
  EXPECT_FALSE(identification.GetBool("IsValidated"));
}

}  // namespace
