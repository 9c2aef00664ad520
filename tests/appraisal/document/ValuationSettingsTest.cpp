#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

// The test program registers the program's banks at its start: the cost method of the code's
// bank, else the defaults.
TEST(ValuationSettingsTest, CostSettingsByTheCodesBankElseDefault) {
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

TEST(ValuationSettingsTest, YieldSettingsByGroupElseDefault) {
  const struct {
    std::uint32_t group;
    std::uint32_t row;
    bool autoMaintenance;
    bool rentalPeriod;
    bool lifetime;
    bool surcharge;
    std::uint8_t lower;
    std::uint8_t upper;
  } cases[] = {{1, 1, true, false, true, true, 4, 95},       {3, 3, false, false, false, false, 2, 95},
               {8, 8, false, false, false, false, 2, 100},   {102, 102, true, true, false, false, 4, 95},
               {900, 900, false, false, false, false, 2, 100}, {106, 999, false, false, false, false, 4, 95},
               {10, 999, false, false, false, false, 4, 95}};
  for (const auto& c : cases) {
    const YieldMethodSettingsRow* row = YieldMethodSettings(c.group);
    EXPECT_EQ(row->group, c.row) << c.group;
    EXPECT_EQ(row->autoMaintenance != 0, c.autoMaintenance) << c.group;
    EXPECT_EQ(row->rentalPeriod != 0, c.rentalPeriod) << c.group;
    EXPECT_EQ(row->economicLifetime != 0, c.lifetime) << c.group;
    EXPECT_EQ(row->surchargeRate != 0, c.surcharge) << c.group;
    EXPECT_EQ(row->lowerLimit, c.lower) << c.group;
    EXPECT_EQ(row->upperLimit, c.upper) << c.group;
    EXPECT_TRUE(row->fixedAmount && row->percentOfReproductionPrice) << c.group;
  }
  EXPECT_FALSE(YieldMethodSettings(2)->percentOfYields);
}

TEST(ValuationSettingsTest, EconomicLifetimeByPropertyType) {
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
  EXPECT_STREQ(FormatLayout(3, 0, true).c_str(), "3+kk");
  EXPECT_STREQ(FormatLayout(2, 1, false).c_str(), "2+1");
  EXPECT_STREQ(FormatLayout(2, 1, true).c_str(), "2+1+kk");
  EXPECT_STREQ(FormatLayout(kEmptyWord, kEmptyWord, false).c_str(), "0+0");
  EXPECT_STREQ(FormatFlatLayouts(nullptr).c_str(), "");
}

}  // namespace
