/*
 * Pins the translation of an appraisal's codes into those of two outside sources, a comparables
 * database and Valuo, and the texts shown for codes coming back. The functions hold no state, so
 * each test simply feeds codes in and compares results. Codes outside a table end in a catch-all
 * value, a null text or a false return, depending on the function.
 */
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(ComparableSourceCodesTest, PropertyGroupsMapToTheDatabasesTypes) {
  const struct {
    std::uint32_t group, type;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 4}, {15, 4}, {16, 4}, {7, 5}, {9, 9}, {8, 8}, {0, 8}, {42, 8}};
  // Groups without a type of their own fall to 8, as 0 and 42 do here; 6, 15 and 16 share type 4.
  for (const auto& c : cases) EXPECT_EQ(DpnPropertyType(c.group), c.type) << "group " << c.group;
}

TEST(ComparableSourceCodesTest, FlagsAreRearrangedForTheDatabase) {
  EXPECT_EQ(DpnConnections(0x800 | 0x10), 0x12u);
  EXPECT_EQ(DpnConnections(0x400 | 0x20), 0x21u);
  EXPECT_EQ(DpnConnections(0x1000 | 0x2000 | 0x1 | 0x4000), 0x0Cu) << "other bits are dropped";
  const struct {
    std::uint32_t from, to;
  } rebuilt[] = {{0x21, 0x30}, {0x01, 0x20}, {0x06, 0x03}, {0x3F, 0x3F}, {0xC0, 0}};
  // The flags change places: 0x01 becomes 0x20, while 0x06 becomes 0x03. Bits above the low six
  // are dropped, so 0xC0 gives 0.
  for (const auto& c : rebuilt) EXPECT_EQ(DpnReconstruction(c.from), c.to) << c.from;
  const struct {
    std::uint32_t from, to;
  } unit[] = {{0x80, 0}, {0x41, 0x60}, {0x7F, 0x7F}, {0x02, 0x01}};
  // A unit has seven flags, one more than above, so 0x7F survives whole and only 0x80 is dropped.
  for (const auto& c : unit) EXPECT_EQ(DpnUnitReconstruction(c.from), c.to) << c.from;
}

TEST(ComparableSourceCodesTest, TextsStopAtTheEndOfTheirTables) {
  EXPECT_STREQ(DpnConstructionText(2), "montovaná"_cp);
  EXPECT_EQ(DpnConstructionText(6), nullptr);
  EXPECT_STREQ(DpnStateText(4), "k celkové rekonstrukci"_cp);
  EXPECT_EQ(DpnStateText(0xFFFFFFFF), nullptr);
  EXPECT_STREQ(DpnHeatingText(6), "lokální - tuhá paliva"_cp);
  EXPECT_STREQ(ValuoKindText(0, 3), "2+1");
  EXPECT_STREQ(ValuoKindText(1, 0), "Rodinný dům"_cp);
  EXPECT_STREQ(ValuoKindText(2, 7), "Neuvedeno");
  EXPECT_EQ(ValuoKindText(3, 0), nullptr);
  EXPECT_EQ(ValuoKindText(1, 6), nullptr);
  EXPECT_STREQ(ValuoConstructionText(2), "Kamenná"_cp);
  EXPECT_STREQ(ValuoConstructionText(3), "Montovaná"_cp);
  EXPECT_STREQ(ValuoConstructionText(4), "Panelová"_cp);
  EXPECT_STREQ(ValuoStateText(5), "Neobyvatelný"_cp);
  EXPECT_EQ(ValuoStateText(6), nullptr);
}

TEST(ComparableSourceCodesTest, ValuoCriteriaCodes) {
  EXPECT_EQ(ValuoPropertyTypeOf(2), 0u);
  EXPECT_EQ(ValuoPropertyTypeOf(3), 0u);
  EXPECT_EQ(ValuoPropertyTypeOf(1), 1u);
  EXPECT_EQ(ValuoHouseKind(1, 43), 0u);
  EXPECT_EQ(ValuoHouseKind(4, 42), 2u);
  EXPECT_EQ(ValuoHouseKind(4, 52), 3u);
  EXPECT_EQ(ValuoHouseKind(4, 11), 4u);
  const struct {
    std::uint32_t flat, kind;
  } flats[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {8, 7}, {9, 8}, {99, 8}};
  // Codes from 1 to 9 move down by one; 0 stays 0 and anything larger ends at 8, as 99 does.
  for (const auto& c : flats) EXPECT_EQ(ValuoFlatKind(c.flat), c.kind) << c.flat;
  // The odd starting value shows whether the call wrote its result.
  std::uint32_t code = 77;
  EXPECT_TRUE(ValuoStateCode(0, code));
  EXPECT_EQ(code, 1u);
  EXPECT_FALSE(ValuoStateCode(5, code));
  EXPECT_FALSE(ValuoStateCode(0xFF, code));
  const struct {
    std::uint32_t from, to;
  } constructions[] = {{1, 0}, {2, 7}, {3, 4}, {4, 7}, {5, 1}, {6, 7}};
  for (const auto& c : constructions) {
    // The assertion stops the test on a refusal, since code would still hold the previous case's
    // value.
    ASSERT_TRUE(ValuoConstructionCode(c.from, code));
    EXPECT_EQ(code, c.to);
  }
  EXPECT_FALSE(ValuoConstructionCode(0, code));
  EXPECT_FALSE(ValuoConstructionCode(7, code));
}

}  // namespace
