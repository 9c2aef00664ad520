/*
 * Checks how ComputeAgriculturalLandItem turns the method prices of one land section into three
 * components and a price, all rounded to hundredths. Each table row names a section, its methods
 * in order and the item expected.
 */
#include "report/data/LandTotals.h"

#include "tests/report/data/ReportRecordStandIns.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using reportdatatest::kNoValue;

// The four expected numbers are index, bpej, hrre and price, in that order.
struct LandItemCase {
  const char* name;
  const char* section;
  std::vector<LandMethodPrice> methods;
  AgriculturalLandItem expected;
};

// With a yield and at least one comparison, the price is (index + bpej + 2 * hrre) / 3: for all
// three, (10 + 20 + 62) / 3 = 30.67. If either side is missing, the components are simply added.
// Orchards and forests take the price of their single method as the yield, and the orchard with
// two methods gets zeros.
TEST(AgriculturalLandItemTest, WeighsTheYieldTwiceAgainstTheComparisons) {
  const LandItemCase cases[] = {
      {"grassland", "SG_TRAVNI_POROST", {{"ZS bpejporov", 90.0}, {"ZS trava hrre", 30.0}}, {0.0, 90.0, 30.0, 50.0}},
      {"arable land", "SG_ORNA_PUDA", {{"ZS jtcporov", 100.0}, {"ZS hrre", 40.0}}, {100.0, 0.0, 40.0, 60.0}},
      {"all three", "SG_ORNA_PUDA",
       {{"ZS jtcporov", 10.0}, {"ZS bpejporov", 20.0}, {"ZS hrre", 31.0}}, {10.0, 20.0, 31.0, 30.67}},
      {"no yield: plain sum", "SG_ORNA_PUDA", {{"ZS jtcporov", 12.5}, {"ZS bpejporov", 7.25}}, {12.5, 7.25, 0.0, 19.75}},
      {"yield alone", "SG_TRAVNI_POROST", {{"ZS trava hrre", 44.444}}, {0.0, 0.0, 44.44, 44.44}},
      // Arable land's yield variant means nothing to grassland, and the other way round.
      {"foreign yield variant", "SG_TRAVNI_POROST", {{"ZS bpejporov", 9.0}, {"ZS hrre", 30.0}}, {0.0, 9.0, 0.0, 9.0}},
      {"later method wins", "SG_ORNA_PUDA",
       {{"ZS bpejporov", 9.0}, {"ZS bpejporov", 12.0}, {"ZS hrre", 3.0}}, {0.0, 12.0, 3.0, 6.0}},
      {"empty prices are skipped", "SG_ORNA_PUDA",
       {{"ZS bpejporov", 9.0}, {"ZS bpejporov", kNoValue}, {"ZS hrre", kNoValue}}, {0.0, 9.0, 0.0, 9.0}},
      {"components to hundredths", "SG_ORNA_PUDA", {{"ZS bpejporov", 1.006}, {"ZS hrre", 2.674}}, {0.0, 1.01, 2.67, 2.12}},
      {"orchard with one method", "SG_SADY", {{"ZS sady", 123.456}}, {0.0, 0.0, 123.46, 123.46}},
      {"forest with one method", "SG_LESY", {{"ZS lesy", 7.0}}, {0.0, 0.0, 7.0, 7.0}},
      {"orchard with two methods", "SG_SADY", {{"ZS sady", 1.0}, {"ZS sady", 2.0}}, {0.0, 0.0, 0.0, 0.0}},
      {"vineyard without a price", "SG_VINICE", {{"ZS vinice", kNoValue}}, {0.0, 0.0, 0.0, 0.0}},
      {"building land", "SG_POZEMKY", {{"ZS hrre", 30.0}}, {0.0, 0.0, 0.0, 0.0}},
  };
  for (const LandItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AgriculturalLandItem item = ComputeAgriculturalLandItem(c.section, c.methods);
    // Allows only a rounding difference in the last bits, so the function itself has to round to
    // hundredths.
    EXPECT_DOUBLE_EQ(item.index, c.expected.index);
    EXPECT_DOUBLE_EQ(item.bpej, c.expected.bpej);
    EXPECT_DOUBLE_EQ(item.hrre, c.expected.hrre);
    EXPECT_DOUBLE_EQ(item.price, c.expected.price);
  }
}

}  // namespace
