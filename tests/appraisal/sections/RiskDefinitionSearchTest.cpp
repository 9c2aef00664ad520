/*
 * Checks the search that finds the wording of a risk item from its category and item number. The
 * search reads its context from the root record: the methodology, the kind of property and the
 * state of the building, which SetContext prepares, while the language comes from the chosen print
 * profile. ListRiskDefinitions returns the kind of definition and fills a list of texts;
 * FindRiskDefinition returns the options of the matching row, or null. The tests change one part
 * of the context at a time and look at which row is found.
 */
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/RiskTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class RiskDefinitionSearchTest : public RiskTest {
 protected:
  // The kind and texts of the category's item.
  std::pair<int, Texts> Listed(std::uint8_t category, std::uint8_t item) {
    std::vector<TKXString> texts;
    // The list starts empty, so for an item without a definition the pair holds rdkNone and no
    // texts.
    const int kind = ListRiskDefinitions(&root, category, item, &texts);
    return {kind, Strings(texts)};
  }
};

const Texts kBuildingLeases = {
    "Nemovitá věc není pronajímána"_cp,
    "Nájemní smlouvy uzavřené na dobu určitou za tržních podmínek"_cp,
    "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp,
    "Nájemní smlouvy uzavřené na dobu určitou nebo neurčitou za nevýhodných podmínek pro pronajímatele"_cp,
};

TEST_F(RiskDefinitionSearchTest, LeasesOfABuildingAreFourAndOfAFlatFive) {
  SetContext(41, kRiskTestHouse);
  // The cast to int gives the expected pair the same type as the result of Listed.
  EXPECT_EQ(Listed(3, 0), std::make_pair(int(rdkOptions), kBuildingLeases));
  SetContext(41, kRiskTestFlat);
  // A flat has the four answers of a building in the same order, with one for protected rent added
  // at the end.
  Texts unitLeases = kBuildingLeases;
  unitLeases.push_back("Nájemní smlouvy k bytům uzavřené na doby neurčitou (chráněné nájemné)"_cp);
  EXPECT_EQ(Listed(3, 0), std::make_pair(int(rdkOptions), unitLeases));
  // Compares pointers: the search returns the options of the table row itself, not a copy, and for
  // a flat that is row 47.
  EXPECT_EQ(FindRiskDefinition(&root, 3, 0), CzechRiskDefinitions()[47].options);
}

TEST_F(RiskDefinitionSearchTest, TheRegistrationIsWordedByTheKindOfProperty) {
  SetContext(11, kRiskTestFlat);
  // A pair lists the favourable statement first and the unfavourable one second.
  EXPECT_EQ(Listed(0, 0), std::make_pair(int(rdkPair), Texts{"Jednotka je řádně zapsána v katastru nemovitostí"_cp,
                                                              "Jednotka není řádně zapsána v katastru nemovitostí"_cp}));
  SetContext(11, kRiskTestLand);
  EXPECT_EQ(Listed(0, 0), std::make_pair(int(rdkPair), Texts{"Pozemek je řádně zapsán v katastru nemovitostí"_cp,
                                                              "Pozemek není řádně zapsán v katastru nemovitostí"_cp}));
  // A single statement comes with an empty text in front of it.
  EXPECT_EQ(Listed(0, 12), std::make_pair(int(rdkStatement), Texts{"", "Spornost zápisu / Duplicitní vlastnictví"_cp}));
  // No options there.
  EXPECT_EQ(FindRiskDefinition(&root, 0, 0), nullptr);
}

TEST_F(RiskDefinitionSearchTest, TheFloodItemFollowsTheBank) {
  SetContext(23, kRiskTestHouse);
  // Codes 23 and 25 share row 18, while 31 gets row 17, whose first answer says that the flood
  // zone was not assessed.
  EXPECT_EQ(FindRiskDefinition(&root, 1, 0), CzechRiskDefinitions()[18].options);
  SetContext(25, kRiskTestHouse);
  EXPECT_EQ(FindRiskDefinition(&root, 1, 0), CzechRiskDefinitions()[18].options);
  SetContext(31, kRiskTestHouse);
  EXPECT_EQ(FindRiskDefinition(&root, 1, 0), CzechRiskDefinitions()[17].options);
  EXPECT_EQ(Listed(1, 0).second.front(), "Umístění nemovité věci v záplavové zóně nebylo hodnoceno"_cp);
}

TEST_F(RiskDefinitionSearchTest, ItemsOutsideTheContextHaveNoDefinition) {
  // The list starts with a marker text to show that a failed search neither clears it nor adds to
  // it.
  std::vector<TKXString> texts{TKXString("kept")};
  const auto expectNone = [&](std::uint8_t category, std::uint8_t item) {
    EXPECT_EQ(ListRiskDefinitions(&root, category, item, &texts), rdkNone);
    EXPECT_EQ(Strings(texts), Texts{"kept"});
    EXPECT_EQ(FindRiskDefinition(&root, category, item), nullptr);
  };
  // Under these three methodologies the registration category lacks item 4, though the house is
  // the same as in the other cases.
  for (std::uint32_t methodology : {31u, 32u, 1061u}) {
    SCOPED_TRACE(methodology);
    SetContext(methodology, kRiskTestHouse);
    expectNone(0, 4);
  }
  // Construction rows exist only while the building is not finished.
  SetContext(11, kRiskTestHouse);
  // The same item is looked up twice, first for a finished house and then for one under
  // construction, where it is a pair.
  expectNone(0, 3);
  SetContext(11, kRiskTestHouse, kRiskTestUnderConstruction);
  EXPECT_EQ(Listed(0, 3).first, rdkPair);
  // Items no row has, and categories past the last.
  expectNone(0, 8);
  expectNone(4, 0);
  expectNone(255, 255);
  // Methodologies without a bit have no risks at all.
  for (std::uint32_t methodology : {1071u, 1081u, 0u}) {
    SCOPED_TRACE(methodology);
    SetContext(methodology, kRiskTestHouse);
    expectNone(0, 0);
    expectNone(2, 0);
  }
  // Only the low 16 bits of "Metodika" are the code.
  SetContext(0x10000 + 11, kRiskTestHouse);
  EXPECT_EQ(Listed(0, 0).first, rdkPair);
}

TEST_F(RiskDefinitionSearchTest, WithoutRootOrListNothingIsTouched) {
  SetContext(11, kRiskTestHouse);
  std::vector<TKXString> texts{TKXString("kept")};
  // A null root or a null list gives rdkNone, even for an item that exists in this context, and
  // with a null root the caller's list keeps its content.
  EXPECT_EQ(ListRiskDefinitions(nullptr, 0, 0, &texts), rdkNone);
  EXPECT_EQ(Strings(texts), Texts{"kept"});
  EXPECT_EQ(ListRiskDefinitions(&root, 0, 0, nullptr), rdkNone);
  EXPECT_EQ(FindRiskDefinition(nullptr, 2, 0), nullptr);
}

TEST_F(RiskDefinitionSearchTest, TheEnglishProfileIsNamedStandardEngBlanksAside) {
  SetContext(11, kRiskTestHouse);
  ChooseProfile("Standard ENG");
  EXPECT_EQ(Listed(0, 0).second, (Texts{"The real estate is properly registered in the real estate register",
                                        "The real estate is not properly registered in the real estate register"}));
  // Not each text of the English profile is in English: item 5 of category 3 stays Czech, while
  // item 17 below is translated.
  EXPECT_EQ(Listed(3, 5).second, (Texts{"", "Stavby kapacitně předimenzované"_cp}));
  // With the blanks taken out this reads "StandardENG", the same as "Standard ENG" without its
  // blank, so both names choose English.
  ChooseProfile(" S t a n d a r d E N G ");
  EXPECT_EQ(Listed(3, 17).second, (Texts{"", "Prohibition of theft or encumbrance"}));
  // Letter case counts; an unknown profile or none speaks Czech.
  ChooseProfile("StandardEng");
  EXPECT_EQ(Listed(3, 17).second, (Texts{"", "Zákaz zcizení nebo zatížení"_cp}));
  // Sets a profile number directly instead of choosing one by name, to cover a number that matches
  // no profile.
  OptionGroup(ogPrint)->SetInt32("Profil", 99);
  EXPECT_EQ(Listed(3, 17).second, (Texts{"", "Zákaz zcizení nebo zatížení"_cp}));
  // The flood risk of the bits 5 and 6 is answered in Czech in both.
  ChooseProfile("StandardENG");
  SetContext(21, kRiskTestHouse);
  EXPECT_EQ(Listed(1, 0).second.front(), "Nemovitost není situována v záplavovém území"_cp);
}

}  // namespace
