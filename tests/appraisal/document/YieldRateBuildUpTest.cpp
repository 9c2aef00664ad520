/*
 * Checks the tables and rules that build up a yield rate: rate ranges by category, surcharges for
 * location, country risk and age, remaining lifetime, and the limits past which a surcharge is
 * refused. Plain functions are fed codes and compared with tables written out here, while the
 * total and the hazard test write fields into the fixture's data trees first and then let the
 * functions read them. Empty numbers, words and codes have expectations of their own.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "appraisal/document/yield/YieldSurchargeLimits.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <chrono>
#include <string>

namespace {

using YieldRateBuildUpTest = ValuationTest;

// Counts up to the row whose id is kSelItemEnd and leaves that row out; a list without it would be
// read past its end.
std::size_t RowCount(const SelItem* items) {
  std::size_t count = 0;
  while (items[count].id != kSelItemEnd) ++count;
  return count;
}

TEST_F(YieldRateBuildUpTest, CategoriesWithTheirRates) {
  EXPECT_EQ(RowCount(CapRateCategoryItems()), 8u);
  EXPECT_EQ(std::string(CapRateCategoryItems()[6].text), "Nemovitosti sloužící zemědělství a lesnictví"_cp);
  const CapRateCategory* office = FindCapRateCategory(1);
  // Stops the test on null, because the following lines dereference the result.
  ASSERT_NE(office, nullptr);
  EXPECT_EQ(office->defaultRate, 4.5);
  EXPECT_EQ(office->minimum, 3.0);
  EXPECT_EQ(office->maximum, 5.5);
  EXPECT_EQ(FindCapRateCategory(7)->maximum, 10.0);
  EXPECT_EQ(FindCapRateCategory(8), nullptr);
}

TEST_F(YieldRateBuildUpTest, LocationRatingByCategory) {
  EXPECT_EQ(RowCount(LocationRatingItems()), 5u);
  const struct {
    std::uint32_t category;
    double rates[5];
  } cases[] = {{0, {0, 1, 2, 2.5, 0}}, {1, {0, 1, 1.5, 2, 0}}, {6, {0, 0, 0, 0, 0}},
               {3, {0, 0.5, 1, 1.5, 0}}, {7, {0, 0.5, 1, 1.5, 0}}};
  for (const auto& c : cases)
    for (std::uint32_t rating = 0; rating < 5; ++rating)
      EXPECT_EQ(LocationRatingRate(c.category, rating), c.rates[rating]) << c.category << " " << rating;
  // Ratings run from 0 to 4, so 5 lies past the list and adds nothing.
  EXPECT_EQ(LocationRatingRate(1, 5), 0);
}

TEST_F(YieldRateBuildUpTest, CountryRisk) {
  EXPECT_EQ(RowCount(CountryRiskItems()), 6u);
  // Seven codes are tried although the list has six rows; the last one must give 0.
  const double rates[] = {0.25, 0.5, 0, 0, 1, 0, 0};
  for (std::uint32_t country = 0; country < 7; ++country) EXPECT_EQ(CountryRiskRate(country), rates[country]);
}

TEST_F(YieldRateBuildUpTest, TotalOfTheEightComponents) {
  // The eight values add up to 7.25, and the sum must land in both total fields.
  const double components[] = {4.5, 1.5, 0.5, 0.25, 0, 0.2, 0, 0.3};
  for (std::size_t i = 0; i < 8; ++i) yield->SetDouble(kCapRateComponents[i], components[i]);
  WriteCapRateTotal(*yield);
  EXPECT_DOUBLE_EQ(yield->GetDouble("Urok"), 7.25);
  EXPECT_DOUBLE_EQ(yield->GetDouble("Mira kapitalizace"), 7.25);
  // A single empty component must empty both totals instead of counting as 0.
  yield->SetDouble("MK stav budovy", KX_NaN);
  WriteCapRateTotal(*yield);
  EXPECT_TRUE(is_NaN(yield->GetDouble("Urok")));
  EXPECT_TRUE(is_NaN(yield->GetDouble("Mira kapitalizace")));
}

TEST_F(YieldRateBuildUpTest, MaintenanceByAge) {
  // Both edges of the age bands are tried: up to 5, 6 to 15, 16 to 30, and from 31. An empty age
  // gets the highest rate.
  const struct {
    std::uint16_t age;
    double rate;
  } cases[] = {{0, 1.5}, {5, 1.5}, {6, 2.0}, {15, 2.0}, {16, 2.5}, {30, 2.5}, {31, 3.0}, {kEmptyWord, 3.0}};
  for (const auto& c : cases) EXPECT_EQ(MaintenanceRateByAge(c.age), c.rate) << c.age;
}

TEST_F(YieldRateBuildUpTest, LifetimeByTheClockYear) {
  // Noon of 1 July 2025.
  const rtl_clock::FixedTime time(rtl_clock::TimePoint(std::chrono::seconds(1751371200)));
  EXPECT_EQ(ClockYear(), 2025);
  // 1990 is 35 years before the fixed clock year, and 60 - 35 = 25. Without a year the full 60
  // remain; for 1900 the result stops at 0 instead of going negative.
  EXPECT_EQ(RemainingEconomicLifetime(21, 1990), 25);
  EXPECT_EQ(RemainingEconomicLifetime(21, std::nullopt), 60);
  EXPECT_EQ(RemainingEconomicLifetime(21, 1900), 0);
  EXPECT_EQ(RemainingEconomicLifetime(9998, 2000), 0);
}

TEST_F(YieldRateBuildUpTest, EnergySurchargeLimitsByClass) {
  const struct {
    std::uint32_t energyClass;
    double surcharge;
    const char* refusal;  // null: accepted
  } cases[] = {
      {3, -0.1, "Pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp},
      {4, 2.1, "Pro budovu kategorie PENB C nebo D může být přirážka nejvíce 2.0%."_cp},
      {3, 0, nullptr},
      {1, -1.0, nullptr},
      {2, 0.1, "Pro budovu kategorie PENB A nebo B může být přirážka nejvíce 0.0%."_cp},
      {5, 0.1, "Pro budovu kategorie PENB E, F nebo G může být přirážka nejméně 0.2%."_cp},
      {7, 4.0, nullptr},
      {6, 5.1, "Pro budovu kategorie PENB E, F nebo G může být přirážka nejvíce 5.0%."_cp},
      {0, -1.1, "Pro budovu bez určené kategorie PENB může být přirážka nejméně -1.0%."_cp},
      {kEmptyDword, 4.0, nullptr},
  };
  for (const auto& c : cases) {
    const char* refusal = EnergySurchargeRefusal(c.energyClass, c.surcharge);
    // Null becomes an empty string on both sides, since std::string must not be built from a null
    // pointer.
    EXPECT_EQ(std::string(refusal ? refusal : ""), std::string(c.refusal ? c.refusal : ""))
        << c.energyClass << " " << c.surcharge;
  }
}

TEST_F(YieldRateBuildUpTest, EmptyHazardIsNotAssessed) {
  TKXDataObject* risks = root->GetDataObject("Rizika.FyzickaRizikaHS");
  risks->CreateDataObject("Hail", TKXDataObject::kNoIndex);
  root->SetBool("Rizika.FyzickaRizikaHS.Loaded", true);
  // The hazard is present and loaded but holds no value, which must not count as a very high risk.
  root->SetDword("Rizika.FyzickaRizikaHS.Hail.Value", kEmptyDword);
  EXPECT_FALSE(HasVeryHighPhysicalRisk(*root));
  EXPECT_EQ(PhysicalRiskSurchargeRefusal(*root, 0), nullptr);
  root->SetDword("Rizika.FyzickaRizikaHS.Hail.Value", 5);
  EXPECT_NE(PhysicalRiskSurchargeRefusal(*root, 0.004), nullptr);
  EXPECT_EQ(PhysicalRiskSurchargeRefusal(*root, -0.005), nullptr);
}

}  // namespace
