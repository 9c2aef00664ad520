#include "appraisal/sections/title/EnergyCertificateCodes.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGroup = kSelItemGroupStart;
constexpr std::uint32_t kEnd = kSelItemGroupEnd;

struct ExpectedChoice {
  std::uint32_t id;
  const char* text;
};

const ExpectedChoice kExpectedChoices[] = {
    {kGroup, "Skupina Horácké spořitelny"_cp},
    {11, "Horácká spořitelna"_cp},
    {12, "Stavební spořitelna Horácké spořitelny"_cp},
    {13, nullptr},
    {14, nullptr},
    {kEnd, nullptr},
    {kGroup, "Skupina ČSOB"_cp},
    {21, "ČSOB (Retail)"_cp},
    {23, "ČSOB komerční nemovitosti"_cp},
    {25, "ČSOB stavební spořitelna"_cp},
    {kEnd, nullptr},
    {kGroup, "Skupina Raiffeisen bank"},
    {31, "Raiffeisen bank"},
    {32, "Raiffeisen stavební spořitelna"_cp},
    {kEnd, nullptr},
    {kGroup, "Skupina Brandhof (nyní Moneta)"_cp},
    {41, "Brandhof hypoteční banka"_cp},
    {42, "Moneta stavební spořitelna (dříve BHSS)"_cp},
    {kEnd, nullptr},
    {51, "Max banka"},
    {61, "zEvid"},
    {kGroup, "Skupina MONETA Money Bank"},
    {71, "MONETA Money Bank"},
    {42, "MONETA stavební spořitelna"_cp},
    {kEnd, nullptr},
    {1001, "Equa bank"},
    {1011, "Partners Banka"},
    {1021, "Oberbank AG"},
    {1041, "Air Bank"},
    {81, "Česká komora odhadců majetku"_cp},
    {9001, "Uživatelsky definovaná"_cp},
    {1051, "Banka Creditas"},
    {1061, "Investown"},
    {1071, "Artesa"},
    {kSelItemEnd, nullptr},
};

TEST(MethodologyChoiceItems, OfferTheBanksByGroupWithoutImages) {
  const SelItem* items = MethodologyChoiceItems();
  for (std::size_t i = 0; i < std::size(kExpectedChoices); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(items[i].id, kExpectedChoices[i].id);
    EXPECT_EQ(items[i].alt_text, nullptr);
    EXPECT_EQ(items[i].image_index, kSelItemNoImage);
    if (kExpectedChoices[i].text) {
      EXPECT_STREQ(items[i].text, kExpectedChoices[i].text);
    }
  }
  // The two further banks of the first group have texts of their own.
  EXPECT_GT(std::string(items[3].text).size(), 0u);
  EXPECT_STRNE(items[3].text, items[4].text);
  EXPECT_EQ(items[5].text, nullptr);
}

TEST(MethodologyChoiceItems, TheFilteredListDisablesTheBanksWithoutProtocols) {
  const SelItem* all = MethodologyChoiceItems();
  const SelItem* filtered = MethodologyChoiceItemsFiltered();
  EXPECT_EQ(MethodologyChoiceItemsFiltered(), filtered);
  for (std::size_t i = 0; i < std::size(kExpectedChoices); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(filtered[i].id, all[i].id);
    EXPECT_EQ(filtered[i].text, all[i].text);
    // Entry 30, the chamber of appraisers (group 8), takes no inspection protocols.
    EXPECT_EQ(filtered[i].image_index, i + 1 == 30 ? 0xFFFE : kSelItemNoImage);
  }
  // The first list stays as it was.
  EXPECT_EQ(all[29].image_index, kSelItemNoImage);
}

TEST(EnergyCertificateCodes, ClassLetters) {
  const std::vector<std::string> expected = {"Není"_cp, "A", "B", "C", "D", "E", "F", "G"};
  for (std::uint8_t code = 0; code < expected.size(); ++code) EXPECT_EQ(EnergyClassText(code), expected[code]);
  EXPECT_STREQ(EnergyClassText(8), "Neuvedeno");
  EXPECT_STREQ(EnergyClassText(255), "Neuvedeno");
}

TEST(EnergyCertificateCodes, TheNewDecreeIsWrittenAsTheOldOneOutsideTheFirstGroup) {
  struct Case {
    std::uint8_t decree;
    std::uint16_t methodology;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {4, 11, 4}, {4, 14, 4}, {4, 21, 3}, {3, 21, 3}, {1, 21, 1}, {4, 1011, 3}, {4, 9001, 3}, {5, 41, 5}, {0, 41, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnergyDecreeForMetodika(c.decree, c.methodology), c.expected) << int(c.decree) << "/" << c.methodology;
}

}  // namespace
