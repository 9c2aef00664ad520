/*
 * Checks how NewCodeListSelItem turns a code list into a table of choices. One choice is made per
 * code, then a "Neuvedeno" choice, then the end row that stops a search by FindSelItem.
 */
#include "appraisal/identification/texts/CodeListChoices.h"

#include "core/classes/KXBasic.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string TextOrNull(const char* text) { return text ? text : "(null)"; }

TEST(CodeListChoicesTest, EachCodeThenNeuvedenoThenTheEndRow) {
  const KnCodeRow codes[] = {
      {3, 30, "A", "Jednotka A", "A"},
      {4, 40, "B", "Jednotka B", "B"},
      {0, 0, nullptr, nullptr, nullptr},
  };
  auto table = NewCodeListSelItem(codes);
  ASSERT_NE(table, nullptr);
  struct Row {
    std::uint32_t id;
    const char* text;
    const char* altText;
  };
  const Row expected[] = {
      {3, "Jednotka A", "A"},
      {4, "Jednotka B", "B"},
      {0xFFFFFFFF, "Neuvedeno", "Neuvedeno"},
      {kSelItemEnd, nullptr, nullptr},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].id, expected[i].id);
    EXPECT_EQ(TextOrNull(table[i].text), TextOrNull(expected[i].text));
    EXPECT_EQ(TextOrNull(table[i].alt_text), TextOrNull(expected[i].altText));
    // The image index is the same for the code rows, "Neuvedeno" and the end row.
    EXPECT_EQ(table[i].image_index, 0xFFFF);
  }
}

TEST(CodeListChoicesTest, AnEmptyCodeListOffersOnlyNeuvedeno) {
  const KnCodeRow codes[] = {{0, 0, nullptr, nullptr, nullptr}};
  auto table = NewCodeListSelItem(codes);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0].id, 0xFFFFFFFFu);
  EXPECT_EQ(table[1].id, kSelItemEnd);
  EXPECT_EQ(FindSelItem(0xFFFFFFFF, table.get()), &table[0]);
}

TEST(CodeListChoicesTest, TheBuildingKindsBecomeChoicesByTheirOwnCodes) {
  auto table = NewCodeListSelItem(LvBuildingKinds);
  const SelItem* kind = FindSelItem(2, table.get());
  ASSERT_NE(kind, nullptr);
  // Both sides are character pointers, so this compares addresses: the choice must point at the
  // list's own string.
  EXPECT_EQ(kind->text, LvBuildingKinds[2].text);
  EXPECT_EQ(kind->alt_text, LvBuildingKinds[2].shortText);
  // The five kinds fill rows 0 to 4, which puts "Neuvedeno" at 5.
  EXPECT_EQ(table[5].id, 0xFFFFFFFFu);
  EXPECT_EQ(table[6].id, kSelItemEnd);
  EXPECT_EQ(NewCodeListSelItem(nullptr), nullptr);
}

}  // namespace
