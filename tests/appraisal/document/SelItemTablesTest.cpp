#include "appraisal/document/methodology/SelItemTables.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

const LexikonPair kParts[] = {{"Libeň"_cp, 400}, {"Karlín"_cp, 7}, {nullptr, 0}};
const LexikonPair kNoParts[] = {{nullptr, 99}};

void ExpectRow(const SelItem& row, std::uint32_t id, const char* text) {
  EXPECT_EQ(row.id, id);
  EXPECT_EQ(row.text, text);
  EXPECT_EQ(row.alt_text, nullptr);
  EXPECT_EQ(row.image_index, 0xFFFF);
}

TEST(SelItemTablesTest, RowsFollowThePairsAndTheTableEnds) {
  const auto table = MakeSelItems(kParts);
  ASSERT_NE(table, nullptr);
  ExpectRow(table[0], 400, kParts[0].Name);
  ExpectRow(table[1], 7, kParts[1].Name);
  ExpectRow(table[2], kSelItemEnd, nullptr);
  EXPECT_EQ(FindSelItem(7, table.get()), &table[1]);
}

TEST(SelItemTablesTest, UnassignedRowLeadsTheTable) {
  const auto table = MakeSelItemsWithUnassigned(kParts);
  ASSERT_NE(table, nullptr);
  ExpectRow(table[0], 0xFFFFFFFF, table[0].text);
  EXPECT_STREQ(table[0].text, "Nezařazeno"_cp);
  ExpectRow(table[1], 400, kParts[0].Name);
  ExpectRow(table[2], 7, kParts[1].Name);
  ExpectRow(table[3], kSelItemEnd, nullptr);
  EXPECT_EQ(FindSelItem(std::uint32_t(-1), table.get()), &table[0]);
}

TEST(SelItemTablesTest, EmptyPairListGivesOnlyTheFixedRows) {
  const auto plain = MakeSelItems(kNoParts);
  ASSERT_NE(plain, nullptr);
  ExpectRow(plain[0], kSelItemEnd, nullptr);
  const auto unassigned = MakeSelItemsWithUnassigned(kNoParts);
  ASSERT_NE(unassigned, nullptr);
  EXPECT_EQ(unassigned[0].id, 0xFFFFFFFFu);
  ExpectRow(unassigned[1], kSelItemEnd, nullptr);
}

TEST(SelItemTablesTest, NoPairsGiveNoTable) {
  EXPECT_EQ(MakeSelItems(nullptr), nullptr);
  EXPECT_EQ(MakeSelItemsWithUnassigned(nullptr), nullptr);
}

}  // namespace
