/*
 * Registers small sets of banks and checks what the registry derives from them: the grouped
 * selection list, the filtered offer, the bank that answers for a code and the traits that follow
 * from it. Each test builds a ScopedBankRegistry first, and the lookups then see the banks it
 * names, in the order given. That order matters: it fixes the order of the rows and decides which
 * bank owns a code listed twice. Rows flattens a list into values that compare against literals.
 */
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologySelItems.h"

#include "core/classes/KXBasic.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kOpen = kSelItemGroupStart;
constexpr std::uint32_t kClose = kSelItemGroupEnd;
constexpr std::uint32_t kEnd = kSelItemEnd;

// The second bank's caption is the first one's text in a buffer of its own: a group is known by
// its caption's text, not by where the text lives.
const char kSharedCaption[] = "Group A";
const char kSharedCaptionCopy[] = "Group A";

// The fields are code, name, group caption and offer name. A2 has no offer name, so it appears in
// the full list but drops out of the offer.
constexpr TBankMethodology kFirstEntries[] = {{11, "A1", kSharedCaption, "A1 offered"}, {12, "A2", kSharedCaption}};
constexpr TBankMethodology kSecondEntries[] = {{21, "B1", kSharedCaptionCopy, "B1 offered"}};
constexpr TBankMethodology kThirdEntries[] = {{31, "C1", nullptr, "C1"}, {32, "C2"}};
// Code 11 is listed here again. Both entries get a row in the list, but a lookup by code 11 finds
// the first bank's A1. D1 has no offer name, so in the offer Group D holds only the second entry.
constexpr TBankMethodology kFourthEntries[] = {{41, "D1", "Group D"}, {11, "A1 again", "Group D", "A1 again"}};

const TBankDescription kFirst{"first", 1, kFirstEntries};
const TBankDescription kSecond{"second", 2, kSecondEntries};
const TBankDescription kThird{"third", 3, kThirdEntries};
const TBankDescription kFourth{"fourth", 4, kFourthEntries};

struct Row {
  std::uint32_t id;
  std::string text;
  bool operator==(const Row&) const = default;
};

// Copies the end row too, so an expected list has to finish with a kEnd row. The array must
// contain that row, as nothing else stops the walk. A null text is compared as an empty one.
std::vector<Row> Rows(const SelItem* items) {
  std::vector<Row> rows;
  for (;; ++items) {
    rows.push_back({items->id, items->text ? items->text : ""});
    EXPECT_EQ(items->alt_text, nullptr);
    EXPECT_EQ(items->image_index, kSelItemNoImage);
    if (items->id == kEnd) return rows;
  }
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.id << " \"" << row.text << "\""; }

const char* OfferName(const TBankMethodology& entry) { return entry.offerName; }

TEST(BankRegistry, TheListGroupsTheEntriesInRegistrationOrder) {
  ScopedBankRegistry banks{&kFirst, &kSecond, &kThird, &kFourth};
  // Neighbouring entries with equal captions share one block even across banks: A1, A2 and B1
  // stand in a single Group A. C1 and C2 have no caption and get no start or end row.
  const std::vector<Row> expected = {
      {kOpen, "Group A"}, {11, "A1"}, {12, "A2"}, {21, "B1"}, {kClose, ""},
      {31, "C1"},         {32, "C2"}, {kOpen, "Group D"},     {41, "D1"}, {11, "A1 again"}, {kClose, ""},
      {kEnd, ""},
  };
  EXPECT_EQ(Rows(MethodologySelItems()), expected);
}

TEST(BankRegistry, TheOfferLeavesOutTheEntriesWithoutAnOfferNameAndKeepsTheBlocksGroups) {
  ScopedBankRegistry banks{&kFirst, &kSecond, &kThird, &kFourth};
  const TBankMethodologyList offer = BuildBankMethodologyList(OfferName);
  const std::vector<Row> expected = {
      {kOpen, "Group A"}, {11, "A1 offered"}, {21, "B1 offered"}, {kClose, ""}, {31, "C1"},
      {kOpen, "Group D"}, {11, "A1 again"},   {kClose, ""},       {kEnd, ""},
  };
  EXPECT_EQ(Rows(offer.rows.data()), expected);
  // A block stands with the bank whose entry opens it: the second group with the fourth bank,
  // although its only offered entry is a code of the first.
  EXPECT_EQ(offer.blockGroups, (std::vector<std::uint32_t>{1, 1, 1, 1, 3, 4, 4, 4}));
}

TEST(BankRegistry, ACodeBelongsToTheFirstBankThatListsItElseToTheBankOfItsGroup) {
  ScopedBankRegistry banks{&kFirst, &kSecond, &kThird, &kFourth};
  struct Case {
    std::uint32_t code;
    const TBankDescription* bank;
  };
  // 19 is unlisted, so 19 / 10 = 1 leads to the first bank, as 33 / 10 = 3 leads to the third. 50
  // gives group 5 and 0 gives group 0, which no bank here has.
  const Case cases[] = {{11, &kFirst}, {41, &kFourth}, {19, &kFirst}, {33, &kThird}, {50, nullptr}, {0, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(BankOfMethodology(c.code), c.bank) << c.code;
  EXPECT_STREQ(FindBankMethodology(11)->name, "A1");
  EXPECT_EQ(FindBankMethodology(19), nullptr);
  EXPECT_EQ(BankOfGroup(2), &kSecond);
  EXPECT_EQ(BankOfGroup(5), nullptr);
}

TEST(BankRegistry, TheListFollowsARegistrationAndIgnoresABankRegisteredTwice) {
  ScopedBankRegistry banks{&kThird};
  // Reading the list before the registrations matters: a copy kept from this read would lack
  // kSecond's rows in the later one.
  EXPECT_EQ(Rows(MethodologySelItems()), (std::vector<Row>{{31, "C1"}, {32, "C2"}, {kEnd, ""}}));
  const std::uint32_t before = BankRegistryGeneration();
  RegisterBank(kThird);
  EXPECT_EQ(BankRegistryGeneration(), before);
  RegisterBank(kSecond);
  EXPECT_EQ(Rows(MethodologySelItems()),
            (std::vector<Row>{{31, "C1"}, {32, "C2"}, {kOpen, "Group A"}, {21, "B1"}, {kClose, ""}, {kEnd, ""}}));
  EXPECT_EQ(RegisteredBanks(), (std::vector<const TBankDescription*>{&kThird, &kSecond}));
}

TEST(BankRegistry, AnEmptyRegistryListsNothing) {
  ScopedBankRegistry banks{};
  EXPECT_EQ(Rows(MethodologySelItems()), (std::vector<Row>{{kEnd, ""}}));
  EXPECT_EQ(BankOfMethodology(11), nullptr);
}

// A row of the group's first bank for all its codes covers the unlisted codes of its group and
// the codes of the group's later banks, which add rows of their own; a row for one code covers
// only that code, and a code belongs to the bank that lists it first, else to the first bank of
// its group.
constexpr TBankMethodology kTraitFirstEntries[] = {{11, "A1"}, {12, "A2"}};
constexpr TBankMethodology kTraitSecondEntries[] = {{15, "B1"}};
constexpr TBankMethodology kTraitThirdEntries[] = {{21, "C1"}, {12, "A2 again"}};
constexpr TBankTraitRow kTraitFirstRows[] = {{TBankTrait::CostEnergyTab}, {TBankTrait::OwnHeatingList, 12}};
// Code 12 belongs to kTraitFirst, which lists it first, so the LandFlatUnits row here gives that
// code nothing.
constexpr TBankTraitRow kTraitThirdRows[] = {{TBankTrait::OwnHeatingList}, {TBankTrait::LandFlatUnits, 12}};
const TBankDescription kTraitFirst{.id = "first", .group = 1, .methodologies = kTraitFirstEntries, .traits = kTraitFirstRows};
constexpr TBankTraitRow kTraitSecondRows[] = {{TBankTrait::RentRoll}};
const TBankDescription kTraitSecond{
    .id = "second", .group = 1, .methodologies = kTraitSecondEntries, .traits = kTraitSecondRows};
const TBankDescription kTraitThird{.id = "third", .group = 2, .methodologies = kTraitThirdEntries, .traits = kTraitThirdRows};

TEST(BankRegistry, TheCodesBankDecidesItsTraits) {
  const ScopedBankRegistry registry{&kTraitFirst, &kTraitSecond, &kTraitThird};
  struct Case {
    std::uint32_t code;
    TBankTrait trait;
    bool has;
  };
  // 15 draws on two banks: RentRoll from its own and CostEnergyTab from the group's first. 111 /
  // 10 = 11 is no registered group, so 111 gets nothing in spite of its leading digits.
  const Case cases[] = {
      {11, TBankTrait::CostEnergyTab, true},   {19, TBankTrait::CostEnergyTab, true},
      {15, TBankTrait::CostEnergyTab, true},   {12, TBankTrait::OwnHeatingList, true},
      {15, TBankTrait::RentRoll, true},        {11, TBankTrait::RentRoll, false},
      {19, TBankTrait::RentRoll, false},       {15, TBankTrait::OwnHeatingList, false},
      {11, TBankTrait::OwnHeatingList, false}, {12, TBankTrait::LandFlatUnits, false},
      {21, TBankTrait::OwnHeatingList, true},  {29, TBankTrait::OwnHeatingList, true},
      {0, TBankTrait::CostEnergyTab, false},   {111, TBankTrait::CostEnergyTab, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BankHasTrait(c.trait, c.code), c.has) << c.code << " " << int(c.trait);

  // A group has just the traits its first bank grants for all codes. OwnHeatingList in group 1 is
  // for code 12 alone, so the group as a whole lacks it.
  EXPECT_TRUE(GroupHasTrait(TBankTrait::CostEnergyTab, 1));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::OwnHeatingList, 1));
  EXPECT_TRUE(GroupHasTrait(TBankTrait::OwnHeatingList, 2));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::LandFlatUnits, 2));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::CostEnergyTab, 0));
  EXPECT_FALSE(GroupHasTrait(TBankTrait::RentRoll, 1)) << "a later bank of the group answers for its own codes only";
}

}  // namespace
