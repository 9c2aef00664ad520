/*
 * Exercises how a unit gets its building and its land in the future state. The fixture fills one
 * identification with two future deeds ("Listy vlastnictvi BS") and one current deed, and the
 * tests address their records by "Index". Taking a building or parcel of the current state adds
 * records to the future deeds, so the tests look at the unit and at the future lists after a call.
 * Shares travel as well: "SPodil 1" and "SPodil 2" of the unit reappear as "Podil 1" and "Podil 2"
 * of the building and parcel made for it.
 */
#include "appraisal/identification/deeds/FcUnitEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// Joins id and text of a choice, as in "12 č.p. 7, LV 56", so that one comparison covers ids,
// texts, order and the absence of duplicates.
std::vector<std::string> FcUnitChoiceTexts(const ChoiceTable& choices) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < choices.Count(); ++i)
    texts.push_back(std::to_string(choices.Items()[i].id) + " " + choices.Items()[i].text);
  return texts;
}

// A future deed "55" with a building of "Lhota" whose units are under construction, a future
// deed without number with a building without number, and a current deed "56" with that first
// building again, a house on two parcels and a parcel whose building is its part.
class FcUnitEditingTest : public testing::Test {
 protected:
  FcUnitEditingTest() {
    // The counter that new records continue from: with 100 here, the new building is expected to
    // get index 101.
    identification.SetDword("Last LV ID", 100);
    identification.SetDword("Obec", 554782);
    identification.SetDword("KU code", 727024);
    TKXDataObject& future = AddLv(identification, "55", 600001, "Listy vlastnictvi BS");
    Add(future, "Stavby", {{"Index", 10u}, {"CastObce", "Lhota"}, {"TypStavbyCode", 4u}});
    TKXDataObject& unnamed = AddLv(identification, "", 600001, "Listy vlastnictvi BS");
    Add(unnamed, "Stavby", {{"Index", 11u}, {"TypStavbyCode", 2u}});
    current = &AddLv(identification, "56", 600001);
    current->SetDword("Id", 3);
    // Shares index 10 with the building of deed "55", so the choices must list it once, under the
    // future deed.
    Add(*current, "Stavby", {{"Index", 10u}, {"CastObce", "Lhota"}, {"TypStavbyCode", 4u}});
    TKXDataObject& house = Add(*current, "Stavby", {{"Index", 12u}, {"Id", "S12"}, {"TypStavbyCode", 0u}, {"CP", "7"}});
    Add(house, "NaPozemcich", {{"Id", "P30"}, {"PCKmen", "30"}});
    // The building inside this parcel has no index of its own; it is offered under the parcel's
    // index 13.
    TKXDataObject& carrier = Add(*current, "Pozemky", {{"Index", 13u}, {"StavbaJeSoucasti", true}});
    Add(carrier, "StavbySoucasti", {{"Id", "S3"}, {"TypStavbyCode", 1u}, {"CP", "3"}});
    lvtest::Apply(unit, {{"CisloStavby", "25"}, {"CisloJednotky", "4"}});
    // 50/1000 is the share the tests look for on the new building and on the copied parcel.
    lvtest::SetShare(unit, "SPodil 1", "SPodil 2", {50, 1000});
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject unit{&DC_LV_JEDNOTKA};
  TKXDataObject* current = nullptr;
  cadastretest::FakeServices registry;
};

TEST_F(FcUnitEditingTest, TheChoiceNamesBuildingsOfBothStatesOnceAndEndsWithANewOne) {
  EXPECT_EQ(FcUnitChoiceTexts(FcUnitBuildingChoices(identification)),
            (std::vector<std::string>{"10 Lhota, budova s rozestavěnými jednotkami, LV 55"_cp,
                                      "11 bez čísla, budoucí stavba"_cp, "12 č.p. 7, LV 56"_cp, "13 č.e. 3, LV 56"_cp,
                                      "1000000 Nová budoucí stavba"_cp}));
}

TEST_F(FcUnitEditingTest, ANewBuildingIsABlockOfFlatsNumberedAsTheEntranceWithTheCommonShare) {
  std::unique_ptr<TKXDataClassObject> building = NewFcUnitBuilding(identification, unit);
  EXPECT_EQ(building->GetDword("ZpusobVyuzitiCode"), 6u);
  EXPECT_EQ(building->GetString("CP"), TKXString("25"));
  EXPECT_EQ(building->GetQword("Podil 1"), 50u);
  EXPECT_EQ(building->GetQword("Podil 2"), 1000u);
  EXPECT_EQ(building->GetDword("Index"), 101u);
  EXPECT_EQ(building->GetDword("Obec"), 554782u);
  EXPECT_TRUE(building->GetBool("FCAddItem"));
  EXPECT_TRUE(building->GetBool("IsManual"));
}

TEST_F(FcUnitEditingTest, ACurrentBuildingComesIntoTheFutureStateWithItsParcels) {
  EXPECT_TRUE(FcUnitTakeBuilding(identification, unit, 10));
  EXPECT_EQ(unit.GetDword("StavbaIdx"), 10u) << "the future building is taken as it is";
  EXPECT_TRUE(FcUnitTakeBuilding(identification, unit, 12));
  EXPECT_EQ(unit.GetDword("StavbaIdx"), 12u);
  // Collected from the future deeds alone. Taking building 10 added no parcel, so the single 12
  // comes from the house, whose "NaPozemcich" names one parcel.
  std::vector<std::uint32_t> parcels;
  for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi BS")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky"))) {
      parcels.push_back(parcel->GetDword("StavbaIdx"));
      EXPECT_EQ(parcel->GetQword("Podil 1"), 50u);
    }
  EXPECT_EQ(parcels, (std::vector<std::uint32_t>{12})) << "the verified parcel under the house";

  // Starts from a known index, so that the comparison below proves the call replaced it. The new
  // index itself is left open.
  unit.SetDword("StavbaIdx", 12);
  EXPECT_TRUE(FcUnitTakeBuilding(identification, unit, 13)) << "the building that is part of parcel 13";
  EXPECT_NE(unit.GetDword("StavbaIdx"), 12u);
}

TEST_F(FcUnitEditingTest, TheCloseChecksAndTheCoOwnersShare) {
  lvtest::SetShare(unit, "Podil 1", "Podil 2", {1, 1});
  unit.SetString("CisloJednotky", "");
  // With 0 as second argument the empty unit number is accepted; the same unit is refused with 1.
  EXPECT_EQ(FcUnitCloseCheck(unit, 0), "");
  EXPECT_EQ(FcUnitCloseCheck(unit, 1), "Musí být zadáno číslo jednotky."_cp);
  unit.SetString("CisloJednotky", "4");
  unit.SetDword("TypJednotkyCode", 1);
  unit.SetDword("ZpusobVyuzitiCode", 1);
  // 3/2 exceeds the whole and is refused, while 1/2 below passes with the other values unchanged.
  lvtest::SetShare(unit, "SPodil P1", "SPodil P2", {3, 2});
  EXPECT_EQ(FcUnitCloseCheck(unit, 1), "Hodnota spoluvlastnického podílu na pozemku musí být menší než 1/1"_cp);
  lvtest::SetShare(unit, "SPodil P1", "SPodil P2", {1, 2});
  EXPECT_EQ(FcUnitCloseCheck(unit, 1), "");
  EXPECT_STREQ(FcUnitShareRefusal(0), "Zadaná hodnota musí být větší než 1."_cp);
  EXPECT_EQ(FcUnitShareRefusal(1), nullptr);
}

TEST_F(FcUnitEditingTest, ACoOwnedParcelOfTheCurrentStateIsCopiedIntoTheFutureStateAndListed) {
  Add(*current, "Pozemky", {{"Index", 14u}, {"PCKmen", "140"}, {"PCPoddeleni", "2"}});
  EXPECT_TRUE(AddFcUnitOtherParcel(identification, unit, 14));
  // No parcel has index 999, so the call fails, and the single row expected below shows that it
  // left nothing behind.
  EXPECT_FALSE(AddFcUnitOtherParcel(identification, unit, 999));
  const std::vector<TKXDataObject*> rows = titledeed::RecordsOf(unit.GetList("Ostatni pozemky"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetDword("Index"), 14u);
  EXPECT_EQ(rows[0]->GetString("ParcelniCislo"), TKXString("140/2"));
  // The row in the unit is not enough: the parcel must also stand in a future deed, marked as not
  // used.
  bool copied = false;
  for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi BS")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      copied |= parcel->GetDword("Index") == 14u && !parcel->GetBool("IsUsed");
  EXPECT_TRUE(copied);
}

}  // namespace
