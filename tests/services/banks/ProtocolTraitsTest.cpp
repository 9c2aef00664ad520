#include "services/banks/Bank.h"
#include "tests/support/ScopedBankRegistry.h"

#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/sections/findings/FindingsChoices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The test program registers the program's banks at its start.

// Which methodologies' protocols have each trait today, by code and by group.
struct TraitPin {
  const char* name;
  TBankTrait trait;
  bool (*has)(std::int16_t code, std::uint32_t group);
  // The only group whose rules asked by group find the trait; 0: no rule asks by group.
  std::uint32_t group;
};

constexpr TraitPin kTraitPins[] = {
    {"MortgageBankPanels", TBankTrait::MortgageBankPanels, [](std::int16_t, std::uint32_t g) { return g == 2; }, 0},
    {"WithoutOrderPanel", TBankTrait::WithoutOrderPanel, [](std::int16_t m, std::uint32_t) { return m == 25; }, 0},
    {"OrderIdentifier", TBankTrait::OrderIdentifier, [](std::int16_t m, std::uint32_t) { return m == 21; }, 0},
    {"SecurityForm", TBankTrait::SecurityForm, [](std::int16_t m, std::uint32_t) { return m == 31 || m == 32; }, 0},
    {"CompletionWithoutOtherBuildings", TBankTrait::CompletionWithoutOtherBuildings,
     [](std::int16_t m, std::uint32_t) { return m == 31; }, 0},
    {"FixedPageMargins", TBankTrait::FixedPageMargins, [](std::int16_t m, std::uint32_t) { return m == 31; }, 0},
    {"InternalSupervision", TBankTrait::InternalSupervision, [](std::int16_t, std::uint32_t g) { return g == 4; }, 0},
    {"NotSent", TBankTrait::NotSent, [](std::int16_t, std::uint32_t g) { return g == 8; }, 0},
    {"InsuranceReportPrice", TBankTrait::InsuranceReportPrice, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"NoMonitoringContract", TBankTrait::NoMonitoringContract, [](std::int16_t, std::uint32_t g) { return g == 1; }, 0},
    {"MonitoringReportType", TBankTrait::MonitoringReportType, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"EnergyCertificatePanel", TBankTrait::EnergyCertificatePanel, [](std::int16_t, std::uint32_t g) { return g == 1; },
     1},
    {"EnergyDataFromMainMethod", TBankTrait::EnergyDataFromMainMethod,
     [](std::int16_t, std::uint32_t g) { return g == 1; }, 0},
    {"NoSourcePower", TBankTrait::NoSourcePower, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
    {"NoHousingSourcePower", TBankTrait::NoHousingSourcePower, [](std::int16_t, std::uint32_t g) { return g == 105; },
     105},
    {"ChangesWithoutReason", TBankTrait::ChangesWithoutReason, [](std::int16_t, std::uint32_t g) { return g == 3; }, 3},
    {"AgriculturalLandForm", TBankTrait::AgriculturalLandForm, [](std::int16_t, std::uint32_t g) { return g == 1; }, 1},
};

// Every code a protocol's methodology can hold, the unlisted and negative ones too.
TEST(ProtocolTraits, EachTraitHoldsForTheMethodologiesThatHaveItToday) {
  for (const TraitPin& pin : kTraitPins) {
    SCOPED_TRACE(pin.name);
    for (std::int32_t code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max();
         ++code) {
      const auto methodology = std::int16_t(code);
      ASSERT_EQ(BankHasTrait(pin.trait, methodology), pin.has(methodology, MethodologyGroup(methodology))) << code;
    }
  }
}

TEST(ProtocolTraits, RulesAskingByGroupFindTheTraitInTheirGroupOnly) {
  for (const TraitPin& pin : kTraitPins) {
    if (pin.group == 0) continue;
    SCOPED_TRACE(pin.name);
    for (std::uint32_t group = 0; group <= 7000; ++group)
      ASSERT_EQ(GroupHasTrait(pin.trait, group), group == pin.group) << group;
    EXPECT_FALSE(GroupHasTrait(pin.trait, MethodologyGroup(-1)));
  }
}

// The building society's code has every group-wide trait of ČSOB's (an unlisted code of the
// group has them alone) and takes away only the order panel.
TEST(ProtocolTraits, TheBuildingSocietyHasItsGroupsTraitsButTheOrderPanel) {
  ASSERT_NE(BankOfMethodology(25), BankOfMethodology(26)) << "the society answers for its own code";
  int shared = 0;
  for (int value = 0; value <= std::numeric_limits<std::uint8_t>::max(); ++value) {
    const auto trait = TBankTrait(value);
    if (trait == TBankTrait::WithoutOrderPanel) continue;
    EXPECT_EQ(BankHasTrait(trait, 25), BankHasTrait(trait, 26)) << value;
    shared += BankHasTrait(trait, 26);
  }
  EXPECT_GT(shared, 0) << "the group states traits of its own";
  EXPECT_TRUE(BankHasTrait(TBankTrait::WithoutOrderPanel, 25));
  EXPECT_FALSE(BankHasTrait(TBankTrait::WithoutOrderPanel, 26));
}

TEST(ProtocolTraits, TwoGroupsGiveTheirOwnReasonsForAMissingCertificate) {
  for (std::uint32_t group = 0; group <= 7000; ++group) {
    const TBankDescription* bank = BankOfGroup(group);
    const SelItem* reasons = bank ? bank->missingCertificateReasons : nullptr;
    const SelItem* expected = group == 1     ? Group1MissingCertificateItems
                              : group == 102 ? Group102MissingCertificateItems
                                             : nullptr;
    ASSERT_EQ(reasons, expected) << group;
  }
}

TEST(ProtocolTraits, ANewAppraisalStartsAtTheFirstMethodologyOfTheHsGroup) { EXPECT_EQ(StartingMethodology(), 11); }

// A small registry where the lookup's rules tell: a row for all the bank's codes covers the
// unlisted codes of its group and the codes of the group's later banks, a row for one code only
// that code, and a code belongs to the bank that lists it first, else to the first bank of its group.
constexpr TBankMethodology kFirstEntries[] = {{11, "A1"}, {12, "A2"}};
constexpr TBankMethodology kSecondEntries[] = {{15, "B1"}};
constexpr TBankMethodology kThirdEntries[] = {{21, "C1"}, {12, "A2 again"}};
constexpr TBankTraitRow kFirstTraits[] = {{TBankTrait::NotSent}, {TBankTrait::SecurityForm, 12}};
constexpr TBankTraitRow kThirdTraits[] = {{TBankTrait::SecurityForm}, {TBankTrait::FixedPageMargins, 12}};
const TBank kFirst{.description = {.id = "first", .group = 1, .methodologies = kFirstEntries, .traits = kFirstTraits}};
const TBank kSecond{.description = {"second", 1, kSecondEntries}, .startingMethodology = 15};
const TBank kThird{.description = {.id = "third", .group = 2, .methodologies = kThirdEntries, .traits = kThirdTraits},
                   .startingMethodology = 21};

TEST(ProtocolTraits, TheMethodologysBankDecidesItsTraits) {
  const ScopedBankRegistry registry{&kFirst.description, &kSecond.description, &kThird.description};
  struct Case {
    std::int16_t methodology;
    TBankTrait trait;
    bool has;
  };
  const Case cases[] = {
      {11, TBankTrait::NotSent, true},        {19, TBankTrait::NotSent, true},
      {15, TBankTrait::NotSent, true},         {12, TBankTrait::SecurityForm, true},
      {11, TBankTrait::SecurityForm, false},  {12, TBankTrait::FixedPageMargins, false},
      {21, TBankTrait::SecurityForm, true},   {29, TBankTrait::SecurityForm, true},
      {0, TBankTrait::NotSent, false},        {-11, TBankTrait::NotSent, false},
      {111, TBankTrait::NotSent, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BankHasTrait(c.trait, c.methodology), c.has) << c.methodology << " " << int(c.trait);

  EXPECT_TRUE(GroupHasTrait(TBankTrait::NotSent, 1));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::SecurityForm, 1));
  EXPECT_TRUE(GroupHasTrait(TBankTrait::SecurityForm, 2));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::NotSent, 0));
  EXPECT_EQ(BankOfMethodology(12), &kFirst.description);
  EXPECT_EQ(BankOfMethodology(15), &kSecond.description);
  EXPECT_EQ(BankOfMethodology(17), &kFirst.description);
  EXPECT_EQ(BankOfMethodology(31), nullptr);
}

TEST(ProtocolTraits, TheFirstBankNamingAStartingMethodologyGivesIt) {
  EXPECT_EQ(StartingMethodology({&kFirst, &kSecond, &kThird}), 15);
  EXPECT_EQ(StartingMethodology({&kThird, &kSecond}), 21);
  EXPECT_EQ(StartingMethodology({&kFirst}), 0);
}

}  // namespace
