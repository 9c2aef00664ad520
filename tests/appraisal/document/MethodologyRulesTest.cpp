#include "appraisal/document/methodology/MethodologyRules.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Flags(const MethodologyRulesRow& row) {
  std::string flags;
  for (std::uint8_t flag : {row.landComparison, row.landControl, row.unused, row.unitLandPriced, row.currentLandPrice,
                            row.markedStructuresOnly, row.widerParcelSheet, row.builtUpDiscount})
    flags += std::to_string(flag);
  return flags;
}

TEST(MethodologyRulesTest, FindsTheCodeThenItsGroupThenTheDefaultRow) {
  struct Case {
    std::int16_t code;
    std::int16_t row;
    const char* flags;
  };
  const Case cases[] = {
      {1, 1, "11101100"},      {11, 1, "11101100"},    {31, 3, "11011000"},  {3, 3, "11011000"},
      {1021, 102, "11101101"}, {1000, 100, "11101100"}, {9991, 999, "11111000"}, {108, 108, "11001000"},
      {9, 108, "11001000"},    {1081, 108, "11001000"}, {-5, 108, "11001000"},  {900, 900, "11001000"},
  };
  for (const Case& c : cases) {
    const MethodologyRulesRow* row = FindMethodologyRules(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(row->code, c.row) << c.code;
    EXPECT_EQ(Flags(*row), c.flags) << c.code;
  }
}

TEST(MethodologyRulesTest, OnlyTheBanksThatPriceTheLandOfUnitsHaveThatRule) {
  std::string pricing;
  for (std::int16_t code : {1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 104, 105, 900, 999, 106, 107, 108})
    if (FindMethodologyRules(code)->unitLandPriced) pricing += std::to_string(code) + " ";
  EXPECT_EQ(pricing, "3 4 999 ");
}

TEST(MethodologyRulesTest, ACodeOfAGroupFindsTheGroupsRow) { EXPECT_EQ(FindMethodologyRules(21)->code, 2); }

DataItem landRulesRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass landRulesRoot;

void CreateLandRulesTitlePage(TKXDataObject* root) {
  root->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
}

class LandOfUnitsPricedTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterAppraisalDataClasses();
    if (TKXDataClass::FindDataClass("DC_LAND_RULES_ROOT")) return;
    landRulesRoot.Declare("DC_LAND_RULES_ROOT", 0, landRulesRootItems, 0, CreateLandRulesTitlePage, nullptr, true);
  }

  bool Priced(std::uint32_t methodology, std::uint16_t type, std::uint8_t parts) {
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", type);
    root.SetByte("Titulni strana.Druh casti", parts);
    return LandOfUnitsPriced(root);
  }

  TKXDataClassObject root{&landRulesRoot};
};

// The methodology's rule, or a set of units divided into parts; only the low 16 bits of the
// methodology count.
TEST_F(LandOfUnitsPricedTest, TheRuleOrASetOfUnitsDividedIntoParts) {
  struct Case {
    std::uint32_t methodology;
    std::uint16_t type;
    std::uint8_t parts;
    bool priced;
  };
  const Case cases[] = {
      {2, 83, 1, true},  {2, 85, 2, true},   {2, 83, 0, false},        {2, 84, 1, false},
      {2, 21, 1, false}, {31, 21, 0, true},  {0x10003, 21, 0, true},   {999, 71, 0, true},
      {21, 83, 1, true}, {1021, 85, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Priced(c.methodology, c.type, c.parts), c.priced)
        << c.methodology << " " << c.type << " " << int(c.parts);
}

// One appraisal's answer never changes the rules that the next one reads.
TEST_F(LandOfUnitsPricedTest, LeavesTheMethodologysRowAsItIs) {
  EXPECT_TRUE(Priced(2, 83, 1));
  EXPECT_EQ(FindMethodologyRules(2)->unitLandPriced, 0);
  EXPECT_EQ(FindMethodologyRules(21)->unitLandPriced, 0);
  EXPECT_FALSE(Priced(2, 21, 0));
}

}  // namespace
