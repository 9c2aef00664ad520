#include "services/banks/Bank.h"
#include "tests/support/ScopedBankRegistry.h"

#include "appraisal/document/methodology/MethodologyGroup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The test program registers the program's banks at its start.

// The building society's code has every group-wide trait of ČSOB's (an unlisted code of the
// group has them alone) and what it lists of its own: the order panel taken away and its XML's.
TEST(ProtocolTraits, TheBuildingSocietyHasItsGroupsTraitsAndItsOwn) {
  const TBankDescription* society = BankOfMethodology(25);
  ASSERT_NE(society, BankOfMethodology(26)) << "the society answers for its own code";
  const auto listsItself = [society](TBankTrait trait) {
    for (const TBankTraitRow& row : society->traits)
      if (row.trait == trait) return true;
    return false;
  };
  int shared = 0;
  for (int value = 0; value <= std::numeric_limits<std::uint8_t>::max(); ++value) {
    const auto trait = TBankTrait(value);
    if (listsItself(trait)) continue;
    EXPECT_EQ(BankHasTrait(trait, 25), BankHasTrait(trait, 26)) << value;
    shared += BankHasTrait(trait, 26);
  }
  EXPECT_GT(shared, 0) << "the group states traits of its own";
  for (const TBankTrait own : {TBankTrait::WithoutOrderPanel, TBankTrait::LoanNumberInXml}) {
    EXPECT_TRUE(BankHasTrait(own, 25)) << int(own);
    EXPECT_FALSE(BankHasTrait(own, 26)) << int(own);
  }
}

// A protocol's rules ask the same traits as the appraisal's (BankTraitsTest reads every row of
// the registry); the reasons for a missing certificate are the group's first bank's, and a group
// of no registered bank has the reader's own list.
TEST(ProtocolTraits, AGroupsReasonsForAMissingCertificateAreItsFirstBanks) {
  int groupsWithReasons = 0;
  for (std::uint32_t group = 0; group <= 7000; ++group) {
    const TBankDescription* first = nullptr;
    for (const TBankDescription* bank : RegisteredBanks())
      if (!first && bank->group == group) first = bank;
    const TBankDescription* bank = BankOfGroup(group);
    ASSERT_EQ(bank, first) << group;
    groupsWithReasons += bank && bank->missingCertificateReasons;
  }
  EXPECT_GT(groupsWithReasons, 0);
  EXPECT_EQ(BankOfGroup(MethodologyGroup(-1)), nullptr);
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
