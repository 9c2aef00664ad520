/*
 * Exercises what happens to building and parcel records around their editing: composing the
 * numbers on closing, clearing verified data, looking up code list names and running the cadastre
 * checks. Each test builds its own records. The checks take no verifier argument, so their outcome
 * depends on what InstallItemVerifiers has set beforehand.
 */
#include "appraisal/identification/deeds/ItemEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string EditedText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// BuildingPartsNumber joins the part names with commas whatever the kind in these cases, but CPAll
// follows them only for kinds 0 and 1: for kind 2 the parts 12 and 13 give "12,13" while CPAll
// stays empty. Without parts the joined number is empty and CPAll takes CP, here "5".
TEST(ItemEditingTest, ABuildingsNumberAndWholeNumberFollowItsParts) {
  struct Case {
    std::uint32_t kind;
    std::vector<const char*> parts;
    const char* cp;
    std::string number;
    std::string cpAll;
  };
  const Case cases[] = {
      {0, {"12", "13"}, "12,13", "12,13", "12,13"},
      {1, {"12"}, "12", "12", "12"},
      {0, {}, "5", "", "5"},
      // Only the numbered kinds join their parts on closing.
      {2, {"12", "13"}, "", "12,13", ""},
  };
  for (const Case& c : cases) {
    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetDword("TypStavbyCode", c.kind);
    building.SetString("CP", c.cp);
    for (const char* part : c.parts) Append(building, "CastiBudovy").SetString("Název"_cp, part);
    EXPECT_EQ(BuildingPartsNumber(building), c.number);
    FinishBuildingEditing(nullptr, building);
    EXPECT_EQ(EditedText(building, "CPAll"), c.cpAll) << c.kind << " " << c.cp;
  }
}

TEST(ItemEditingTest, AResetForgetsWhatTheCadastreSuppliedUnlessTheItemIsManual) {
  for (bool manual : {false, true}) {
    TKXDataClassObject parcel(&DC_LV_POZEMEK);
    parcel.SetBool("IsManual", manual);
    // Each parcel field starts with a value that differs from its cleared one, so a field the
    // reset skips would show. Clearing is not uniform: the codes go to kEmptyDword, the area to 0
    // and the text to empty.
    parcel.SetBool("IsValidated", true);
    parcel.SetDword("DruhPozemkuCode", 3);
    parcel.SetDword("Původ"_cp, 665771);
    parcel.SetDword("Vymera", 812);
    parcel.SetString("PCDil", "2");
    ResetParcelVerification(parcel);
    EXPECT_EQ(parcel.GetBool("IsValidated"), manual);
    EXPECT_EQ(parcel.GetDword("DruhPozemkuCode"), manual ? 3u : kEmptyDword);
    EXPECT_EQ(parcel.GetDword("Původ"_cp), manual ? 665771u : kEmptyDword);
    EXPECT_EQ(parcel.GetDword("Vymera"), manual ? 812u : 0u);
    EXPECT_EQ(EditedText(parcel, "PCDil"), manual ? "2" : "");

    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetBool("IsManual", manual);
    building.SetBool("IsValidated", true);
    building.SetDword("ZpusobVyuzitiCode", 7);
    building.SetString("ZpusobVyuziti", "rod.dům"_cp);
    ResetBuildingVerification(building);
    EXPECT_EQ(building.GetBool("IsValidated"), manual);
    // The use code survives the reset in both runs; only its text is cleared, and only when the
    // item is not manual.
    EXPECT_EQ(building.GetDword("ZpusobVyuzitiCode"), 7u);
    EXPECT_EQ(EditedText(building, "ZpusobVyuziti"), manual ? "rod.dům"_cp : "");
  }
}

TEST(ItemEditingTest, TheShortNamesOfTheCodeListsAndNothingForAnUnknownCode) {
  struct Case {
    const KnCodeRow* codes;
    std::uint32_t code;
    std::string shortName;
  };
  // A code has meaning only within its own list: 30 names a building use but gives an empty name
  // among the land uses, as kEmptyDword does among the land kinds.
  const Case cases[] = {
      {KnParcelTypes, 1, "Parcela ZE"},
      {KnSimplifiedEvidenceOrigins, 2, "Přídělový plán"_cp},
      {KnLandKinds, 8, "zastavěná plocha a nádvoří"_cp},
      {KnLandUses, 23, "manipulační plocha"_cp},
      {KnBuildingUses, 30, "Rozestavěné jednotky"_cp},
      {KnParcelNumberingKinds, 0, "Stavební parcela"_cp},
      {KnAreaDeterminationMethods, 1, "Jiným číselným způsobem"_cp},
      {KnLandUses, 30, ""},
      {KnLandKinds, kEmptyDword, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KnShortNameOf(c.codes, c.code), c.shortName) << c.code;
  // A row's place in the table is not its knCode: row 28 of the land uses carries 59.
  EXPECT_EQ(KnLandUses[28].knCode, 59u);
  EXPECT_EQ(KnLandKinds[9].knCode, 14u);
}

TEST(ItemEditingTest, WithoutTheCadastreServicesEveryCheckFailsWithTheMissingFeatureText) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataClassObject building(&DC_LV_STAVBA);
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  InstallItemVerifiers({});
  TKXString message;
  EXPECT_FALSE(VerifyBuildingItem(building, message, true));
  EXPECT_EQ(std::string(message.c_str()), kMissingFeatureText);
  // Clearing the text between calls keeps one check's message from passing for the next one's.
  message = "";
  EXPECT_FALSE(CheckBuildingItemParcels(identification, building, message, true));
  EXPECT_EQ(std::string(message.c_str()), kMissingFeatureText);
  message = "";
  TKXDataClassObject deed(&DC_LV);
  EXPECT_FALSE(VerifyParcelItem(parcel, &deed, message, true));
  EXPECT_EQ(std::string(message.c_str()), kMissingFeatureText);
  message = "";
  // The null deed is reported ahead of the absent services, so its own text appears although no
  // verifier is installed.
  EXPECT_FALSE(VerifyParcelItem(parcel, nullptr, message, true)) << "no deed names the cadastral area";
  EXPECT_EQ(std::string(message.c_str()), "Nejsou zadány žádné údaje o LV"_cp);
  EXPECT_FALSE(building.GetBool("IsValidated"));
  EXPECT_FALSE(parcel.GetBool("IsValidated"));
}

}  // namespace
