/*
 * Checks how an appraisal's usual prices turn into the pledge values of its review section. Each
 * case writes its inputs into one root record, runs ComputeHbPledgeValues on that record and reads
 * the results back from it, so inputs and results share the same storage. The record lives through
 * all cases of a test, which means results of an earlier case are still there when the next one
 * starts.
 */
#include "services/banks/csob/mortgage/HbPledgeValues.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AllBankRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An appraisal's root record with a building type, a coefficient and the three usual prices.
class HbPledgeValuesTest : public ::testing::Test {
 protected:
  HbPledgeValuesTest() : root(&DC_REVIEW_DATA) {}

  double Pledge(const char* item) { return root.GetDouble((std::string("SupervizeHB.Zastavni hodnota ") + item).c_str()); }
  void Prices(std::uint32_t buildingType, double coefficient, double current, double future, double minimum) {
    root.SetDword("Titulni strana.Typ stavby", buildingType);
    root.SetDouble("SupervizeHB.Koeficient nemovitosti", coefficient);
    root.SetDouble("Rekapitulace.Obvykla cena SS", current);
    root.SetDouble("Rekapitulace.Obvykla cena BS", future);
    root.SetDouble("Rekapitulace.Obvykla cena min", minimum);
    // The variant prices and flags are filled in on each call, so that values left empty and flags
    // found cleared afterwards are the work of the computation.
    root.SetDouble("Rekapitulace.Obvykla cena SS var", 800000);
    root.SetDouble("Rekapitulace.Obvykla cena BS var", 900000);
    root.SetBool("Rekapitulace.Is varianta stavajici", true);
    root.SetBool("Rekapitulace.Is varianta budouci", true);
  }

  TKXDataClassObject root;
};

TEST_F(HbPledgeValuesTest, PricesTimesTheCoefficientRoundHalfUpToThousands) {
  struct Case {
    double price;
    double coefficient;
    double pledge;
  };
  // The product is what gets rounded: 999500 * 0.5 = 499750 gives 500000, and 2345678 * 0.85 =
  // 1993826.3 gives 1994000. A missing coefficient counts as 1. The missing price comes last,
  // after a pledge of 0 was stored, so it passes only if the old result is overwritten.
  const Case cases[] = {{999500, 0.5, 500000},   {1234567, KX_NaN, 1235000}, {2345678.0, 0.85, 1994000},
                        {1500, 1.0, 2000},       {1499.99, 1.0, 1000},       {499, 1.0, 0},
                        {KX_NaN, 1.0, KX_NaN}};
  for (const Case& c : cases) {
    Prices(1, c.coefficient, c.price, 5000000, 4000000);
    ComputeHbPledgeValues(root);
    const double pledge = Pledge("stavajici");
    // NaN is unequal even to itself, so a missing value needs its own check.
    if (std::isnan(c.pledge))
      EXPECT_TRUE(std::isnan(pledge)) << c.price;
    else
      EXPECT_EQ(pledge, c.pledge) << c.price << " k " << c.coefficient;
  }
}

// Class 1 (type 1) values the current state alone, class 2 (type 2) the future state too and
// class 3 (type 4) the minimum as well; the variants are never valued and their flags clear.
TEST_F(HbPledgeValuesTest, TheBuildingStateClassDecidesWhichValuesAreSet) {
  struct Case {
    std::uint32_t buildingType;
    double future;
    double minimum;
  };
  // The minimum of 750400 becomes 750000, which shows that it is rounded like the other values.
  for (const Case& c : {Case{1, KX_NaN, KX_NaN}, Case{2, 1500000, KX_NaN}, Case{4, 1500000, 750000}}) {
    Prices(c.buildingType, 1.0, 1000000, 1500000, 750400);
    ComputeHbPledgeValues(root);
    EXPECT_EQ(Pledge("stavajici"), 1000000) << c.buildingType;
    if (std::isnan(c.future))
      EXPECT_TRUE(std::isnan(Pledge("budouci"))) << c.buildingType;
    else
      EXPECT_EQ(Pledge("budouci"), c.future) << c.buildingType;
    if (std::isnan(c.minimum))
      EXPECT_TRUE(std::isnan(Pledge("minimalni"))) << c.buildingType;
    else
      EXPECT_EQ(Pledge("minimalni"), c.minimum) << c.buildingType;
    EXPECT_TRUE(std::isnan(Pledge("stavajici varianta")));
    EXPECT_TRUE(std::isnan(Pledge("budouci varianta")));
    EXPECT_FALSE(root.GetBool("Rekapitulace.Is varianta stavajici"));
    EXPECT_FALSE(root.GetBool("Rekapitulace.Is varianta budouci"));
  }
}

}  // namespace
