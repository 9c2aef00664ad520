/*
 * Pins down the lookup tables for area types and room names. Type ids lead to texts, coefficients
 * and flags, the choice lists offer those ids in a fixed order, and a chosen id is reduced to a
 * byte-sized kind. Room name menus are found by the same sort of key. Texts are compared as code
 * page 1250 bytes, so the expected literals are converted too.
 */
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "appraisal/methods/cost/areas/RoomNames.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the table up to its end marker, which is not included, so a table without one would be
// read past its end. Group start and end markers are ordinary rows here and do appear in the
// result.
std::vector<std::uint32_t> IdsOf(const SelItem* table) {
  std::vector<std::uint32_t> ids;
  for (; table->id != kSelItemEnd; ++table) ids.push_back(table->id);
  return ids;
}

TEST(AreaTypesTest, TextsKeepTheirNoBreakAndDoubleSpacesByteForByte) {
  EXPECT_EQ(std::string(AreaTypeText(5)), "schodiště - otevřené schodiště v\u00A0místnosti"_cp);
  // Code page 1250 uses one byte per character, so offset 32 is the character right after "v", and
  // a no-break space there is the single byte A0.
  EXPECT_EQ(std::string(AreaTypeText(5)).substr(32, 1), "\xA0");
  EXPECT_EQ(std::string(AreaTypeText(17)), std::string(AreaTypeText(5)));
  // The double space sits before the bracket in this text but after "v" in the next one, so
  // neither can be derived from the other.
  EXPECT_EQ(std::string(AreaTypeText(6)), "komora/sklep/tech. míst.  (uvnitř jedn./RD)"_cp);
  EXPECT_EQ(std::string(AreaTypeText(19)), "komora/sklep/tech. míst. (mimo jedn./v  suterénu)"_cp);
  // Ids without a text give a null pointer, which must be tested before a string is built from it.
  EXPECT_EQ(AreaTypeText(1), nullptr);
  EXPECT_EQ(AreaTypeText(13), nullptr);
  EXPECT_EQ(AreaTypeText(30), nullptr);
  const SelItem* main = FindSelItem(12, RoomAreaTypeChoices());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(std::string(main->alt_text), "hlavní místnost (nebytový prostor)"_cp);
}

TEST(AreaTypesTest, CoefficientsAndFlagsFollowTheTable) {
  struct Case {
    std::uint32_t id;
    double coefficient;
    bool residential, heated;
  };
  const Case cases[] = {{0, 1.0, true, true},    {3, 0.5, true, true},     {5, 0.0, true, true},
                        {7, 0.5, true, true},    {8, 0.5, true, false},    {11, 0.0, true, false},
                        {12, 1.0, false, true},  {20, 0.5, false, false},  {24, 0.0, true, false},
                        {27, 0.5, false, false}, {28, 0.0, true, true},    {29, 0.0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Exact comparison is fine because 0, 0.5 and 1 are represented exactly in binary.
    EXPECT_EQ(AreaTypeCoefficient(c.id), c.coefficient);
    EXPECT_EQ(AreaTypeResidential(c.id), c.residential);
    EXPECT_EQ(AreaTypeHeated(c.id), c.heated);
  }
}

TEST(AreaTypesTest, ChoiceTablesOfferTheirIdsInOrder) {
  const std::vector<std::uint32_t> room = {0,  2,  3,  4,  5,  6,  7,  8,  26, 9,  10, 11, 28, 24, kSelItemGroupStart,
                                           12, 14, 15, 16, 17, 18, 19, 20, 27, 21, 22, 23, 29, 25, kSelItemGroupEnd};
  EXPECT_EQ(IdsOf(RoomAreaTypeChoices()), room);
  // The legal list is the full one without 28 and 29; the order and the group markers stay as they
  // are.
  std::vector<std::uint32_t> legal = room;
  std::erase(legal, 28u);
  std::erase(legal, 29u);
  EXPECT_EQ(IdsOf(RoomAreaTypeChoicesLegal()), legal);
  EXPECT_EQ(IdsOf(UnitAreaTypeChoices()), (std::vector<std::uint32_t>{0, 2, 3, 5, 6, 7, 8, 26, 9, 10, 11, 28}));
  EXPECT_EQ(IdsOf(UnitAreaTypeChoicesLegal()), (std::vector<std::uint32_t>{0, 2, 3, 5, 6, 7, 8, 26, 9, 10, 11}));
  EXPECT_EQ(IdsOf(SpaceAreaTypeChoices()), (std::vector<std::uint32_t>{1300, 1000, 1200, 1900, 1400, 1600, 9900}));
  EXPECT_EQ(IdsOf(ResidentialSpaceChoices()), (std::vector<std::uint32_t>{1300}));
  EXPECT_EQ(std::string(FindSelItem(kSelItemGroupStart, RoomAreaTypeChoices())->text), "Nebytové prostory"_cp);
}

// A space id stored in the byte kind would keep only its low bits: 1300 would become 20, a
// non-residential balcony.
TEST(AreaTypesTest, SpaceIdsBecomeTheImportsSpaceCodesNotTheirLowByte) {
  struct Case {
    std::uint32_t chosen;
    std::uint8_t kind;
  };
  // Ids that fit a byte pass through unchanged, including 103, which is itself a space code.
  // Larger ids need not be in the choice list: 1010 shares code 101 with 1000, 1305 shares 100
  // with 1300, and 1500 shares 105 with 1600.
  const Case cases[] = {{0, 0},       {8, 8},       {28, 28},     {1300, 100}, {1000, 101},
                        {1200, 102},  {1900, 103},  {1400, 104},  {1600, 105}, {9900, 106},
                        {1010, 101},  {1305, 100},  {1500, 105},  {103, 103}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(AreaKindOfChoice(c.chosen), c.kind);
  }
}

// Menus are looked up by the key as given. 1010 and 1500 have none, although the kind conversion
// accepts both.
TEST(AreaTypesTest, NameMenusFollowTheChosenTypeKey) {
  EXPECT_EQ(BuildingRoomNames(0).size(), 30u);
  EXPECT_EQ(std::string(BuildingRoomNames(1300)[21]), "chodba");
  EXPECT_EQ(std::string(BuildingRoomNames(1700).front()), "garáž"_cp);
  EXPECT_TRUE(BuildingRoomNames(27).empty());
  EXPECT_TRUE(BuildingRoomNames(1010).empty());
  struct Case {
    std::uint32_t key;
    const char* first;
  };
  // Unit menus answer to the space id and to its byte code alike, for example 1000 and 101, so a
  // record holding either form finds its names.
  const Case cases[] = {{0, "obývací pokoj"_cp}, {11, "obývací pokoj"_cp}, {100, "obývací pokoj"_cp},
                        {1300, "obývací pokoj"_cp}, {1000, "sklad"},       {1100, "sklad"},
                        {101, "sklad"},             {1200, "kancelář"_cp},  {102, "kancelář"_cp},
                        {1900, "sklad"},            {103, "sklad"},         {1400, "výrobní hala"_cp},
                        {104, "výrobní hala"_cp},   {1600, "skladové zpevněné plochy venkovní"_cp},
                        {105, "skladové zpevněné plochy venkovní"_cp}, {9900, "chodby"}, {106, "chodby"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Stops before front() is called on an empty list, which would be undefined behaviour.
    ASSERT_FALSE(UnitRoomNames(c.key).empty());
    EXPECT_EQ(std::string(UnitRoomNames(c.key).front()), c.first);
  }
  EXPECT_TRUE(UnitRoomNames(26).empty());
  EXPECT_TRUE(UnitRoomNames(1500).empty());
}

}  // namespace
