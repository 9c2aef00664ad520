/*
 * Checks how an easement lowers a price. The burden is the yearly benefit, rounded to hundredths,
 * times a number of years, and it is taken off the price. Each call also notes the incoming price
 * in the record's Vychozi cena, whether or not the easement applies.
 */
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/EasementPrice.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct EasementCase {
  const char* name;
  double price;
  double benefit;
  std::uint8_t termKind;
  std::uint8_t years;
  double expected;
};

// For life and an indefinite term count as ten years, a fixed term as its years but at most five.
// So 1234.567 is rounded to 1234.57, times 10 is 12345.70, and 500000 leaves 487654.30; without
// rounding first it would be 487654.33. The result may go below zero.
TEST(EasementPrice, TheBurdenIsTheBenefitOverTheTerm) {
  const EasementCase cases[] = {
      {"for life", 500000.0, 1234.567, 0, 0, 487654.30},
      {"for life, larger", 1000000.0, 12345.678, 0, 0, 876543.20},
      {"three years", 1000000.0, 12345.678, 1, 3, 962962.96},
      {"eight years count as five", 1000000.0, 12345.678, 1, 8, 938271.60},
      {"five years", 1000000.0, 12345.678, 1, 5, 938271.60},
      {"indefinite as for life", 1000000.0, 12345.678, 2, 3, 876543.20},
      {"no years: the price to hundredths", 1234.5678, 100.0, 1, 0, 1234.57},
      {"a burden beyond the price goes below zero", 1000.0, 150.0, 0, 0, -500.0},
      {"a burden equal to the price", 1500.0, 150.0, 0, 0, 0.0},
  };
  for (const EasementCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject easement(&DC_VECNA_BREMENA);
    easement.SetBool("IsBremeno", true);
    easement.SetDouble("Uzitek", c.benefit);
    easement.SetByte("Druh doba", c.termKind);
    easement.SetByte("Doba", c.years);
    const double result = ApplyEasementToPrice(&easement, c.price);
    EXPECT_NEAR(result, c.expected, 1e-9);
    EXPECT_EQ(easement.GetDouble("Vychozi cena"), c.price);
  }
}

// IsBremeno is false in a new record, so the price comes back unrounded. A null easement is
// accepted and leaves the price alone too.
TEST(EasementPrice, AnEasementThatDoesNotApplyLeavesThePrice) {
  TKXDataClassObject easement(&DC_VECNA_BREMENA);
  easement.SetDouble("Uzitek", 12345.678);
  EXPECT_EQ(ApplyEasementToPrice(&easement, 1000000.123), 1000000.123);
  EXPECT_EQ(easement.GetDouble("Vychozi cena"), 1000000.123);
  EXPECT_EQ(ApplyEasementToPrice(nullptr, 42.0), 42.0);
}

TEST(EasementPrice, AnEmptyBenefitGivesAnEmptyPrice) {
  TKXDataClassObject easement(&DC_VECNA_BREMENA);
  easement.SetBool("IsBremeno", true);
  easement.SetDouble("Uzitek", KX_NaN);
  EXPECT_TRUE(std::isnan(ApplyEasementToPrice(&easement, 1000.0)));
  EXPECT_EQ(easement.GetDouble("Vychozi cena"), 1000.0);
}

}  // namespace
