/*
 * Checks the short captions for buildings and parcels in the future state. Codes are turned into
 * words through lookup tables, and the building captions join those words with the number, the
 * part of town and the deed. A parcel list names the deed once when its parcels share it and on
 * every line when they do not.
 */
#include "appraisal/identification/texts/FcCaptions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

namespace {

using lvtest::Add;
using lvtest::Apply;
using lvtest::Fields;

// A code outside its table, such as 7 for the types or 31 for the uses, gives an empty text and no
// error.
TEST(FcCaptionsTest, CodeNamesComeFromTheirTables) {
  EXPECT_EQ(FcCodeName(FcBuildingTypes, 0), "č.p."_cp);
  EXPECT_EQ(FcCodeName(FcBuildingTypes, 3), "rozest.");
  EXPECT_EQ(FcCodeName(FcBuildingTypes, 6), "vod.dílo"_cp);
  EXPECT_EQ(FcCodeName(FcBuildingTypes, 7), "");
  EXPECT_EQ(FcCodeName(FcBuildingUses(), 6), "byt.dům"_cp);
  EXPECT_EQ(FcCodeName(FcBuildingUses(), 7), "rod.dům"_cp);
  // A use without a short name of its own shows its cadastre name.
  EXPECT_EQ(FcCodeName(FcBuildingUses(), 5), "Objekt občanské vybavenosti"_cp);
  EXPECT_EQ(FcCodeName(FcBuildingUses(), 0), "");
  EXPECT_EQ(FcCodeName(FcBuildingUses(), 31), "");
}

// The two captions take the use from different items: the first from the text ZpusobVyuziti, the
// second from the table by ZpusobVyuzitiCode.
TEST(FcCaptionsTest, BuildingCaptionsNameTheNumberOnlyForNumberedBuildings) {
  struct Case {
    const char* name;
    Fields building;
    const char* caption;
    const char* useCaption;
  };
  // In the second case only the code 7 is set, so "rod.dům" appears in the use caption alone. In
  // the third, type 2 suppresses the number 9, and use 0 has no name, which leaves the separator
  // at the end of "bez čp/če, ".
  const Case cases[] = {
      {"house number, deed and use",
       {{"CastObce", "Běchovice"_cp}, {"TypStavbyCode", 0u}, {"CPAll", "12"}, {"ZpusobVyuzitiCode", 6u},
        {"LV", "45"}, {"ZpusobVyuziti", "bytový dům"_cp}},
       "Běchovice, č.p. 12, LV 45, bytový dům"_cp,
       "Běchovice, č.p. 12, byt.dům"_cp},
      {"registration number without part of town", {{"TypStavbyCode", 1u}, {"CPAll", "7"}, {"ZpusobVyuzitiCode", 7u}},
       "č.e. 7"_cp, "č.e. 7, rod.dům"_cp},
      {"no number", {{"CastObce", "Lhota"}, {"TypStavbyCode", 2u}, {"CPAll", "9"}, {"ZpusobVyuzitiCode", 0u}},
       "Lhota, bez čp/če"_cp, "Lhota, bez čp/če, "_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject building{&DC_LV_STAVBA_TYPE};
    Apply(building, c.building);
    EXPECT_EQ(FcBuildingCaption(building), c.caption);
    EXPECT_EQ(FcBuildingUseCaption(building), c.useCaption);
  }
}

// One list grows step by step. Two parcels of deed L1 share the ending "LV 45"; adding a parcel of
// L2 switches to one line per parcel, each with its own deed.
TEST(FcCaptionsTest, ParcelListsNameTheirDeedOnceOrOnEveryLine) {
  TKXDataClassObject building{&DC_LV_STAVBA_TYPE};
  EXPECT_EQ(FcParcelListCaption(building.GetList("NaPozemcich")), "");
  TKXDataObject& first = Add(building, "NaPozemcich", {{"ParcelniCislo", "120/3"}, {"IdLV", "L1"}, {"LV", "45"}});
  EXPECT_EQ(FcParcelCaption(first), "120/3, LV 45");
  Add(building, "NaPozemcich", {{"ParcelniCislo", "121"}, {"IdLV", "L1"}, {"LV", "45"}});
  EXPECT_EQ(FcParcelListCaption(building.GetList("NaPozemcich")), "120/3, 121, LV 45");
  TKXDataObject& other = Add(building, "NaPozemcich", {{"ParcelniCislo", "7"}, {"IdLV", "L2"}, {"LV", "46"}});
  EXPECT_EQ(FcParcelListCaption(building.GetList("NaPozemcich")), "120/3, LV 45 \r\n121, LV 45 \r\n7, LV 46");
  // The record is still in the building's list, so emptying its deed number here changes the list
  // caption as well.
  other.SetString("LV", "");
  EXPECT_EQ(FcParcelCaption(other), "7");
  EXPECT_EQ(FcParcelListCaption(building.GetList("NaPozemcich")), "120/3, LV 45 \r\n121, LV 45 \r\n7")
      << "no deed's word without its number";

  // A single parcel without any deed gives its number alone, with no trailing separator.
  TKXDataClassObject house{&DC_LV_STAVBA_TYPE};
  Add(house, "NaPozemcich", {{"ParcelniCislo", "st. 800"}, {"IdLV", ""}, {"LV", ""}});
  EXPECT_EQ(FcParcelListCaption(house.GetList("NaPozemcich")), "st. 800");
}

}  // namespace
