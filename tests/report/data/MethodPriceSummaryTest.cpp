#include "report/data/RecapitulationTotals.h"

#include "core/data/KXDataClassObject.h"
#include "tests/report/data/ReportRecordStandIns.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using reportdatatest::ReportRecord;

// The real cost and yield methods, listed by the report's recapitulations.
class MethodPriceSummaryTest : public valuationmethodstest::ValuationMethodsTest {
 protected:
  static void SetUpTestSuite() {
    ValuationMethodsTest::SetUpTestSuite();
    reportdatatest::DeclareReportRecordStandIns();
  }

  TKXDataClassObject record = ReportRecord("DC_REKAPITULACE_V");
};

// 968 m³ at 6 500 Kč/m³ with 47 % wear: reproduction 6 292 000 Kč, value 3 334 760 Kč.
TEST_F(MethodPriceSummaryTest, EveryRecapitulationListsTheCostValuedHousesPrice) {
  TKXObject* house = AddHouse(0, "968", 6500, 47);
  const MethodPriceSummary prices = ComputeMethodPriceSummary(*house->GetMethod(0));
  const struct {
    RecapitulationType type;
    double price;
  } cases[] = {
      {rtWithoutAdjustments, 3334760},      {rtCostWithoutAdjustments, 3334760},
      {rtWithoutDepreciation, 3334760},     {rtCostWithoutDepreciation, 6292000},
      {rtResulting, 3334760},               {rtCostWithoutKp, 3334760},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    StartRecapitulation(record, c.type);
    AddRecapitulationItem(record, prices);
    EXPECT_EQ(record.GetDouble("CenaItem"), c.price);
    EXPECT_EQ(record.GetDouble("CenaSection"), c.price);
    EXPECT_EQ(record.GetDouble("CenaCelkem"), c.price);
  }
}

// The yield method prices no costs: its cost prices are empty, and so is a cost total it
// enters, while the recapitulations of every method list its value.
TEST_F(MethodPriceSummaryTest, AMethodWithoutCostsListsItsValueAndNoCostPrice) {
  AddHouse(0, "100", 1000, 0);
  TKXObject* rent = AddObject(yields, 0);
  TKXDataClassObject& data = rent->GetMethod(0)->GetData();
  Append(data, "Vynosy").SetDouble("Hodnota", 10000);
  data.SetDouble("Procento pronajmuti", 100);
  data.SetDouble("Urok", 5);
  data.SetDouble("Udrzba P", 1);
  const MethodPriceSummary prices = ComputeMethodPriceSummary(*rent->GetMethod(0));
  EXPECT_EQ(prices.resulting, 180000);
  EXPECT_EQ(prices.withoutAdjustments, 180000);
  EXPECT_EQ(prices.withoutDepreciation, 180000);
  EXPECT_TRUE(std::isnan(prices.costWithoutAdjustments));
  EXPECT_TRUE(std::isnan(prices.costWithoutDepreciation));
  EXPECT_TRUE(std::isnan(prices.costWithoutKp));
  StartRecapitulation(record, rtCostWithoutKp);
  AddRecapitulationItem(record, prices);
  EXPECT_TRUE(std::isnan(record.GetDouble("CenaCelkem")));
}

}  // namespace
