/*
 * Checks how the identification page is laid out and what a change of its deed mode does to the
 * data. ChooseIdentificationLayout picks layout and form type from property, methodology, mode and
 * building right, and ChangeLvMode answers which blocks to show; both also write into the
 * identification they are given. The remaining tests follow the location copied down to the deeds
 * and the parcel ids gathered for the map. Several answers are optional values, where no value
 * means that the page keeps what it shows, so a test must tell that from false.
 */
#include "appraisal/identification/deeds/IdentificationLayout.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// Methodology 11 is of group 1 and lets units stand on one deed; methodology 21 does not.
constexpr std::int16_t kGroupOneMethodology = 11;
// This is a methodology number. The property type 21 in the cases below is a flat and has nothing
// to do with it.
constexpr std::int16_t kUnitsOnSeveralDeeds = 21;

// The fields up to buildingRight are the input, with mode as the LV mode beforehand; the rest is
// expected, with modeAfter as the LV mode left in the record.
struct LayoutCase {
  const char* name;
  std::uint16_t propertyType;
  std::int16_t methodology;
  std::uint8_t mode;
  bool buildingRight;
  std::uint8_t layoutType;
  std::uint8_t formType;
  std::uint8_t modeAfter;
  bool singleDeedChoice;
};

// A flat shows all the influences. On one deed it gets layout 2 and form 1, on several deeds
// layout 1 and form 2, and with a building right layout 5 and form 5. Where the methodology does
// not offer one deed, mode 0 is raised to 1 and the flat is laid out as on several deeds.
TEST(IdentificationLayoutTest, PropertyMethodologyModeAndRightChooseLayoutAndFormType) {
  const LayoutCase cases[] = {
      {"family house", 11, kGroupOneMethodology, 0, false, 0, 0, 0, true},
      {"garage 73", 73, kGroupOneMethodology, 0, false, 0, 0, 0, true},
      {"group 9", 95, kGroupOneMethodology, 0, false, 1, 2, 0, true},
      {"group 9 with right", 95, kGroupOneMethodology, 0, true, 4, 4, 0, true},
      {"set of units 83", 83, kGroupOneMethodology, 2, false, 1, 2, 2, true},
      {"type 161 of group 1", 161, kGroupOneMethodology, 0, false, 0, 3, 0, true},
      {"type 161 elsewhere", 161, kUnitsOnSeveralDeeds, 0, false, 0, 0, 0, true},
      {"flat on one deed", 21, kGroupOneMethodology, 0, false, 2, 1, 0, true},
      {"flat on several deeds", 21, kGroupOneMethodology, 1, false, 1, 2, 1, true},
      {"flat, one deed not offered", 21, kUnitsOnSeveralDeeds, 0, false, 1, 2, 1, false},
      {"flat with right", 21, kGroupOneMethodology, 0, true, 5, 5, 0, true},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetByte("LV mode", c.mode);
    // The call changes the identification, so the mode has to be set before it and compared with
    // the case afterwards.
    const IdentificationLayout layout =
        ChooseIdentificationLayout(identification, c.propertyType, c.methodology, c.buildingRight);
    EXPECT_EQ(layout.layoutType, c.layoutType);
    EXPECT_EQ(layout.formType, c.formType);
    EXPECT_EQ(identification.GetByte("LV form type"), c.formType);
    EXPECT_EQ(identification.GetByte("LV mode"), c.modeAfter);
    // The layout reports a raised mode separately, so the caller can tell that the stored mode is
    // no longer the one it had set.
    EXPECT_EQ(layout.modeRaised, c.modeAfter != c.mode);
    EXPECT_EQ(layout.singleDeedChoice, c.singleDeedChoice);
  }
}

// The band has three answers: false hides it, true shows it, and no value leaves it as it is. A
// family house gives no value, which a comparison with false would not accept.
TEST(IdentificationLayoutTest, UnitsOnOneDeedHideTheDeedNumberBandUntilABuildingRightShowsIt) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("LV mode", 0);
  EXPECT_EQ(ChooseIdentificationLayout(identification, 21, kGroupOneMethodology, false).deedNumberBand, false);
  EXPECT_EQ(ChooseIdentificationLayout(identification, 21, kGroupOneMethodology, true).deedNumberBand, true);
  EXPECT_FALSE(ChooseIdentificationLayout(identification, 11, kGroupOneMethodology, false).deedNumberBand.has_value());
}

// Mode 0 shows the sheets and no deed list, modes 1 and 2 the reverse. Modes 1 and 2 differ only
// in the area frame.
TEST(IdentificationLayoutTest, EachModeShowsItsBlocksAndWritesTheModeForTheMethodologyChange) {
  struct ModeCase {
    std::uint32_t mode;
    bool deedList, areaFrame, insert, add, areaMap, sheets;
  };
  for (const ModeCase& c : {ModeCase{0, false, true, true, false, false, true},
                            ModeCase{1, true, true, false, true, true, false},
                            ModeCase{2, true, false, false, true, true, false}}) {
    SCOPED_TRACE(c.mode);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetByte("LV mode", std::uint8_t(c.mode));
    const LvModeView view = ChangeLvMode(identification, c.mode, 1, false);
    // The chosen mode is also kept in this second field, apart from LV mode itself.
    EXPECT_EQ(identification.GetByte("LV mode FOM"), c.mode);
    EXPECT_EQ(view.deedList, c.deedList);
    EXPECT_EQ(view.areaFrame, c.areaFrame);
    EXPECT_EQ(view.insertFromViewer, c.insert);
    EXPECT_EQ(view.addFromViewer, c.add);
    EXPECT_EQ(view.areaMapButton, c.areaMap);
    EXPECT_EQ(view.sheets, c.sheets);
    // The identification starts without deeds, so the one counted here was made by ChangeLvMode.
    EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1) << "a deed is always there";
  }
  // A mode outside 0 to 2 decides nothing about the blocks, yet it is still written down as it
  // came.
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  const LvModeView other = ChangeLvMode(identification, 7, 1, false);
  EXPECT_FALSE(other.deedList.has_value());
  EXPECT_FALSE(other.sheets.has_value());
  EXPECT_EQ(identification.GetByte("LV mode FOM"), 7);
}

// The last argument marks a bank office. Both buttons must be given as false and not left without
// a value, since the page would then keep showing them.
TEST(IdentificationLayoutTest, ABankOfficeNeverSeesTheButtonsThatLoadDeedsFromTheViewer) {
  for (std::uint32_t mode : {0u, 1u, 2u}) {
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    const LvModeView view = ChangeLvMode(identification, mode, 1, true);
    EXPECT_EQ(view.insertFromViewer, false);
    EXPECT_EQ(view.addFromViewer, false);
  }
}

// Groups 2 and 3 are the units: mode 0 sets form type 1, modes 1 and 2 set form type 2. Other
// groups keep the 3 set beforehand, a value that no mode writes.
TEST(IdentificationLayoutTest, UnitsSetTheFormTypeOfTheirModeAndOthersKeepIt) {
  struct FormCase {
    std::uint32_t mode;
    std::uint32_t group;
    std::uint8_t formType;
  };
  for (const FormCase& c : {FormCase{0, 2, 1}, FormCase{1, 2, 2}, FormCase{2, 3, 2}, FormCase{0, 1, 3},
                            FormCase{1, 9, 3}}) {
    // Mode and group are joined into one number for the trace, so mode 1 with group 9 shows as
    // 109.
    SCOPED_TRACE(c.mode * 100 + c.group);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetByte("LV form type", 3);
    const LvModeView view = ChangeLvMode(identification, c.mode, c.group, false);
    EXPECT_EQ(identification.GetByte("LV form type"), c.formType);
    if (c.mode == 0) {
      // In mode 0 the deed number band is decided here only for properties that are not units; for
      // units the view gives no value.
      EXPECT_EQ(view.deedNumberBand.has_value(), c.group != 2 && c.group != 3);
    }
  }
}

// One deed, 123, with the building's deed number 456 beside it becomes two. The first takes the
// number 456 and keeps the owner, and a new second one takes the number 123 and the units.
TEST(IdentificationLayoutTest, UnitsMovingToSeveralDeedsSplitTheirDeedIntoTheBuildingsAndTheUnits) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // The two counters differ so that each can be followed: the new deed gets 4 + 1 = 5 and the
  // copied owner gets 8 + 1 = 9.
  identification.SetDword("Last LV Index", 4);
  identification.SetString("KU TXT", "Vinohrady");
  identification.SetDword("Last LV ID", 8);
  TKXDataObject& deed = AddLv(identification, "123", 727415);
  // A number in this field is what makes the split possible; it is emptied once it has become the
  // number of the building's deed.
  deed.SetString("LVStavba", "456");
  Add(deed, "Jednotky", {{"Index", 7u}, {"CisloJednotky", "12"}});
  Add(deed, "Vlastnici", {{"Index", 8u}, {"Nazev", "Jan Novák"_cp}});

  const LvModeView view = ChangeLvMode(identification, 1, 2, false);

  ASSERT_TRUE(view.rereadUnits);
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  // The records below are fetched by position, so the test stops here if the split did not produce
  // two deeds.
  ASSERT_EQ(deeds->GetCount(), 2);
  TKXDataObject& building = Element(identification, "Listy vlastnictvi", 0);
  TKXDataObject& units = Element(identification, "Listy vlastnictvi", 1);
  EXPECT_STREQ(building.GetString("Nazev").c_str(), "456");
  EXPECT_STREQ(building.GetString("LVStavba").c_str(), "");
  EXPECT_EQ(building.GetList("Jednotky")->GetCount(), 0);
  EXPECT_EQ(building.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_STREQ(units.GetString("Nazev").c_str(), "123");
  EXPECT_EQ(units.GetDword("Id"), 5u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 5u);
  // The deed was given no name of its own for the cadastral area, so this text comes from the
  // identification.
  EXPECT_STREQ(units.GetString("KU TXT").c_str(), "Vinohrady");
  ASSERT_EQ(units.GetList("Jednotky")->GetCount(), 1);
  EXPECT_STREQ(Element(units, "Jednotky", 0).GetString("CisloJednotky").c_str(), "12");
  ASSERT_EQ(units.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_NE(&Element(units, "Vlastnici", 0), &Element(building, "Vlastnici", 0)) << "the owners are copied";
  EXPECT_STREQ(Element(units, "Vlastnici", 0).GetString("Nazev").c_str(), "Jan Novák"_cp);
  EXPECT_EQ(Element(building, "Vlastnici", 0).GetDword("Index"), 8u) << "the building's owner keeps its number";
  EXPECT_EQ(Element(units, "Vlastnici", 0).GetDword("Index"), 9u) << "the copy is an owner of its own";
  EXPECT_EQ(identification.GetDword("Last LV ID"), 9u);
  EXPECT_EQ(Element(units, "Jednotky", 0).GetDword("Index"), 7u) << "the units move with their numbers";
}

// Each round lacks one condition: group 2 has no number for the building's deed, and group 1 has
// the number but is not a unit. Both keep the single deed and its number.
TEST(IdentificationLayoutTest, NoSplitWithoutTheBuildingsDeedNumberOrForOtherProperties) {
  for (std::uint32_t group : {2u, 1u}) {
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    TKXDataObject& deed = AddLv(identification, "123", 1);
    deed.SetString("LVStavba", group == 2 ? "" : "456");
    EXPECT_FALSE(ChangeLvMode(identification, 1, group, false).rereadUnits);
    EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);
    EXPECT_STREQ(deed.GetString("Nazev").c_str(), "123");
  }
}

// The street and its number are taken, but the mark for a street that does not exist is not.
// CopyLvLocation does copy that mark when it is asked for the address.
TEST(IdentificationLayoutTest, CopyLocationToLvsTakesTheAddressButNotTheMissingStreetMark) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("Kraj", 7);
  identification.SetDword("Obec", 582786);
  identification.SetDword("KU code", 610004);
  identification.SetString("Okres code", "CZ0642");
  identification.SetDword("Pocet obyvatel", 380000);
  identification.SetString("KU TXT", "Žabovřesky"_cp);
  identification.SetString("Ulice", "Úvoz"_cp);
  identification.SetString("Cislo orientacni", "12a");
  identification.SetBool("UliceNonExist", true);
  identification.SetString("PSC", "60200");
  TKXDataObject& first = AddLv(identification, "1", 0);
  TKXDataObject& second = AddLv(identification, "2", 0);

  for (std::uint8_t mode : {std::uint8_t(0), std::uint8_t(2)}) {
    SCOPED_TRACE(int(mode));
    // Reset in each round, so the value found afterwards comes from this round's call.
    second.SetString("KU TXT", "");
    identification.SetByte("LV mode", mode);
    CopyLocationToLvs(identification);
    EXPECT_EQ(first.GetByte("Kraj"), 7);
    EXPECT_EQ(first.GetDword("Obec"), 582786u);
    EXPECT_EQ(first.GetDword("KU code"), 610004u);
    EXPECT_STREQ(first.GetString("Okres code").c_str(), "CZ0642");
    EXPECT_EQ(first.GetDword("Pocet obyvatel"), 380000u);
    EXPECT_STREQ(first.GetString("KU TXT").c_str(), "Žabovřesky"_cp);
    EXPECT_STREQ(first.GetString("Ulice").c_str(), "Úvoz"_cp);
    EXPECT_STREQ(first.GetString("Cislo orientacni").c_str(), "12a");
    EXPECT_FALSE(first.GetBool("UliceNonExist"));
    EXPECT_STREQ(first.GetString("PSC").c_str(), "");
    // Mode 0 fills only the first deed, so the second stays empty; in mode 2 both receive the
    // location.
    EXPECT_STREQ(second.GetString("KU TXT").c_str(), mode == 0 ? "" : "Žabovřesky"_cp);
  }
}

// ---- the parcel map's lists

DataItem mapAccessParcelItems[] = {kxrows::Saved("Id", dtString), kxrows::Saved("IsValidated", dtBool),
                                   kxrows::EndOfTable()};
TKXDataClass mapAccessParcelClass;
// The table stores the address of the parcel class before that class is declared. This works
// because the address does not change when MapRootClass() fills it in.
DataItem mapFindingsItems[] = {kxrows::Saved("Pristupove pozemky", dtList, &mapAccessParcelClass),
                               kxrows::EndOfTable()};
TKXDataClass mapFindingsClass;
DataItem mapRootItems[] = {kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
                           kxrows::Saved("Nalez", dtDataObject, &mapFindingsClass), kxrows::EndOfTable()};
TKXDataClass mapRootClass;

// Declares the classes from the innermost outwards and has to run before a record of the root is
// created, so the map tests obtain the class through it.
TKXDataClass* MapRootClass() {
  DeclareStandIn(mapAccessParcelClass, "DC_MAP_TEST_ACCESS_PARCEL", mapAccessParcelItems);
  DeclareStandIn(mapFindingsClass, "DC_MAP_TEST_FINDINGS", mapFindingsItems);
  DeclareStandIn(mapRootClass, "DC_MAP_TEST_ROOT", mapRootItems);
  return &mapRootClass;
}

// Parcel 120001 stands both on the first deed and under a used unit and is listed once. Ids that
// are no number are dropped from either list, and the parcel of an unused unit appears nowhere,
// not even among the others.
TEST(IdentificationLayoutTest, TheMapGetsUsedOtherAndAccessParcelsByTheirNumericIds) {
  TKXDataClassObject root(MapRootClass());
  root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  root.CreateDataObject("Nalez", TKXDataObject::kNoIndex);
  TKXDataObject& identification = *root.GetDataObject("Listy vlastnictvi");
  // Mode 0 does not restrict the map to the first deed: 120003 comes from a unit on the second.
  identification.SetByte("LV mode", 0);
  TKXDataObject& first = AddLv(identification, "1", 0);
  TKXDataObject& second = AddLv(identification, "2", 0);
  Add(first, "Pozemky", {{"Id", "120001"}, {"IsUsed", true}});
  Add(first, "Pozemky", {{"Id", "120002"}, {"IsUsed", false}});
  Add(first, "Pozemky", {{"Id", "abc"}, {"IsUsed", true}});
  Add(first, "Pozemky", {{"Id", ""}, {"IsUsed", false}});
  TKXDataObject& unit = Add(second, "Jednotky", {{"IsUsed", true}});
  Add(unit, "Pozemky", {{"Id", "120001"}});
  Add(unit, "Pozemky", {{"Id", "120003"}});
  TKXDataObject& unused = Add(second, "Jednotky", {{"IsUsed", false}});
  Add(unused, "Pozemky", {{"Id", "120009"}});
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  Add(findings, "Pristupove pozemky", {{"Id", "130001"}, {"IsValidated", true}});
  // An access parcel that is not validated is left out altogether.
  Add(findings, "Pristupove pozemky", {{"Id", "130002"}, {"IsValidated", false}});

  const ParcelMapIds ids = CollectParcelMapIds(root);

  EXPECT_EQ(ids.used, (std::vector<std::int64_t>{120001, 120003}));
  EXPECT_EQ(ids.other, (std::vector<std::int64_t>{120002}));
  EXPECT_EQ(ids.access, (std::vector<std::int64_t>{130001}));
}

// The largest value and a negative one are kept. One above the largest is dropped and not wrapped
// round, and so are an id with a trailing blank, one with a plus sign, and zero.
TEST(IdentificationLayoutTest, MapIdsTakeTheWholeSigned64BitRangeAndNothingElse) {
  TKXDataClassObject root(MapRootClass());
  // Only the identification is created here, without a Nalez object, so the ids must be collected
  // even when there are no findings to read.
  root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  TKXDataObject& deed = AddLv(*root.GetDataObject("Listy vlastnictvi"), "1", 0);
  for (const char* id : {"9223372036854775807", "-5", "9223372036854775808", "12 ", "+7", "0"})
    Add(deed, "Pozemky", {{"Id", id}, {"IsUsed", true}});
  EXPECT_EQ(CollectParcelMapIds(root).used, (std::vector<std::int64_t>{INT64_MAX, -5}));
}

}  // namespace
