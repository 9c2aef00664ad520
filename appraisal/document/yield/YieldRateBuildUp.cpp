/*
 * Holds the percentage tables behind the capitalisation rate, adds its components up, and derives
 * the maintenance rate from a building's age and the remaining life from its year. The table
 * lookups touch no data object; only WriteCapRateTotal writes into one. The remaining life
 * combines the property type's row from YieldMethodSettings with the year of the program's clock.
 */
#include "appraisal/document/yield/YieldRateBuildUp.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>

namespace {

// The ids must agree with those in capRateCategories, which supplies the rates for the category
// chosen here.
const SelItem capRateCategoryItems[] = {
    PlainSelItem(0, "Rezidenční nemovitosti"_cp),
    PlainSelItem(1, "Nemovitosti pro kancelářské využití"_cp),
    PlainSelItem(2, "Nemovitosti pro maloobchod"),
    PlainSelItem(3, "Nákupní centrum, hypermarket"_cp),
    PlainSelItem(4, "Komerční nemovitosti"_cp),
    PlainSelItem(5, "Průmyslové objekty"_cp),
    PlainSelItem(6, "Nemovitosti sloužící zemědělství a lesnictví"_cp),
    PlainSelItem(7, "Jiné nemovitosti"_cp),
    kSelItemEndRow,
};

// Category 1, for example, suggests 4.5 percent and allows 3.0 to 5.5.
const CapRateCategory capRateCategories[] = {
    {0, 2.0, 1.0, 3.0}, {1, 4.5, 3.0, 5.5}, {2, 5.0, 4.0, 6.0}, {3, 6.0, 4.5, 7.5},
    {4, 7.0, 5.5, 8.5}, {5, 7.5, 5.5, 9.5}, {6, 4.0, 1.5, 4.0}, {7, 4.0, 1.0, 10.0},
};

const SelItem locationRatingItems[] = {
    PlainSelItem(0, "prémiová"_cp), PlainSelItem(1, "velmi dobrá"_cp), PlainSelItem(2, "dobrá"_cp),
    PlainSelItem(3, "průměrná"_cp), PlainSelItem(4, "jiná"_cp),        kSelItemEndRow,
};

// The surcharge of ratings 0 to 4 for the residential, the office and the agricultural
// categories, and for every other one.
constexpr double residentialRatingRates[] = {0, 1, 2, 2.5, 0};
constexpr double officeRatingRates[] = {0, 1, 1.5, 2, 0};
constexpr double agriculturalRatingRates[] = {0, 0, 0, 0, 0};
constexpr double otherRatingRates[] = {0, 0.5, 1, 1.5, 0};

const SelItem countryRiskItems[] = {
    PlainSelItem(0, "Česká republika (CZ)"_cp), PlainSelItem(1, "Slovensko (SK)"), PlainSelItem(2, "Rakousko (AT)"),
    PlainSelItem(3, "Německo (DE)"_cp),         PlainSelItem(4, "Polsko (PL)"),    PlainSelItem(5, "jiná"_cp),
    kSelItemEndRow,
};
// Indexed by the country id, so the order follows countryRiskItems. The last entry is 0 because
// the user types the rate for "jiná".
constexpr double countryRiskRates[] = {0.25, 0.5, 0.0, 0.0, 1.0, 0.0};

// The upper ages of the maintenance steps and their rates; above the last, the last rate.
struct MaintenanceStep {
  std::uint16_t upToAge;
  double rate;
};
// The steps must ascend, as the first one that reaches the age wins. The bounds are inclusive: age
// 15 gives 2.0 and age 16 gives 2.5.
constexpr MaintenanceStep maintenanceSteps[] = {{5, 1.5}, {15, 2.0}, {30, 2.5}};
constexpr double kOldBuildingMaintenance = 3.0;

}  // namespace

const SelItem* CapRateCategoryItems() { return capRateCategoryItems; }
const SelItem* LocationRatingItems() { return locationRatingItems; }
const SelItem* CountryRiskItems() { return countryRiskItems; }

const CapRateCategory* FindCapRateCategory(std::uint32_t id) {
  for (const CapRateCategory& category : capRateCategories)
    if (category.id == id) return &category;
  return nullptr;
}

double LocationRatingRate(std::uint32_t category, std::uint32_t rating) {
  // One length check covers all four arrays, so they must keep the same number of ratings.
  if (rating >= std::size(otherRatingRates)) return 0;
  switch (category) {
    case 0: return residentialRatingRates[rating];
    case 1: return officeRatingRates[rating];
    case 6: return agriculturalRatingRates[rating];
    default: return otherRatingRates[rating];
  }
}

double CountryRiskRate(std::uint32_t country) {
  return country < std::size(countryRiskRates) ? countryRiskRates[country] : 0;
}

double CapRateTotal(TKXDataObject& data) {
  double total = 0;
  for (const char* component : kCapRateComponents) {
    const double rate = data.GetDouble(component);
    // One empty component leaves the whole total empty, so a partly filled form shows no rate.
    // With 4.5, 1.0 and 0.25 filled in and the other five at 0 the total is 5.75.
    if (std::isnan(rate)) return KX_NaN;
    total += rate;
  }
  return total;
}

void WriteCapRateTotal(TKXDataObject& data) {
  const double total = CapRateTotal(data);
  // An empty total is written too, so no outdated rate remains in either item.
  data.SetDouble("Urok", total);
  data.SetDouble("Mira kapitalizace", total);
}

double MaintenanceRateByAge(std::uint16_t age) {
  if (is_NaN(age)) return kOldBuildingMaintenance;
  for (const MaintenanceStep& step : maintenanceSteps)
    if (age <= step.upToAge) return step.rate;
  return kOldBuildingMaintenance;
}

std::int32_t ClockYear() {
  const std::time_t now = std::chrono::system_clock::to_time_t(rtl_clock::Now());
  std::tm local{};
  // Local time decides the year, so it changes at local midnight. The field tm_year counts from
  // 1900.
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

std::uint16_t RemainingEconomicLifetime(std::uint16_t propertyType, std::optional<std::int32_t> year) {
  // The clock is read once, so the default year and the subtraction use the same value and cancel
  // out exactly.
  const std::int32_t current = ClockYear();
  const std::int32_t total = EconomicLifetimeRow(propertyType)->c;
  // A type with a total of 60 built in 1990 has 26 years left in 2024, and without a year the full
  // 60. The floor of 0 must come before the cast, since a negative number would wrap to a large
  // one.
  return std::uint16_t(std::max(0, total + year.value_or(current) - current));
}
