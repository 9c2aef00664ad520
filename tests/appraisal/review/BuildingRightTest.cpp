/*
 * Checks how a building right is valued: the computation starts from the whole property value,
 * subtracts the deductions, returns the rest and stores it both in the input record and in a newly
 * filled result. The fixture loads a complete input record before each of its tests, which then
 * empty or replace single fields. The discount helper is tested separately, with its rate given in
 * percent.
 */
#include "appraisal/review/recapitulation/BuildingRight.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AppraisalRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BuildingRightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recapitulation.SetDouble("PS Hodnota nemovitosti", 5000000);
    recapitulation.SetDouble("PS Hodnota pozemku", 1000000);
    recapitulation.SetDword("PS Platnost prava", 50);
    recapitulation.SetDword("PS Zivotnost", 80);
    recapitulation.SetDouble("PS Kapitalizacni mira", 5);
    recapitulation.SetDouble("PS Odskodneni sazba", 50);
    recapitulation.SetDouble("PS Rizika sazba", 10);
    // NaN marks an empty field, so the base case carries no fee deduction.
    recapitulation.SetDouble("PS Stavebni plat", KX_NaN);
  }

  TKXDataClassObject recapitulation{&DC_REKAPITULACE};
  std::unique_ptr<TKXDataClassObject> result;
};

TEST_F(BuildingRightTest, DeductsDiscountedLandCompensationAndRisk) {
  const double value = ComputeBuildingRightValue(recapitulation, result);
  ASSERT_TRUE(result);
  EXPECT_DOUBLE_EQ(result->GetDouble("Hodnota staveb"), 4000000);
  EXPECT_NEAR(result->GetDouble("Srazka ZDP"), 87203.726972, 1e-5);  // 1 000 000 / 1.05^50
  // Equals 4 000 000 × 50 % × (1 - (1.05^50 - 1) / (1.05^80 - 1)) / 1.05^50: the building's
  // remaining worth after 50 of 80 years, about 78.4 %, discounted to today.
  EXPECT_NEAR(result->GetDouble("Srazka OZB"), 136813.994897, 1e-5);
  // 10 % of the full 5 000 000, land included.
  EXPECT_DOUBLE_EQ(result->GetDouble("Srazka OSR"), 500000);
  EXPECT_NEAR(value, 4275982.278131, 1e-5);
  EXPECT_DOUBLE_EQ(recapitulation.GetDouble("PS Hodnota prava stavby"), value);
  EXPECT_DOUBLE_EQ(result->GetDouble("Hodnota prava stavby"), value);
}

TEST_F(BuildingRightTest, FeeIsDeductedAtItsPresentValueAndEmptyLandCountsAsNone) {
  recapitulation.SetDouble("PS Stavebni plat", 12000);
  recapitulation.SetDouble("PS Odskodneni sazba", KX_NaN);
  recapitulation.SetDouble("PS Rizika sazba", KX_NaN);
  recapitulation.SetDouble("PS Hodnota pozemku", KX_NaN);
  const double value = ComputeBuildingRightValue(recapitulation, result);
  EXPECT_NEAR(result->GetDouble("Srazka STP"), 219071.105527, 1e-5);  // 12 000 × A(5 %, 50)
  EXPECT_DOUBLE_EQ(result->GetDouble("Srazka ZDP"), 0);
  EXPECT_NEAR(value, 5000000 - 219071.105527, 1e-5);
}

TEST_F(BuildingRightTest, MissingInputGivesZeroAndWritesNothing) {
  const char* inputs[] = {"PS Hodnota nemovitosti", "PS Platnost prava", "PS Zivotnost", "PS Kapitalizacni mira"};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    // Restores the input emptied by the previous pass, so that one field at a time is missing.
    SetUp();
    // The 7 must survive, which shows that the early exit leaves the old value alone.
    recapitulation.SetDouble("PS Hodnota prava stavby", 7);
    if (recapitulation.TestData(input) == dtDword)
      recapitulation.SetDword(input, kEmptyDword);
    else
      recapitulation.SetDouble(input, KX_NaN);
    result.reset();
    EXPECT_EQ(ComputeBuildingRightValue(recapitulation, result), 0.0);
    EXPECT_FALSE(result);
    EXPECT_EQ(recapitulation.GetDouble("PS Hodnota prava stavby"), 7);
  }
  SetUp();
  recapitulation.SetDword("PS Zivotnost", 0);
  EXPECT_EQ(ComputeBuildingRightValue(recapitulation, result), 0.0);
}

TEST(DiscountFactorOverRate, IsTheReciprocalOfRateTimesCompoundedGrowth) {
  EXPECT_NEAR(DiscountFactorOverRate(5, 50), 1.0 / (0.05 * 11.467399785753), 1e-9);
  // Zero years give a growth of 1, leaving 1 / 0.10.
  EXPECT_DOUBLE_EQ(DiscountFactorOverRate(10, 0), 10.0);
}

}  // namespace
