/*
 * Checks the rules that derive kinds, captions, rights and the use of whole sections from the
 * property type and a few items of an appraisal. The first tests call functions that need just a
 * number, driven by tables. The tests on the fixture build a small root record, set methodology,
 * type and division on its title page through Appraisal, and ask the rules about that record. The
 * group, which is the code divided by ten, runs through many of the rules, with single types as
 * exceptions.
 */
#include "appraisal/document/methodology/PropertyTypeRules.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(PropertyTypeRulesTest, GroupIsTheTypeDividedByTen) {
  EXPECT_EQ(PropertyTypeGroup(11), 1u);
  EXPECT_EQ(PropertyTypeGroup(84), 8u);
  EXPECT_EQ(PropertyTypeGroup(172), 17u);
  EXPECT_EQ(PropertyTypeGroup(9), 0u);
  // The empty Word: no group that any rule lists.
  EXPECT_EQ(PropertyTypeGroup(std::int16_t(0xFFFF)), 429496729u);
}

TEST(PropertyTypeRulesTest, BuildingStateClassTakesTheLowByte) {
  struct Case {
    std::uint32_t state;
    std::uint8_t stateClass;
  };
  // Low byte 2 gives class 2, 4 and 5 give class 3, and the others tried give class 1. The higher
  // bytes are ignored: 0x102 counts as 2, 0x205 as 5, and 0xFFFFFFFF as 255.
  const Case cases[] = {{0, 1},     {1, 1},     {2, 2},     {3, 1},         {4, 3},         {5, 3},
                        {6, 1},     {255, 1},   {0x102, 2}, {0xFFFFFF04, 3}, {0xFFFFFFFF, 1}, {0x205, 3}};
  for (const Case& c : cases) EXPECT_EQ(BuildingStateClass(c.state), c.stateClass) << c.state;
}

// Everything the property type alone decides.
struct TypeCase {
  std::int16_t type;
  std::uint16_t kind;
  std::uint16_t subject;
  const char* caption;
  bool commercial;
  bool buildingRight;
};

// Shows where a single type departs from its group. In group 8 the types 83 and 85 are units and
// 84 is land, while the others are building complexes; 172 is the one type of group 17 without a
// building right. The commercial flag does not follow the kind: 151 is land yet commercial, and
// 181 has the commercial kind but not the flag. Type 2580 has group 258, whose low byte is 2, so a
// group cut to one byte would wrongly make it a unit.
const TypeCase kTypes[] = {
    {0, pkBuilding, psBuilding, "", false, false},
    {9, pkBuilding, psBuilding, "", false, false},
    {11, pkBuilding, psBuilding, "Rodinný dům"_cp, false, true},
    {19, pkBuilding, psBuilding, "Rodinný dům"_cp, false, true},
    {21, pkUnit, psUnit, "Bytová jednotka"_cp, false, true},
    {31, pkUnit, psUnit, "Nebytová jednotka"_cp, false, true},
    {41, pkBuilding, psBuilding, "Rekreační chata"_cp, false, true},
    {42, pkBuilding, psBuilding, "Rekreační chalupa"_cp, false, true},
    {43, pkBuilding, psBuilding, "Rekreační domek"_cp, false, true},
    {44, pkBuilding, psBuilding, "Pozemky", false, true},
    {40, pkBuilding, psBuilding, "Pozemky", false, true},
    {51, pkBuilding, psBuilding, "Garáž"_cp, false, true},
    {52, pkBuilding, psBuilding, "Zahradní chata"_cp, false, true},
    {53, pkBuilding, psBuilding, "Jednoduchá stavba"_cp, false, true},
    {59, pkBuilding, psBuilding, "Pozemky", false, true},
    {61, pkLand, psLand, "Pozemky", false, false},
    {69, pkLand, psLand, "Pozemky", false, false},
    {71, pkBuilding, psBuilding, "Bytový dům"_cp, false, true},
    {80, pkBuilding, psComplex, "Bytový dům"_cp, false, true},
    {81, pkBuilding, psComplex, "Soubor RD", false, true},
    {82, pkBuilding, psComplex, "Soubor staveb", false, true},
    {83, pkUnit, psUnit, "Soubor jednotek", false, true},
    {84, pkLand, psLand, "Pozemky", false, false},
    {85, pkUnit, psUnit, "Soubor jednotek", false, true},
    {86, pkBuilding, psComplex, "Bytový dům"_cp, false, true},
    {91, pkBuilding, psBuilding, "Polyfunkční objekt"_cp, false, true},
    {101, pkBuilding, psBuilding, "", false, false},
    {111, pkCommercial, psBuilding, "Hala", true, true},
    {121, pkCommercial, psComplex, "Areál"_cp, true, true},
    {130, pkCommercial, psBuilding, "Pozemky", true, true},
    {131, pkCommercial, psBuilding, "Restaurace", true, true},
    {132, pkCommercial, psBuilding, "Prodejna", true, true},
    {133, pkCommercial, psBuilding, "Supermarket", true, true},
    {134, pkCommercial, psBuilding, "Hypermarket", true, true},
    {135, pkCommercial, psBuilding, "Škola"_cp, true, true},
    {136, pkCommercial, psBuilding, "Objekt obč. vyb."_cp, true, true},
    {139, pkCommercial, psBuilding, "Objekt obč. vyb."_cp, true, true},
    {141, pkCommercial, psBuilding, "Hotel", true, true},
    {142, pkCommercial, psBuilding, "Penzion", true, true},
    {143, pkCommercial, psBuilding, "Horska chata", true, true},
    {144, pkCommercial, psBuilding, "Ubytovna", true, true},
    {145, pkCommercial, psBuilding, "Pozemky", true, true},
    {151, pkLand, psLand, "Pozemky", true, false},
    {161, pkLand, psLand, "Pozemky", false, false},
    {165, pkLand, psLand, "Pozemky", false, false},
    {171, pkCommercial, psComplex, "Developerský projekt"_cp, true, true},
    {172, pkCommercial, psComplex, "Developerský projekt"_cp, true, false},
    {173, pkCommercial, psComplex, "Developerský projekt"_cp, true, true},
    {181, pkCommercial, psBuilding, "Právo stavby"_cp, false, false},
    {191, pkCommercial, psBuilding, "Ostatní"_cp, false, true},
    {201, pkBuilding, psBuilding, "", false, false},
    // Types far out of range are not folded back onto a listed group.
    {1280, pkBuilding, psBuilding, "", false, false},
    {2580, pkBuilding, psBuilding, "", false, false},
    {std::int16_t(0xFFFF), pkBuilding, psBuilding, "", false, false},
};

TEST(PropertyTypeRulesTest, TypeDecidesKindSubjectCaptionAndBuildingRight) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(PropertyKindCode(c.type), c.kind);
    EXPECT_EQ(PropertySubjectCode(c.type), c.subject);
    EXPECT_EQ(std::string(PropertyTypeCaption(c.type)), c.caption);
    EXPECT_EQ(IsCommercialPropertyType(c.type), c.commercial);
    EXPECT_EQ(TypeAllowsBuildingRight(c.type), c.buildingRight);
  }
}

// A root record with the items that the rules read: the real title page, and small records in
// place of the unit overview and the identification, which are declared elsewhere.
DataItem overviewItems[] = {
    {"Ve vice objektech", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
DataItem rulesIdentificationItems[] = {
    {"Identifikace mode", dtByte, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// These classes come before the item table because the table takes their addresses. They are still
// undeclared at that point and are declared in SetUpTestSuite.
TKXDataClass standInOverview;
TKXDataClass standInRulesIdentification;
TKXDataClass standInRulesRoot;
DataItem rulesRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Prehled jednotek", dtDataObject, &standInOverview, 0, 0, 1, nullptr},
    {"Listy vlastnictvi", dtDataObject, &standInRulesIdentification, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

// Given to the root class as its init function, so a new root already has its three sub-records
// and the tests can write through paths into them at once.
void CreateSubRecords(TKXDataObject* root) {
  for (const char* item : {"Titulni strana", "Prehled jednotek", "Listy vlastnictvi"}) {
    root->CreateDataObject(item, TKXDataObject::kNoIndex);
  }
}

// Supplies a fresh root record to each test. The classes behind it are global and stay declared
// for the whole run.
class PropertyTypeRulesRootTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterAppraisalDataClasses();
    // The suite set-up runs again when the tests are repeated in one process, and the classes must
    // not be declared a second time.
    if (TKXDataClass::FindDataClass("DC_RULES_ROOT")) return;
    standInOverview.Declare("DC_RULES_PREHLED", 0, overviewItems, 0, nullptr, nullptr, true);
    standInRulesIdentification.Declare("DC_RULES_LV", 0, rulesIdentificationItems, 0, nullptr, nullptr, true);
    standInRulesRoot.Declare("DC_RULES_ROOT", 0, rulesRootItems, 0, CreateSubRecords, nullptr, true);
  }

  // The root of an appraisal of that methodology and property type, divided into parts or not.
  TKXDataClassObject& Appraisal(std::uint32_t methodology, std::uint16_t type, std::uint8_t parts = 0) {
    // Every call writes to the same root_ and returns it, so the cases of a loop overwrite one
    // another. Items not set here, such as the overview's switch, keep their last value.
    root_.SetDword("Titulni strana.Metodika", methodology);
    root_.SetWord("Titulni strana.Typ nemovitosti", type);
    root_.SetByte("Titulni strana.Druh casti", parts);
    return root_;
  }

  TKXDataObject& TitlePage() { return *root_.GetDataObject("Titulni strana"); }

  TKXDataClassObject root_{&standInRulesRoot};
};

// The switch alone is not enough: 172, 84 and 61 have it on and still get no right, because their
// type does not allow it.
TEST_F(PropertyTypeRulesRootTest, BuildingRightNeedsTheTypeAndTheSwitch) {
  struct Case {
    std::uint16_t type;
    bool switched;
    bool result;
  };
  const Case cases[] = {{11, true, true},   {11, false, false}, {171, true, true},
                        {172, true, false}, {84, true, false},  {61, true, false}};
  for (const Case& c : cases) {
    TitlePage().SetWord("Typ nemovitosti", c.type);
    TitlePage().SetBool("Is pravo stavby", c.switched);
    EXPECT_EQ(HasBuildingRight(TitlePage()), c.result) << c.type << " " << c.switched;
  }
}

// The same rule is asked twice, once with the title page and once with the root, and both answers
// must agree. Other nonzero values, such as 2, are not separate parts.
TEST_F(PropertyTypeRulesRootTest, SeparatePartsAreDivisionKindOneOnly) {
  struct Case {
    std::uint8_t parts;
    bool separate;
  };
  const Case cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
  for (const Case& c : cases) {
    Appraisal(11, 11, c.parts);
    EXPECT_EQ(IsSeparatePartsPage(TitlePage()), c.separate) << int(c.parts);
    EXPECT_EQ(HasSeparateParts(root_), c.separate) << int(c.parts);
  }
}

// The types 81, 84, 121, 171 and 172 have the overview without regard to the switch. For 173 and
// 174 the switch decides, and for the remaining types it has no effect, as 11 with the switch on
// shows.
TEST_F(PropertyTypeRulesRootTest, UnitOverviewByTypeAndForDevelopmentsByTheOverview) {
  struct Case {
    std::uint16_t type;
    bool severalBuildings;
    bool result;
  };
  const Case cases[] = {
      {81, false, true},   {84, false, true},   {121, false, true},  {171, false, true},
      {172, false, true},  {173, false, false}, {174, true, true},   {11, true, false},
      {21, false, false},  {131, true, false},  {0xFFFF, true, false},
  };
  for (const Case& c : cases) {
    Appraisal(11, c.type);
    root_.SetBool("Prehled jednotek.Ve vice objektech", c.severalBuildings);
    EXPECT_EQ(HasUnitOverview(root_), c.result) << c.type << " " << c.severalBuildings;
  }
}

// Sets and complexes go part by part as soon as "Druh casti" is nonzero, so 84 with 2 counts here
// although 2 does not mean separate parts above. The types 171 and 172 do so for comparison and
// yield even undivided, but not for land. Type 165 is the reverse: land alone, and without any
// division.
TEST_F(PropertyTypeRulesRootTest, PartwiseValuationForDividedSetsAndSomeTypes) {
  struct Case {
    std::uint16_t type;
    std::uint8_t parts;
    bool comparisonAndYield;
    bool land;
  };
  const Case cases[] = {
      {81, 0, false, false},  {81, 1, true, true},    {84, 2, true, true},   {121, 1, true, true},
      {121, 0, false, false}, {91, 1, false, false},  {11, 1, false, false}, {171, 0, true, false},
      {172, 0, true, false},  {173, 1, false, false}, {165, 0, false, true}, {161, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.parts));
    Appraisal(11, c.type, c.parts);
    EXPECT_EQ(IsPartwiseComparison(root_), c.comparisonAndYield);
    EXPECT_EQ(IsPartwiseYield(root_), c.comparisonAndYield);
    EXPECT_EQ(IsPartwiseLand(root_), c.land);
  }
}

TEST_F(PropertyTypeRulesRootTest, RentRollForGroupsOneAndHundredSixAndLargerProperties) {
  struct Case {
    std::uint32_t methodology;
    std::uint16_t type;
    bool result;
  };
  // Both codes must fit. Methodology 1061 lies in group 106 and counts, while 1071 and 1081 lie in
  // 107 and 108 and do not. Among the types, 81 and 85 count but 83 and 84 do not, so group 8
  // cannot be decided as a whole. 0x1000B is cut to 0x000B, which is 11 and lies in group 1.
  const Case cases[] = {
      {11, 81, true},    {13, 91, true},    {1061, 111, true}, {11, 121, true}, {11, 131, true},
      {11, 141, true},   {11, 85, true},    {11, 83, false},   {11, 84, false}, {11, 11, false},
      {11, 21, false},   {11, 151, false},  {11, 171, false},  {21, 81, false}, {1071, 91, false},
      {10, 91, true},    {1081, 91, false},
      // The group is the code divided by 10: code 1 lies in group 0.
      {1, 91, false},
      // Only the low 16 bits of "Metodika" make the code.
      {0x1000B, 91, true}, {0xFFFFFFFF, 91, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsesRentRoll(Appraisal(c.methodology, c.type)), c.result) << c.methodology << " " << c.type;
  }
}

// Mode 2 is necessary but not sufficient: methodology 13 has it and still gets false, because the
// answer also depends on the methodology's own row.
TEST_F(PropertyTypeRulesRootTest, LvIdentificationModeNeedsTheRowFlagAndModeTwo) {
  struct Case {
    std::int16_t methodology;
    std::uint8_t mode;
    bool result;
  };
  const Case cases[] = {{11, 2, true}, {11, 3, false}, {11, 0, false}, {13, 2, false}, {21, 2, false}};
  for (const Case& c : cases) {
    root_.SetByte("Listy vlastnictvi.Identifikace mode", c.mode);
    EXPECT_EQ(UsesLvIdentificationMode(MethodologySendInfo(c.methodology), root_), c.result)
        << c.methodology << " " << int(c.mode);
  }
  // Mode 2 is set again because the loop may leave another value; the null row is then the sole
  // reason for the false.
  root_.SetByte("Listy vlastnictvi.Identifikace mode", 2);
  EXPECT_FALSE(UsesLvIdentificationMode(nullptr, root_));
}

}  // namespace
