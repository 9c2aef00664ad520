/*
 * Pins the contents of the choice lists built for cost frames, the mapping between constructions
 * and characteristics, and the reading of an indicator price from text. The lists are arrays that
 * run up to a kSelItemEnd entry, so two small helpers walk them: one reduces a list to its ids for
 * comparison as a whole, the other fetches a single entry whose texts are then checked. The
 * expected ids and their order are spelled out, so a reordered list fails as surely as a missing
 * entry.
 */
#include "appraisal/methods/cost/choices/CostFrameChoices.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Group markers are left out, so these comparisons show the order of the real choices but not
// where a group starts or ends. The list must not be null.
std::vector<std::uint32_t> Ids(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items->id != kSelItemEnd; ++items)
    if (items->id != kSelItemGroupStart && items->id != kSelItemGroupEnd) ids.push_back(items->id);
  return ids;
}

// Callers use the result without checking it, so an id that disappears from a list crashes the
// test instead of failing an expectation.
const SelItem* Find(const SelItem* items, std::uint32_t id) {
  for (; items->id != kSelItemEnd; ++items)
    if (items->id == id) return items;
  return nullptr;
}

TEST(CostFrameChoicesTest, PriceSourcesStartWithManualEntry) {
  const std::vector<SelItem> rtsOnly = PriceSourceItems(true, false);
  // Two choices and the end entry make three.
  ASSERT_EQ(rtsOnly.size(), 3u);
  EXPECT_EQ(rtsOnly[0].id, 2u);
  EXPECT_STREQ(rtsOnly[0].text, "Manuální zadání jednotkové ceny (vlastní databáze)"_cp);
  EXPECT_EQ(rtsOnly[1].id, 0u);
  EXPECT_STREQ(rtsOnly[1].text, "RTS");
  EXPECT_EQ(Ids(PriceSourceItems(true, true).data()), (std::vector<std::uint32_t>{2, 0, 1}));
  EXPECT_EQ(Ids(PriceSourceItems(false, true).data()), (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(Ids(PriceSourceItems(false, false).data()), (std::vector<std::uint32_t>{2}));
}

// The two maps are not inverses, because several constructions share a characteristic:
// construction 2 gives characteristic 2, which leads back to construction 1.
TEST(CostFrameChoicesTest, ConstructionAndCharacteristicMapBothWays) {
  const std::uint32_t characteristics[] = {1, 2, 2, 3, 3, 3, 4, 5, 6, 6};
  for (std::uint8_t construction = 0; construction < 10; ++construction)
    EXPECT_EQ(CharacteristicOfConstruction(construction), characteristics[construction]) << int(construction);
  // Characteristics 0 and 7 lie outside the values the first map yields and fall back to
  // construction 6, the answer for 4 and 6 too.
  const std::uint8_t constructions[] = {6, 0, 1, 3, 6, 7, 6, 6};
  for (std::uint32_t characteristic = 0; characteristic < 8; ++characteristic)
    EXPECT_EQ(ConstructionOfCharacteristic(characteristic), constructions[characteristic]) << characteristic;
}

TEST(CostFrameChoicesTest, HeatingListsFollowMethodologyAndPropertyGroup) {
  std::vector<std::uint32_t> full = Ids(HeatingItems(HeatingList::C));
  ASSERT_EQ(full.size(), 36u);
  EXPECT_EQ(full.front(), 1u);
  EXPECT_EQ(full.back(), 99u);
  // The last three choices, id 99 among them, are the extras that group 12 gets and group 7 does
  // not.
  std::vector<std::uint32_t> withoutExtras(full.begin(), full.end() - 3);
  EXPECT_EQ(Ids(BuildingHeatingItems(1, 7, 0)), withoutExtras);
  // Also drops the leading id 1, the district heating entry.
  std::vector<std::uint32_t> withoutDistrict(withoutExtras.begin() + 1, withoutExtras.end());
  EXPECT_EQ(Ids(BuildingHeatingItems(1, 1, 0)), withoutDistrict);
  EXPECT_EQ(Ids(BuildingHeatingItems(1, 5, 81)), withoutDistrict);
  EXPECT_EQ(Ids(BuildingHeatingItems(1, 12, 0)), full);
  // Methodology 0 has no list for a building, yet a unit still gets nine choices under it below.
  EXPECT_EQ(BuildingHeatingItems(0, 12, 0), nullptr);
  EXPECT_EQ(Ids(BuildingHeatingItems(3, 12, 0)).size(), 18u);
  EXPECT_EQ(Ids(BuildingHeatingItems(2, 12, 0)), (std::vector<std::uint32_t>{1, 2, 3, 8, 4, 5, 6, 7, 99}));
  EXPECT_EQ(Ids(UnitHeatingItems(1, 3, 0)), withoutExtras);
  EXPECT_EQ(Ids(UnitHeatingItems(1, 12, 85)), withoutExtras);
  EXPECT_EQ(Ids(UnitHeatingItems(1, 12, 0)), full);
  EXPECT_EQ(Ids(UnitHeatingItems(0, 12, 0)).size(), 9u);
}

TEST(CostFrameChoicesTest, HeatingEntriesCarryTheirReportTexts) {
  const SelItem* full = HeatingItems(HeatingList::C);
  EXPECT_STREQ(Find(full, 51)->alt_text, "Lokální - plynový kondenzační kotel (novější)"_cp);
  EXPECT_STREQ(Find(full, 113)->alt_text, "Ústřední/etážové - kotel na dřevo (instalován po r. 2000)"_cp);
  EXPECT_STREQ(Find(full, 16)->alt_text, "Geotermální zdroj vytápění"_cp);
  EXPECT_STREQ(Find(full, 1)->alt_text, "Dálkové (zdroj mimo budovu)"_cp);
  // The two texts differ by nothing but a trailing space, so trimming the texts would make them
  // equal.
  EXPECT_EQ(std::string(Find(full, 32)->text), std::string(Find(full, 62)->text) + " ");
  EXPECT_STREQ(Find(HeatingItems(HeatingList::A), 51)->alt_text, Find(full, 51)->alt_text);
}

TEST(CostFrameChoicesTest, AnIndicatorPriceIsReadBounded) {
  struct Case {
    std::string text;
    std::int64_t price;
  };
  // Decimals are cut off and spaces between digits are skipped, including the no-break space as
  // the Cp1250 byte A0 or the UTF-8 pair C2 A0. Text that is no number, or a number too large for
  // 64 bits, gives 0. The literals are split after the escape because the digits that follow would
  // otherwise be read as part of it.
  const Case cases[] = {
      {"987 654,3", 987654},
      {"12\xA0" "345,67", 12345},
      {"12\xC2\xA0" "345,67", 12345},
      {"4 500", 4500},
      {"cena", 0},
      {"", 0},
      {"12 x 3", 0},
      {"123456789012345678901234567890", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IndicatorUnitPrice(c.text), c.price) << c.text;
}

}  // namespace
