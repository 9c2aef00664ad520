/*
 * Checks the texts that title-deed items show in table rows: parcels, buildings, building rights
 * and units, plus the shares and parcel descriptions used with them. Each test adds items to a
 * deed of the future state, passes them to the text functions and compares the columns by
 * position. Fields without a value are covered separately, since some leave a blank and others
 * drop out along with their separator.
 */
#include "appraisal/identification/texts/FcRowTexts.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;
using lvtest::SetShare;

// Copies the values into standard strings so that a whole row can be compared with one expected
// vector.
std::vector<std::string> Texts(const std::vector<AnsiString>& values) {
  std::vector<std::string> texts;
  for (const AnsiString& value : values) texts.emplace_back(value.c_str());
  return texts;
}

class FcRowTextsTest : public testing::Test {
 protected:
  // Must be declared before lv: members are initialised in declaration order, and lv refers to a
  // deed created inside this record.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv = AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
};

TEST_F(FcRowTextsTest, FirstLinesShowTheItemsValuesInTheColumnsOrder) {
  // StavbaIdx 7 ties the parcel to the building added below with Index 7. It is not a column
  // itself, and neither are the two parts of the parcel number.
  TKXDataObject& parcel = Add(lv, "Pozemky",
                              {{"LV", "45"},
                               {"ParcelniCislo", "120/3"},
                               {"Vymera", 815u},
                               {"DruhPozemku", "zahrada"},
                               {"ZpusobVyuziti", "zeleň"_cp},
                               {"PCKmen", "120"},
                               {"PCPoddeleni", "3"},
                               {"StavbaIdx", 7u}});
  SetShare(parcel, "Podil 1", "Podil 2", {1, 2});
  EXPECT_EQ(Texts(FcParcelRowValues(parcel)),
            (std::vector<std::string>{"45", "120/3", "815", "zahrada", "zeleň"_cp, "1 / 2"}));

  TKXDataObject& building = Add(lv, "Stavby",
                                {{"Index", 7u},
                                 {"LV", "45"},
                                 {"CastObce", "Lhota"},
                                 {"TypStavbyCode", 0u},
                                 {"CPAll", "12"},
                                 {"ZpusobVyuziti", "rodinný dům"_cp}});
  SetShare(building, "Podil 1", "Podil 2", {3, 4});
  // A building does not hold its parcels, so the function also takes the list of deeds to search.
  // The parcel with StavbaIdx 7 supplies the "120/3" expected in column 3.
  const std::vector<std::string> buildingValues =
      Texts(FcBuildingRowValues(identification.GetList("Listy vlastnictvi BS"), building));
  // Stops before the indexed checks below, which would read past the end of a shorter row.
  ASSERT_EQ(buildingValues.size(), 5u);
  EXPECT_EQ(buildingValues[0], "45");
  // Only the presence of the house number is required, which leaves the wording around it free to
  // change.
  EXPECT_NE(buildingValues[1].find("12"), std::string::npos) << buildingValues[1];
  EXPECT_EQ(buildingValues[2], "rodinný dům"_cp);
  EXPECT_EQ(buildingValues[3], "120/3") << "the parcels of the future state under the building";
  EXPECT_EQ(buildingValues[4], "3 / 4");

  TKXDataObject& right = Add(lv, "Prava stavby",
                             {{"LV", "45"},
                              {"Ucely prava stavby", "garáž"_cp},
                              {"ZpusobOchrany", "ochrana"},
                              {"Konec platnosti", "31.12.2090"}});
  SetShare(right, "Podil 1", "Podil 2", {1, 1});
  EXPECT_EQ(Texts(FcBuildingRightRowValues(right)),
            (std::vector<std::string>{"45", "garáž"_cp, "ochrana", "31.12.2090", "1 / 1"}));
}

TEST_F(FcRowTextsTest, UnitsShowTheirKindAndBothShares) {
  struct Case {
    std::uint32_t typeCode;
    const char* kind;
  };
  // Codes 3 and 4 have a short label. Another code such as 1, or an empty one, gives an empty
  // text, and the row still keeps its six columns.
  for (const Case& c : {Case{3, "byt.z."}, Case{4, "obč.z."_cp}, Case{1, ""}, Case{kEmptyDword, ""}}) {
    TKXDataObject& unit =
        Add(lv, "Jednotky", {{"LV", "45"}, {"TypJednotkyCode", c.typeCode}, {"ZpusobVyuziti", "byt"}});
    // The two pairs of fields are formatted differently: SPodil gives "125/10000", Podil gives "1
    // / 2".
    SetShare(unit, "SPodil 1", "SPodil 2", {125, 10000});
    SetShare(unit, "Podil 1", "Podil 2", {1, 2});
    const std::vector<std::string> values = Texts(FcUnitRowValues(unit));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[2], "byt");
    EXPECT_EQ(values[3], c.kind) << c.typeCode;
    EXPECT_EQ(values[4], "125/10000") << "the common parts' share has no blanks";
    EXPECT_EQ(values[5], "1 / 2");
  }
}

TEST_F(FcRowTextsTest, AnAreaOrShareThatHoldsNoValueShowsNothing) {
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"ParcelniCislo", "121"}, {"Vymera", kEmptyDword}});
  EXPECT_EQ(FcParcelRowValues(parcel)[2], "");
  // With no share set, the separator remains between two blanks; with only the numerator set, the
  // result is "1 / ". A caller testing for an empty text would therefore not detect an unset
  // share.
  EXPECT_EQ(FcShareText(parcel), " / ");
  SetShare(parcel, "Podil 1", "Podil 2", {1, lvtest::kNoShare});
  EXPECT_EQ(FcShareText(parcel), "1 / ");

  TKXDataObject& unit = Add(lv, "Jednotky", {});
  TKXDataObject& own = Add(unit, "Pozemky", {{"ParcelniCislo", "121"}, {"LV", "45"}, {"Vymera", kEmptyDword}});
  // Here an unset land kind and an empty area vanish together with their commas, and no "m2" is
  // left behind.
  EXPECT_EQ(FcUnitParcelText(own), "121, LV 45");
  // Fills in the two fields on the same record, so the longer text below differs only by what they
  // add.
  Apply(own, {{"DruhPozemku", "zastavěná plocha"_cp}, {"Vymera", 300u}});
  EXPECT_EQ(FcUnitParcelText(own), "121, LV 45, zastavěná plocha, 300 m2"_cp);
}

TEST_F(FcRowTextsTest, ARightNamesEveryParcelItBurdens) {
  TKXDataObject& right = Add(lv, "Prava stavby", {});
  // A right without parcels gives an empty text. With two, "; " separates the parcels, because the
  // comma is already used inside each one.
  EXPECT_EQ(FcRightParcelsText(right), "");
  Add(right, "Pozemky", {{"ParcelniCislo", "120/3"}, {"LV", "45"}});
  Add(right, "Pozemky", {{"ParcelniCislo", "121"}, {"LV", "46"}});
  EXPECT_EQ(FcRightParcelsText(right), "120/3, LV 45; 121, LV 46");
}

TEST(FcUnregisteredKindsTest, TheFiveKindsEndWithTheEndRow) {
  // Listed in table order, as the loop compares by position: row 0 has id 1, so an id is not its
  // own index.
  const std::vector<std::pair<std::uint32_t, std::string>> expected = {
      {1, "Jednotka"}, {2, "Budova"}, {3, "Parcela"}, {4, "Právo stavby"_cp}, {5, "nebytový prostor"_cp}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(UnregisteredPropertyKinds[i].id, expected[i].first);
    EXPECT_EQ(std::string(UnregisteredPropertyKinds[i].text), expected[i].second);
  }
  // Five kinds are expected, so row 5 must be the end marker, which also catches a kind added to
  // the table alone.
  EXPECT_EQ(UnregisteredPropertyKinds[expected.size()].id, kSelItemEnd);
}

}  // namespace
