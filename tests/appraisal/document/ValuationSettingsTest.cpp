/*
 * Pins down lookups that the rest of the appraisal code relies on: the cost and yield settings of
 * a bank, the economic lifetime of a property type, and the decoding and formatting of flat
 * layouts. The two settings lookups read the bank registry, which is shared state, so most tests
 * here depend on the banks registered at program start, while one swaps in its own bank for its
 * scope. Each test walks a table of inputs with the expected values and streams the code or group
 * into the failure message, so a failing row can be found without a debugger.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

namespace {

// The test program registers the program's banks at its start: the cost method of the code's
// bank, else the defaults.
TEST(ValuationSettingsTest, CostSettingsByTheCodesBankElseDefault) {
  // Codes 21, 25 and 1091 expect the same flags as the unknown codes 9999 and -1, manual readiness
  // alone, so those rows cannot tell a bank's own settings from the defaults. The rows for 11,
  // 1021, 9001, 1061 and 1081 can.
  const struct {
    std::int16_t code;
    bool manualReadiness;
    bool floorArea;
    bool deduction;
    bool variantFlag;
  } cases[] = {{11, false, false, false, true},    {21, true, false, false, false},   {25, true, false, false, false},
               {1021, false, true, true, false},   {9001, false, false, false, false},
               {1061, false, false, false, false}, {1081, false, false, false, false},
               {1091, true, false, false, false},  {9999, true, false, false, false},   {-1, true, false, false, false}};
  for (const auto& c : cases) {
    const TBankCostMethod* settings = CostMethodSettings(c.code);
    EXPECT_EQ(settings->manualReadiness, c.manualReadiness) << c.code;
    EXPECT_EQ(settings->pricePerFloorArea, c.floorArea) << c.code;
    EXPECT_EQ(settings->lostCostDeduction, c.deduction) << c.code;
    EXPECT_EQ(settings->variantFlag, c.variantFlag) << c.code;
  }
}

// Expected settings for one bank group. The rows are filled by position, so the order of the
// fields must match every table and call below.
struct YieldCase {
  std::uint32_t group;
  bool autoMaintenance;
  bool percentOfYields;
  bool rentalPeriod;
  bool lifetime;
  bool surcharge;
  std::uint8_t lower;
  std::uint8_t upper;
};

// Compares the settings of one group with the expected row. ASSERT_NE returns from this helper
// alone, so after a missing result the calling test still goes on to the next group.
void ExpectYieldSettings(const YieldCase& c) {
  const TBankYieldMethod* settings = YieldMethodSettings(c.group);
  ASSERT_NE(settings, nullptr) << c.group;
  EXPECT_EQ(settings->autoMaintenance, c.autoMaintenance) << c.group;
  EXPECT_EQ(settings->percentOfYields, c.percentOfYields) << c.group;
  EXPECT_EQ(settings->rentalPeriod, c.rentalPeriod) << c.group;
  EXPECT_EQ(settings->economicLifetime, c.lifetime) << c.group;
  EXPECT_EQ(settings->surchargeRate, c.surcharge) << c.group;
  EXPECT_EQ(settings->lowerLimit, c.lower) << c.group;
  EXPECT_EQ(settings->upperLimit, c.upper) << c.group;
  // These two cost bases are expected for every group, which is why YieldCase has no fields for
  // them.
  EXPECT_TRUE(settings->fixedAmount && settings->percentOfReproductionPrice) << c.group;
}

// Groups 4, 5 and 6 differ from the default row only by refusing a percentage of the yields. Group
// 3 lowers the lower limit to 2; groups 8 and 900 also raise the upper one to 100.
TEST(ValuationSettingsTest, YieldSettingsOfTheGroupsBankElseDefault) {
  // ČSOB's building society shares group 2 with ČSOB; 105 to 107 and 999 are groups whose bank
  // states nothing of its own, 10 one that no bank answers for.
  const YieldCase cases[] = {
      {1, true, true, false, true, true, 4, 95},       {2, false, false, false, false, false, 4, 95},
      {3, false, false, false, false, false, 2, 95},   {7, true, false, false, false, false, 4, 95},
      {8, false, true, false, false, false, 2, 100},   {102, true, true, true, false, false, 4, 95},
      {900, false, true, false, false, false, 2, 100}, {106, false, true, false, false, false, 4, 95},
      {10, false, true, false, false, false, 4, 95},   {4, false, false, false, false, false, 4, 95},
      {5, false, false, false, false, false, 4, 95},   {6, false, false, false, false, false, 4, 95},
      {100, true, true, false, false, false, 4, 95},   {101, true, true, false, false, false, 4, 95},
      {104, true, true, false, false, false, 4, 95},   {105, false, true, false, false, false, 4, 95},
      {107, false, true, false, false, false, 4, 95},  {999, false, true, false, false, false, 4, 95}};
  for (const YieldCase& c : cases) ExpectYieldSettings(c);
}

TEST(ValuationSettingsTest, YieldSettingsFollowTheRegisteredBanks) {
  static constexpr TBankMethodology kEntries[] = {{501, "Test bank"}};
  // Names only three yield settings. The others must come from the defaults of the members, which
  // is why the row for group 50 expects an upper limit of 95 and both cost bases allowed.
  static const TBankDescription kBank{.id = "yieldtest",
                                      .group = 50,
                                      .methodologies = kEntries,
                                      .yieldMethod = {.percentOfYields = false, .rentalPeriod = true, .lowerLimit = 3}};
  // The list given here replaces the registered banks instead of adding to them: group 1 loses its
  // automatic maintenance, lifetime and surcharges below.
  const ScopedBankRegistry banks{&kBank};
  ExpectYieldSettings({50, false, false, true, false, false, 3, 95});
  // Without its bank, group 1 is a group like any other.
  ExpectYieldSettings({1, false, true, false, false, false, 4, 95});
}

TEST(ValuationSettingsTest, EconomicLifetimeByPropertyType) {
  // Type 13 has no lifetimes, yet the lookup must still return a row, because the loop reads it
  // without a null check. That row holds empty words for a and b but 0 for c.
  const struct {
    std::uint16_t type;
    std::uint16_t a;
    std::uint16_t b;
    std::uint16_t c;
  } cases[] = {{11, 25, 35, 40}, {12, 5, 35, 40},   {22, 5, 35, 60},  {134, 15, 25, 40}, {191, 20, 40, 40},
               {85, 25, 35, 60}, {74, 20, 30, 60},  {121, 20, 30, 40}, {137, 30, 40, 40}, {141, 15, 25, 15},
               {144, 15, 25, 35}, {13, kEmptyWord, kEmptyWord, 0}};
  for (const auto& c : cases) {
    const EconomicLifetime* row = EconomicLifetimeRow(c.type);
    EXPECT_EQ(row->a, c.a) << c.type;
    EXPECT_EQ(row->b, c.b) << c.type;
    EXPECT_EQ(row->c, c.c) << c.type;
  }
}

TEST(ValuationSettingsTest, FlatLayoutCodes) {
  // Code 0 is one room with a kitchenette, 2 is 1+1 and 14 is 7+1. Codes 15 and 99 give one room
  // with neither kitchen nor kitchenette.
  const struct {
    std::uint32_t code;
    std::uint16_t rooms;
    std::uint16_t kitchens;
    bool kitchenette;
  } cases[] = {{0, 1, 0, true}, {2, 1, 1, false}, {5, 3, 0, true}, {14, 7, 1, false}, {15, 1, 0, false}, {99, 1, 0, false}};
  for (const auto& c : cases) {
    const FlatLayout layout = DecodeFlatLayoutType(c.code);
    EXPECT_EQ(layout.rooms, c.rooms) << c.code;
    EXPECT_EQ(layout.kitchens, c.kitchens) << c.code;
    EXPECT_EQ(layout.kitchenette, c.kitchenette) << c.code;
  }
  EXPECT_STREQ(FindSelItem(0, FlatLayoutItems())->text, "garsoniéra"_cp);
  EXPECT_STREQ(FindSelItem(99, FlatLayoutItems())->text, "jiný"_cp);
}

TEST(ValuationSettingsTest, FormatLayout) {
  // The arguments are rooms, kitchens and kitchenette. A kitchen count of 0 is dropped when there
  // is a kitchenette, giving 3+kk, but written when there is none. Empty words count as 0, hence
  // 0+0.
  EXPECT_STREQ(FormatLayout(3, 0, true).c_str(), "3+kk");
  EXPECT_STREQ(FormatLayout(2, 1, false).c_str(), "2+1");
  EXPECT_STREQ(FormatLayout(2, 1, true).c_str(), "2+1+kk");
  EXPECT_STREQ(FormatLayout(kEmptyWord, kEmptyWord, false).c_str(), "0+0");
  EXPECT_STREQ(FormatFlatLayouts(nullptr).c_str(), "");
}

}  // namespace
