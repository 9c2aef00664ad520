#include "appraisal/sections/cost/CostAssessmentChoices.h"
#include "appraisal/sections/cost/CostAssessmentLayout.h"
#include "appraisal/sections/findings/FindingsChecks.h"
#include "appraisal/sections/findings/FindingsLayout.h"
#include "appraisal/sections/recap/RecapitulationLayout.h"
#include "appraisal/sections/risks/RiskLevelForMetodika.h"
#include "appraisal/sections/title/EnergyCertificateCodes.h"

#include "appraisal/document/methodology/MethodologyGroup.h"
#include "core/text/KXString.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// What the sections do differently for one methodology's appraisals, each answer read through
// the rule that asks the code's bank.
struct SectionBankCase {
  std::uint16_t code;
  bool help;               // the findings', recapitulation's and cost assessment's help icons
  bool decree2024;         // the decree of 2024 and its risk level 4 stand
  bool approximateYear;    // the findings' completion year "(cca)", checked as a plain year
  bool findingsExtras;     // the remaining economic life and the split old access parcels
  bool unitWear;           // an internal appraisal of a unit states its wear
  bool oldCertificates;    // a certificate older than ten years is accepted
  bool bankLand;           // agricultural land is the bank's own land in the recapitulation
  bool simplifiedCosts;    // the cost assessment offers the simplified ways first
  bool detailedCosts;      // the cost assessment's note, large-change panel, and refusal
};

// Every registered bank's code, a code of a group its bank does not list (15), the codes two
// banks share a group with (25) or list twice (42), and codes no bank answers for (91, 1031).
std::vector<SectionBankCase> SectionBankCases() {
  return {
      {11, true, true, true, true, false, false, true, false, true},
      {14, true, true, true, true, false, false, true, false, true},
      {15, true, true, true, true, false, false, true, false, true},
      {21, false, false, false, false, true, false, false, true, false},
      {25, false, false, false, false, true, false, false, true, false},
      {31, false, false, false, false, false, true, false, false, false},
      {41, false, false, false, false, false, false, false, false, false},
      {42, false, false, false, false, false, false, false, false, false},
      {51, false, false, false, false, false, false, false, false, false},
      {61, false, false, false, false, false, false, false, false, false},
      {71, false, false, false, false, false, false, false, false, false},
      {81, false, false, false, false, false, false, false, false, false},
      {1001, false, false, false, false, false, false, false, false, false},
      {1011, false, false, false, false, false, false, false, false, false},
      {1021, false, false, false, false, false, false, false, false, false},
      {1041, false, false, false, false, false, false, false, false, false},
      {1051, false, false, false, false, false, false, false, false, false},
      {1061, false, false, false, false, false, false, false, false, false},
      {1071, false, false, false, false, false, false, false, false, false},
      {1081, false, false, false, false, false, false, false, false, false},
      {9001, false, false, false, false, false, false, false, false, false},
      {9999, false, false, false, false, false, false, false, false, false},
      {91, false, false, false, false, false, false, false, false, false},
      {1031, false, false, false, false, false, false, false, false, false},
  };
}

constexpr std::uint16_t kFamilyHouse = 11;
constexpr std::uint16_t kFlat = 21;
constexpr std::uint16_t kAgriculturalLand = 161;
constexpr std::uint8_t kReconstruction = 3;
constexpr std::uint8_t kNewBuilding = 2;
constexpr std::uint8_t kCompatibleIdentification = 2;

TEST(SectionBankRulesTest, EachMethodologyGetsItsBanksSectionRules) {
  const std::vector<SectionBankCase> cases = SectionBankCases();
  ASSERT_FALSE(cases.empty());
  TKXDateTime today;
  today.EncodeDate(2026, 12, 15);
  const TKXString elevenYearsOld = (today - 4018).DateToString(edfDot);
  for (const SectionBankCase& c : cases) {
    SCOPED_TRACE(c.code);
    const std::uint32_t group = MethodologyGroup(std::int16_t(c.code));

    const TFindingsLayout house = LayOutFindings({.propertyType = kFamilyHouse, .methodologyCode = c.code});
    EXPECT_EQ(house.helpIcons, c.help);
    EXPECT_EQ(house.remainingLife, c.findingsExtras);
    EXPECT_EQ(house.splitOldParcels, c.findingsExtras);
    EXPECT_STREQ(house.completionCaption,
                 c.approximateYear ? "Stavba dokončena v roce (cca):"_cp : "Stavba dokončena v roce:"_cp);
    EXPECT_EQ(LayOutFindings({.propertyType = kFlat, .methodologyCode = c.code, .internal = true}).wear, c.unitWear);
    TKXString message;
    EXPECT_EQ(CheckCompletionYear("cca 1990", group, message), !c.approximateYear);
    EXPECT_EQ(CheckCertificateDate(elevenYearsOld.c_str(), group, today, message), c.oldCertificates);

    EXPECT_EQ(EnergyDecreeForMetodika(4, c.code), c.decree2024 ? 4 : 3);
    EXPECT_EQ(RiskLevelForMetodika(4, std::int16_t(c.code)), c.decree2024 ? 4 : 3);

    TRecapitulationContext recap;
    recap.propertyType = kFamilyHouse;
    recap.methodologyCode = c.code;
    EXPECT_EQ(LayOutRecapitulation(recap).helpIcons, c.help);
    recap.propertyType = kAgriculturalLand;
    EXPECT_EQ(LayOutRecapitulation(recap).agricultural, c.bankLand);

    const CostAssessmentPageSetup setup = CostAssessmentSetup(12, 2001, 1001, kReconstruction, group, true);
    EXPECT_EQ(setup.helpButtons, c.help);
    EXPECT_EQ(setup.largeChangePanel, c.detailedCosts);
    EXPECT_EQ(setup.buildingsPanel, c.detailedCosts);
    EXPECT_EQ(!setup.redNote.empty(), c.detailedCosts);
    EXPECT_EQ(ConstructionTypeChoices(std::uint16_t(group), kNewBuilding).front(), c.simplifiedCosts ? 1 : 0);
    EXPECT_EQ(DefaultConstructionType(std::uint16_t(group), kReconstruction, true), c.simplifiedCosts ? 5 : 4);
    EXPECT_EQ(ConstructionTypeRefusal(1, std::uint16_t(group), kCompatibleIdentification, true).empty(),
              !c.detailedCosts);
  }
}

}  // namespace
