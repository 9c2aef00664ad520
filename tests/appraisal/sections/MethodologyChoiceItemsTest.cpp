/*
 * Checks the choice list of methodologies built from the registered banks, and the texts and
 * decree codes of energy certificates. Small made-up banks are registered for the length of a
 * test, and both the full and the filtered list are compared with one table of expected entries.
 * The filtered list has the same entries in the same order and differs only in the image index,
 * which marks a disabled entry. The lists follow the registry, so they have to be fetched again
 * after a bank is added.
 */
#include "appraisal/sections/title/EnergyCertificateCodes.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kOpen = kSelItemGroupStart;
constexpr std::uint32_t kClose = kSelItemGroupEnd;
constexpr std::uint16_t kDisabled = 0xFFFE;

// Group 1 takes inspection protocols, group 8 (the chamber of appraisers) says it does not, for
// whichever codes its banks' blocks hold.
constexpr TBankMethodology kGroupEntries[] = {
    {11, "K1", "Group K", "K1 offered"}, {12, "K2", "Group K"}, {13, "K3", "Group K", "Renamed 13"}};
// Without a group label the entry stands alone, with no opening and closing items around it.
constexpr TBankMethodology kChamberEntries[] = {{81, "Chamber", nullptr, "Chamber"}};
// Code 11 occurs a second time on purpose: it stays enabled under Group K and is disabled under
// Group J, so the bank's group decides and not the code.
constexpr TBankMethodology kJoinedEntries[] = {{82, "J1", "Group J", "J1"}, {11, "K1 again", "Group J", "K1 again"}};
constexpr TBankMethodology kHiddenEntries[] = {{9999, "Test mode"}};

const TBankDescription kGroup{"group", 1, kGroupEntries};
const TBankDescription kChamber{
    .id = "chamber", .group = 8, .methodologies = kChamberEntries, .protocols = {.taken = false}};
// This bank says nothing about protocols itself. Its block is disabled because it shares group 8
// with the chamber, which does not take them.
const TBankDescription kJoined{"joined", 8, kJoinedEntries};
const TBankDescription kHidden{"hidden", 999, kHiddenEntries};

struct ExpectedChoice {
  std::uint32_t id;
  const char* text;
  std::uint16_t filteredImage;
};

const ExpectedChoice kExpectedChoices[] = {
    {kOpen, "Group K", kSelItemNoImage},  {11, "K1 offered", kSelItemNoImage}, {13, "Renamed 13", kSelItemNoImage},
    {kClose, nullptr, kSelItemNoImage},   {81, "Chamber", kDisabled},          {kOpen, "Group J", kDisabled},
    {82, "J1", kDisabled},                {11, "K1 again", kDisabled},         {kClose, nullptr, kDisabled},
    {kSelItemEnd, nullptr, kSelItemNoImage},
};

TEST(MethodologyChoiceItems, OfferTheEntriesWithAnOfferNameUnderThatName) {
  ScopedBankRegistry banks{&kGroup, &kChamber, &kJoined, &kHidden};
  const SelItem* items = MethodologyChoiceItems();
  for (std::size_t i = 0; i < std::size(kExpectedChoices); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].id, kExpectedChoices[i].id);
    EXPECT_EQ(std::string(items[i].text ? items[i].text : ""),
              std::string(kExpectedChoices[i].text ? kExpectedChoices[i].text : ""));
    EXPECT_EQ(items[i].alt_text, nullptr);
    EXPECT_EQ(items[i].image_index, kSelItemNoImage);
  }
}

TEST(MethodologyChoiceItems, TheFilteredListDisablesTheBlocksOfBanksWithoutProtocols) {
  ScopedBankRegistry banks{&kGroup, &kChamber, &kJoined, &kHidden};
  const SelItem* all = MethodologyChoiceItems();
  const SelItem* filtered = MethodologyChoiceItemsFiltered();
  // A second call returns the same address: the list is kept while the registry is unchanged.
  EXPECT_EQ(MethodologyChoiceItemsFiltered(), filtered);
  for (std::size_t i = 0; i < std::size(kExpectedChoices); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(filtered[i].id, all[i].id);
    // This compares addresses, not characters, so both lists must point to the same text.
    EXPECT_EQ(filtered[i].text, all[i].text);
    EXPECT_EQ(filtered[i].image_index, kExpectedChoices[i].filteredImage);
  }
  // The first list stays as it was.
  EXPECT_EQ(all[4].image_index, kSelItemNoImage);
}

TEST(MethodologyChoiceItems, BothListsFollowARegistration) {
  ScopedBankRegistry banks{&kHidden};
  // A bank without any offer name adds nothing, so the end marker comes first. Once the chamber is
  // registered its entry 81 takes that place.
  EXPECT_EQ(MethodologyChoiceItems()[0].id, kSelItemEnd);
  EXPECT_EQ(MethodologyChoiceItemsFiltered()[0].id, kSelItemEnd);
  RegisterBank(kChamber);
  EXPECT_EQ(MethodologyChoiceItems()[0].id, 81u);
  EXPECT_EQ(MethodologyChoiceItemsFiltered()[0].image_index, kDisabled);
  EXPECT_EQ(MethodologyChoiceItemsFiltered()[1].id, kSelItemEnd);
}

TEST(EnergyCertificateCodes, ClassLetters) {
  const std::vector<std::string> expected = {"Není"_cp, "A", "B", "C", "D", "E", "F", "G"};
  for (std::uint8_t code = 0; code < expected.size(); ++code) EXPECT_EQ(EnergyClassText(code), expected[code]);
  // Codes 0 to 7 have a text of their own; 8 and the largest byte fall back to one common text.
  EXPECT_STREQ(EnergyClassText(8), "Neuvedeno");
  EXPECT_STREQ(EnergyClassText(255), "Neuvedeno");
}

TEST(EnergyCertificateCodes, TheNewDecreeIsWrittenAsTheOldOneOutsideTheFirstGroup) {
  struct Case {
    std::uint8_t decree;
    std::uint16_t methodology;
    std::uint8_t expected;
  };
  // Only decree 4 is ever rewritten, to 3, and only outside the first group: 11 and 14 keep it, 21
  // does not. Methodology 1011 shows that ending in 11 is not enough. Decrees 0, 1, 3 and 5 pass
  // unchanged.
  const Case cases[] = {
      {4, 11, 4}, {4, 14, 4}, {4, 21, 3}, {3, 21, 3}, {1, 21, 1}, {4, 1011, 3}, {4, 9001, 3}, {5, 41, 5}, {0, 41, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnergyDecreeForMetodika(c.decree, c.methodology), c.expected) << int(c.decree) << "/" << c.methodology;
}

}  // namespace
