/*
 * Checks the static cadastre code tables and the lookups over them. The lookups by internal code,
 * by code text and by name answer a reference to the table's own row, so the tests can compare
 * addresses, and a miss answers the one shared KnEmptyCodeItem. The last test walks the listed
 * tables up to their closing rows and pins their lengths, their first and last numbers and some of
 * their texts.
 */
#include "appraisal/identification/records/CadastreCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the rows before the first one whose codeText is null. A row with an empty but non-null
// codeText still counts, and a list without the closing row would be read past its end.
std::size_t CadastreListRows(const KnCodeRow* list) {
  std::size_t rows = 0;
  while (list[rows].codeText) ++rows;
  return rows;
}

TEST(CadastreCodeLookupTest, TranslatesBetweenInternalCodesCodeTextsAndNumbers) {
  EXPECT_EQ(KnCodeValue(KnLandUses, 29), 59);
  EXPECT_EQ(KnCodeValue(KnLandUses, 5), 35);
  EXPECT_EQ(KnCodeValue(KnLandKinds, 8), 13);
  EXPECT_EQ(KnCodeValue(KnLandKinds, 10), -1);
  const KnCodeRow& waterworks = FindKnCodeByText(KnBuildingTypesExtended, "6");
  EXPECT_EQ(waterworks.code, 6u);
  EXPECT_STREQ(waterworks.text, "Vodní dílo"_cp);
  // The search goes by the internal code and not by knCode or position: code 4 is found on the row
  // whose knCode is 7.
  EXPECT_EQ(FindKnCodeRow(KnBuildingTypesExtended, 4).knCode, 7u) << "the last row";
  EXPECT_STREQ(FindKnCodeByText(KnLandKinds, "13").text, "zastavěná plocha a nádvoří"_cp);
  EXPECT_EQ(FindKnCodeByText(KnLandKinds, "13").code, 8u);
  // The empty code text is a real key in this list, so it finds the FO row and not the empty row,
  // whose shortText is "".
  EXPECT_STREQ(FindKnCodeByText(KnOwnershipTypesBasic, "").shortText, "FO");
  EXPECT_EQ(&FindKnCodeByName(KnParcelTypes, "Pozemek katastru nemovitostí (KN)"_cp), &KnParcelTypes[0]);
  EXPECT_EQ(&FindKnCodeByText(KnLandUses, "29"), &KnLandUses[28]);
}

TEST(CadastreCodeLookupTest, AnswersTheEmptyRowWhenNothingMatches) {
  // The code text has to match as a whole: neither a leading blank nor the "1" that begins "13"
  // finds the row of "13".
  EXPECT_EQ(&FindKnCodeByText(KnLandKinds, " 13"), &KnEmptyCodeItem);
  EXPECT_EQ(&FindKnCodeByText(KnLandKinds, "1"), &KnEmptyCodeItem);
  EXPECT_EQ(&FindKnCodeByText(KnProtectionKinds, "38"), &KnEmptyCodeItem);
  EXPECT_EQ(&FindKnCodeByName(KnParcelTypes, "Parcela KN"), &KnEmptyCodeItem) << "a short name is no name";
  EXPECT_EQ(&FindKnCodeRow(KnUnitUses, 0), &KnEmptyCodeItem);
  EXPECT_EQ(std::int32_t(KnEmptyCodeItem.code), -1);
  EXPECT_EQ(std::int32_t(KnEmptyCodeItem.knCode), -1);
  EXPECT_STREQ(KnEmptyCodeItem.text, "");
  EXPECT_STREQ(KnEmptyCodeItem.shortText, "");
}

TEST(CadastreCodeLookupTest, TheListsHoldTheirRowsInOrder) {
  struct Case {
    const char* name;
    const KnCodeRow* list;
    std::size_t rows;
    std::uint32_t firstKnCode;
    std::uint32_t lastKnCode;
  } const cases[] = {
      {"building uses now", KnBuildingUsesCurrent, 25, 2, 29},
      {"unit uses", KnUnitUses, 9, 1, 9},
      {"unit types", KnUnitTypes, 2, 3, 4},
      {"building types extended", KnBuildingTypesExtended, 7, 1, 7},
      {"building types basic", KnBuildingTypesBasic, 4, 1, 4},
      {"abbreviations", KnBuildingTypeAbbreviations, 5, 1, 7},
      {"ownership basic", KnOwnershipTypesBasic, 4, 0, 7},
      {"protections", KnProtectionKinds, 37, 1, 37},
  };
  for (const Case& c : cases) {
    // A wrong count ends the test here, because the index of the last row below is taken from it.
    ASSERT_EQ(CadastreListRows(c.list), c.rows) << c.name;
    EXPECT_EQ(c.list[0].knCode, c.firstKnCode) << c.name;
    EXPECT_EQ(c.list[c.rows - 1].knCode, c.lastKnCode) << c.name;
  }
  // Between 2 and 29 lie 28 numbers; without 3, 4 and 5 that leaves the 25 rows counted above.
  for (const std::uint32_t retired : {1u, 3u, 4u, 5u, 30u})
    EXPECT_EQ(&FindKnCodeRow(KnBuildingUsesCurrent, retired), &KnEmptyCodeItem) << retired;
  EXPECT_EQ(KnBuildingTypesExtended[4].code, 5u);
  EXPECT_STREQ(KnBuildingTypesExtended[2].shortText, "Budova bez čísla"_cp);
  EXPECT_STREQ(KnBuildingTypeAbbreviations[4].text, "Budova s rozestavěnou jednotkou"_cp);
  EXPECT_STREQ(KnBuildingTypeAbbreviations[4].shortText, "RJ");
  EXPECT_STREQ(KnOwnershipTypesBasic[3].shortText, "MCP");
  EXPECT_STREQ(KnProtectionKinds[36].text, "zemědělský půdní fond - dočasně odňato"_cp);
  EXPECT_STREQ(KnUnitTypes[0].text, "Jednotka vymezená podle zákona č.72/1994 Sb."_cp);
}

}  // namespace
