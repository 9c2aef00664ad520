/*
 * Checks that an object's cost method fills the status bar's summary with its own figures, and
 * that a method hands its values to the methods linked with it.
 */
#include "app/mainwindow/status/ObjectSummary.h"
#include "app/mainwindow/status/StatusSummary.h"

#include "tests/review/TestMethodology.h"
#include "tests/review/ValuationMethodsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ObjectSummaryTest : public valuationmethodstest::ValuationMethodsTest {};

// 968 m³ at 6 500 Kč/m³ with 47 % wear: the bar shows what the cost method reports.
TEST_F(ObjectSummaryTest, TheBarShowsWhatTheObjectsMethodReports) {
  TKXObject* house = AddHouse(0, "968", 6500, 47);
  TStatusSummary summary;
  summary.Request(48);
  // Preset to a number, so the NaN expected below proves that the call cleared it.
  summary.VH[0] = 1;
  SummariseObjectMethod(summary, *house->GetMethod(0));
  EXPECT_EQ(summary.requested, (1u << 2) | (1u << 4) | (1u << 5) | (1u << 14) | (1u << 23));
  EXPECT_EQ(summary.JC, 6500);
  EXPECT_EQ(summary.JM, 968);
  EXPECT_EQ(summary.OL, 47);
  // 968 * 6500 = 6292000, and the 53 % left after wear gives 3334760.
  EXPECT_EQ(summary.CC, 3334760);
  EXPECT_TRUE(std::isnan(summary.VH[0])) << "the appraisal's figures are not the object's";
}

TEST(ObjectMethodLinkTest, LinkedMethodsTakeOverTheValuesThatFitTheirData) {
  reviewtest::TestMethodology methodology;
  TKXReview review(methodology.methodology);
  TKXObject* object = reviewtest::AddObject(review, methodology.buildings);
  TKXMethod& cost = *object->GetMethod(0);
  TKXMethod& yield = *object->GetMethod(1);
  cost.GetData().SetDouble("Cena", 1500);
  cost.GetData().SetDouble("Plocha", 20);
  // The source has no "Najem", so the yield method takes over the price of 1500 but keeps its own
  // rent of 12.
  ShareValuesWithLinkedMethods(cost);
  EXPECT_EQ(yield.GetData().GetDouble("Cena"), 1500);
  EXPECT_EQ(yield.GetData().GetDouble("Najem"), 12.0) << "an item the source lacks stays";
}

}  // namespace
