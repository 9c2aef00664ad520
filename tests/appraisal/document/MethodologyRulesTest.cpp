/*
 * Checks which land rules a methodology code leads to and when the land of units is priced. The
 * first tests ask FindMethodologyRules directly and compare its flags as a string. The fixture
 * then builds a small root record with a title page, writes the methodology, property type and
 * kind of parts into it, and asks LandOfUnitsPriced. The data classes must be registered before
 * that root is created.
 */
#include "appraisal/document/methodology/BankSectionRules.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Writes the seven flags in the order listed, so "1111000" differs from "1101000" just in the
// third, unitLandPriced.
std::string Flags(const TBankLandRules& rules) {
  std::string flags;
  for (bool flag : {rules.landComparison, rules.landControl, rules.unitLandPriced, rules.currentLandPrice,
                    rules.markedStructuresOnly, rules.widerParcelSheet, rules.builtUpDiscount})
    flags += flag ? '1' : '0';
  return flags;
}

// The test program registers the program's banks at its start. The bank's rules by one of its
// codes or an unlisted code of its group, else the defaults.
TEST(MethodologyRulesTest, EachMethodologyHasItsBanksLandRules) {
  struct Case {
    std::int16_t code;
    const char* flags;
  };
  // Codes 9 and -5 get the defaults, "1101000". Code 1 gets the same rules as 11, and 999 the same
  // as 9999.
  const Case cases[] = {
      {11, "1101100"},
      {17, "1101100"},
      {31, "1111000"},
      {1021, "1101101"},
      {1001, "1101100"},
      {9999, "1111000"},
      {9001, "1101000"},
      {21, "1101000"},
      {25, "1101000"},
      {1081, "1101000"},
      {9, "1101000"},
      {1, "1101100"},
      {999, "1111000"},
      {-5, "1101000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Flags(*FindMethodologyRules(c.code)), c.flags) << c.code;
}

TEST(MethodologyRulesTest, OnlyTheBanksThatPriceTheLandOfUnitsHaveThatRule) {
  std::string pricing;
  // The expected string follows the order of this list, so moving a code that has the rule changes
  // the result.
  for (std::int16_t code : {11, 21, 25, 31, 41, 42, 51, 61, 71, 81, 1001, 1011, 1021, 1041, 1051, 9001, 9999, 1061,
                            1071, 1081})
    if (FindMethodologyRules(code)->unitLandPriced) pricing += std::to_string(code) + " ";
  EXPECT_EQ(pricing, "31 41 42 9999 ");
}

DataItem landRulesRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass landRulesRoot;

// Creates the title page along with each root, because the paths starting with "Titulni strana."
// need that object to exist.
void CreateLandRulesTitlePage(TKXDataObject* root) {
  root->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
}

class LandOfUnitsPricedTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterAppraisalDataClasses();
    // The set-up runs again when the tests are repeated in one process, and the class must not be
    // declared twice.
    if (TKXDataClass::FindDataClass("DC_LAND_RULES_ROOT")) return;
    landRulesRoot.Declare("DC_LAND_RULES_ROOT", 0, landRulesRootItems, 0, CreateLandRulesTitlePage, nullptr, true);
  }

  // Sets all three fields on each call, so nothing from the case before can influence the answer.
  bool Priced(std::uint32_t methodology, std::uint16_t type, std::uint8_t parts) {
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", type);
    root.SetByte("Titulni strana.Druh casti", parts);
    return LandOfUnitsPriced(root);
  }

  // Constructed anew for each test, after SetUpTestSuite has declared its class.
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
  // Types 83 and 85 count as sets of units, 84 and 21 do not, and parts 0 means undivided. The
  // methodology 0x10003 keeps 3 in its low 16 bits and is priced by the rule alone.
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
TEST_F(LandOfUnitsPricedTest, LeavesTheMethodologysRulesAsTheyAre) {
  // Methodology 2 lacks the rule, so this answer comes from the type and the parts. Storing it in
  // the shared rules would turn the last check below to true.
  EXPECT_TRUE(Priced(2, 83, 1));
  EXPECT_FALSE(FindMethodologyRules(2)->unitLandPriced);
  EXPECT_FALSE(FindMethodologyRules(21)->unitLandPriced);
  EXPECT_FALSE(Priced(2, 21, 0));
}

}  // namespace
