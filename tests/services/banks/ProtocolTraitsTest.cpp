#include "services/banks/Bank.h"

#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/methodology/MethodologyTables.h"
#include "appraisal/sections/findings/FindingsChoices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The test program registers the program's banks at its start.

// Which methodologies' protocols have each trait today, by code and by group.
struct TraitPin {
  const char* name;
  TProtocolTrait trait;
  bool (*has)(std::int16_t code, std::uint32_t group);
  // The only group whose rules asked by group find the trait; 0: no rule asks by group.
  std::uint32_t group;
};

constexpr TraitPin kTraitPins[] = {
    {"MortgageBankPanels", TProtocolTrait::MortgageBankPanels, [](std::int16_t, std::uint32_t g) { return g == 2; }, 0},
    {"OrderPanel", TProtocolTrait::OrderPanel, [](std::int16_t m, std::uint32_t g) { return g == 2 && m != 25; }, 0},
    {"OrderIdentifier", TProtocolTrait::OrderIdentifier, [](std::int16_t m, std::uint32_t) { return m == 21; }, 0},
    {"SecurityForm", TProtocolTrait::SecurityForm, [](std::int16_t m, std::uint32_t) { return m == 31 || m == 32; }, 0},
    {"CompletionWithoutOtherBuildings", TProtocolTrait::CompletionWithoutOtherBuildings,
     [](std::int16_t m, std::uint32_t) { return m == 31; }, 0},
    {"FixedPageMargins", TProtocolTrait::FixedPageMargins, [](std::int16_t m, std::uint32_t) { return m == 31; }, 0},
    {"InternalSupervision", TProtocolTrait::InternalSupervision, [](std::int16_t, std::uint32_t g) { return g == 4; }, 0},
    {"NotSent", TProtocolTrait::NotSent, [](std::int16_t, std::uint32_t g) { return g == 8; }, 0},
    {"InsuranceReportPrice", TProtocolTrait::InsuranceReportPrice, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"NoMonitoringContract", TProtocolTrait::NoMonitoringContract, [](std::int16_t, std::uint32_t g) { return g == 1; }, 0},
    {"MonitoringReportType", TProtocolTrait::MonitoringReportType, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"EnergyCertificatePanel", TProtocolTrait::EnergyCertificatePanel, [](std::int16_t, std::uint32_t g) { return g == 1; },
     1},
    {"EnergyDataFromMainMethod", TProtocolTrait::EnergyDataFromMainMethod,
     [](std::int16_t, std::uint32_t g) { return g == 1; }, 0},
    {"NoSourcePower", TProtocolTrait::NoSourcePower, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"NoHousingSourcePower", TProtocolTrait::NoHousingSourcePower, [](std::int16_t, std::uint32_t g) { return g == 105; },
     105},
    {"ChangesWithoutReason", TProtocolTrait::ChangesWithoutReason, [](std::int16_t, std::uint32_t g) { return g == 3; }, 3},
    {"AgriculturalLandForm", TProtocolTrait::AgriculturalLandForm, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
};

// Every code a protocol's methodology can hold, the unlisted and negative ones too.
TEST(ProtocolTraits, EachTraitHoldsForTheMethodologiesThatHaveItToday) {
  for (const TraitPin& pin : kTraitPins) {
    SCOPED_TRACE(pin.name);
    for (std::int32_t code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max();
         ++code) {
      const auto methodology = std::int16_t(code);
      ASSERT_EQ(HasProtocolTrait(pin.trait, methodology), pin.has(methodology, MethodologyGroup(methodology))) << code;
    }
  }
}

TEST(ProtocolTraits, RulesAskingByGroupFindTheTraitInTheirGroupOnly) {
  for (const TraitPin& pin : kTraitPins) {
    if (pin.group == 0) continue;
    SCOPED_TRACE(pin.name);
    for (std::uint32_t group = 0; group <= 7000; ++group)
      ASSERT_EQ(GroupHasProtocolTrait(pin.trait, group), group == pin.group) << group;
    EXPECT_FALSE(GroupHasProtocolTrait(pin.trait, MethodologyGroup(-1)));
  }
}

TEST(ProtocolTraits, TwoGroupsGiveTheirOwnReasonsForAMissingCertificate) {
  for (std::uint32_t group = 0; group <= 7000; ++group) {
    const TBank* bank = ServiceBankOfGroup(group);
    const SelItem* reasons = bank ? bank->description.missingCertificateReasons : nullptr;
    const SelItem* expected = group == 1     ? Group1MissingCertificateItems
                              : group == 102 ? Group102MissingCertificateItems
                                             : nullptr;
    ASSERT_EQ(reasons, expected) << group;
  }
}

TEST(ProtocolTraits, ANewAppraisalStartsAtTheFirstMethodologyOfTheHsGroup) { EXPECT_EQ(StartingMethodology(), 11); }

// A small registry where the lookup's rules tell: a row for all the bank's codes covers the
// unlisted codes of its group, a row for one code only that code, and a code belongs to the bank
// that lists it first, else to the first bank of its group.
constexpr TBankMethodology kFirstEntries[] = {{11, "A1"}, {12, "A2"}};
constexpr TBankMethodology kSecondEntries[] = {{15, "B1"}};
constexpr TBankMethodology kThirdEntries[] = {{21, "C1"}, {12, "A2 again"}};
constexpr TProtocolTraitRow kFirstTraits[] = {{TProtocolTrait::NotSent}, {TProtocolTrait::SecurityForm, 12}};
constexpr TProtocolTraitRow kThirdTraits[] = {{TProtocolTrait::SecurityForm}, {TProtocolTrait::OrderPanel, 12}};
const TBank kFirst{.description = {"first", 1, kFirstEntries}, .protocolTraits = kFirstTraits};
const TBank kSecond{.description = {"second", 1, kSecondEntries}, .startingMethodology = 15};
const TBank kThird{.description = {"third", 2, kThirdEntries}, .protocolTraits = kThirdTraits, .startingMethodology = 21};

TEST(ProtocolTraits, TheMethodologysBankDecidesItsTraits) {
  const std::vector<const TBank*> banks = {&kFirst, &kSecond, &kThird};
  struct Case {
    std::int16_t methodology;
    TProtocolTrait trait;
    bool has;
  };
  const Case cases[] = {
      {11, TProtocolTrait::NotSent, true},        {19, TProtocolTrait::NotSent, true},
      {15, TProtocolTrait::NotSent, false},       {12, TProtocolTrait::SecurityForm, true},
      {11, TProtocolTrait::SecurityForm, false},  {12, TProtocolTrait::OrderPanel, false},
      {21, TProtocolTrait::SecurityForm, true},   {29, TProtocolTrait::SecurityForm, true},
      {0, TProtocolTrait::NotSent, false},        {-11, TProtocolTrait::NotSent, false},
      {111, TProtocolTrait::NotSent, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HasProtocolTrait(c.trait, c.methodology, banks), c.has) << c.methodology << " " << int(c.trait);

  EXPECT_TRUE(GroupHasProtocolTrait(TProtocolTrait::NotSent, 1, banks));
  EXPECT_FALSE(GroupHasProtocolTrait(TProtocolTrait::SecurityForm, 1, banks));
  EXPECT_TRUE(GroupHasProtocolTrait(TProtocolTrait::SecurityForm, 2, banks));
  EXPECT_FALSE(GroupHasProtocolTrait(TProtocolTrait::NotSent, 0, banks));
  EXPECT_EQ(ServiceBankOfMethodology(12, banks), &kFirst);
  EXPECT_EQ(ServiceBankOfMethodology(15, banks), &kSecond);
  EXPECT_EQ(ServiceBankOfMethodology(17, banks), &kFirst);
  EXPECT_EQ(ServiceBankOfMethodology(31, banks), nullptr);
}

TEST(ProtocolTraits, TheFirstBankNamingAStartingMethodologyGivesIt) {
  EXPECT_EQ(StartingMethodology({&kFirst, &kSecond, &kThird}), 15);
  EXPECT_EQ(StartingMethodology({&kThird, &kSecond}), 21);
  EXPECT_EQ(StartingMethodology({&kFirst}), 0);
}

}  // namespace
