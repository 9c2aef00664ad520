#pragma once

#include <cstdint>
#include <optional>

class TKXDataObject;
struct SelItem;

// The capitalisation rate built up from its components, and the other figures the market
// yield frame derives as the user edits: maintenance by the building's age and the remaining
// economic lifetime by the year of construction.

// A category of property ("MK kategorie nemovitosti code") with the rate it suggests and the
// bounds of that rate, in percent.
struct CapRateCategory {
  std::uint32_t id;
  double defaultRate;
  double minimum;
  double maximum;
};

// The choice tables of the category, the location rating ("MK rating lokality code", 0
// "prémiová" to 4 "jiná") and the country ("MK riziko zeme code", 0 "Česká republika (CZ)" to
// 5 "jiná").
const SelItem* CapRateCategoryItems();
const SelItem* LocationRatingItems();
const SelItem* CountryRiskItems();

// The category's row; null for an id the table lacks.
const CapRateCategory* FindCapRateCategory(std::uint32_t id);
// The surcharge of the location rating for the category, and of the country; 0 for ids the
// tables lack.
double LocationRatingRate(std::uint32_t category, std::uint32_t rating);
double CountryRiskRate(std::uint32_t country);
// The rating and the country whose rate the user types ("jiná").
inline constexpr std::uint32_t kOtherLocationRating = 4;
inline constexpr std::uint32_t kOtherCountry = 5;

// The eight components of the rate ("MK kategorie nemovitosti" …) in the order they are summed.
inline constexpr const char* kCapRateComponents[] = {
    "MK kategorie nemovitosti", "MK rating lokality", "MK riziko volatility",     "MK riziko zeme",
    "MK stav budovy",           "MK energeticka narocnost", "MK fyzicka rizika", "MK individualni",
};

// The sum of the components in their order, unrounded; empty when any is empty.
double CapRateTotal(TKXDataObject& data);
// Writes the total into "Urok" and "Mira kapitalizace".
void WriteCapRateTotal(TKXDataObject& data);

// The maintenance rate, in percent of the reproduction price, of a building of the age in
// years: 1.5 up to 5, 2.0 up to 15, 2.5 up to 30, 3.0 above (and for an unknown age).
double MaintenanceRateByAge(std::uint16_t age);

// The remaining economic lifetime of the property type built (or last wholly rebuilt) in the
// year, counted to the current year of the program's clock; a year without value counts as
// the current one. Never below 0.
std::uint16_t RemainingEconomicLifetime(std::uint16_t propertyType, std::optional<std::int32_t> year);
// The year of the program's clock.
std::int32_t ClockYear();
