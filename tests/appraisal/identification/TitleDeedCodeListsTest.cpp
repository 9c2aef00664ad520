/*
 * Checks the code lists of ownership kinds and building kinds against fixed codes and texts. Both
 * tests gather the rows up to the terminator, assert how many there are before indexing by
 * position, and then look at the terminator row itself.
 */
#include "appraisal/identification/records/TitleDeedCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<const KnCodeRow*> CodeRows(const KnCodeRow* list) {
  std::vector<const KnCodeRow*> rows;
  // A row with a null text ends the list. No length is passed, so a list without that row would be
  // read past its end.
  for (; list->text; ++list) rows.push_back(list);
  return rows;
}

TEST(TitleDeedCodeListsTest, OwnershipKindsListMcpAfterSjAndTheCadastreCodeEqualsTheCode) {
  const std::vector<const KnCodeRow*> rows = CodeRows(LvOwnershipKinds);
  ASSERT_EQ(rows.size(), 8u);
  // The position is not the code: row 3 carries code 7, and codes 3 to 6 come after it.
  const std::uint32_t codes[] = {0, 1, 2, 7, 3, 4, 5, 6};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->shortText);
    EXPECT_EQ(rows[i]->code, codes[i]);
    EXPECT_EQ(rows[i]->knCode, codes[i]);
    EXPECT_STREQ(rows[i]->codeText, "");
    // With start position 0, rfind can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(std::string(rows[i]->text).rfind(std::string(rows[i]->shortText) + " - ", 0), 0u);
  }
  EXPECT_STREQ(rows[3]->text, "MCP - Manželství cizího práva"_cp);
  EXPECT_STREQ(rows[7]->text, "PSPS - Právo stavby přídatného spoluvlastnictví"_cp);
  const KnCodeRow& end = LvOwnershipKinds[8];
  EXPECT_EQ(end.code, 0u);
  EXPECT_EQ(end.codeText, nullptr);
}

TEST(TitleDeedCodeListsTest, BuildingKindsCarryTheCadastreCodeAsNumberAndText) {
  const std::vector<const KnCodeRow*> rows = CodeRows(LvBuildingKinds);
  ASSERT_EQ(rows.size(), 5u);
  const std::uint32_t knCodes[] = {1, 2, 3, 4, 7};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // Here code is the position, while knCode jumps from 4 to 7: the last row has code 4 and
    // knCode 7.
    EXPECT_EQ(rows[i]->code, i);
    EXPECT_EQ(rows[i]->knCode, knCodes[i]);
    EXPECT_EQ(rows[i]->codeText, std::to_string(knCodes[i]));
  }
  EXPECT_STREQ(rows[2]->text, "Budova bez čísla popisného nebo evidenčního"_cp);
  EXPECT_STREQ(rows[2]->shortText, "Budova bez čísla"_cp);
  EXPECT_STREQ(rows[4]->shortText, "Budova s rozestavěnými jednotkami"_cp);
  EXPECT_EQ(LvBuildingKinds[5].codeText, nullptr);
}

}  // namespace
