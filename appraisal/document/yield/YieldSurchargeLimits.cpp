/*
 * Decides whether the energy and the physical-risk surcharges of the capitalisation rate are
 * acceptable. Each refusal function answers a message for the user, or null when it has no
 * objection. The energy check compares the value with the limits of the building's class, while
 * the physical-risk check first searches the appraisal for a very high hazard and only then looks
 * at the value.
 */
#include "appraisal/document/yield/YieldSurchargeLimits.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string>

namespace {

// A hazard of this level, or a score above the other, is very high.
constexpr std::uint32_t kVeryHighHazardLevel = 5;
constexpr std::uint32_t kVeryHighHazardScore = 50;

// The bounds are repeated in the wording of all four messages, so a changed number has to be
// changed in the texts too.
const EnergySurchargeLimits surchargeClassAB = {
    -1.0, 0.0,
    "Pro budovu kategorie PENB A nebo B může být přirážka nejméně -1.0%."_cp,
    "Pro budovu kategorie PENB A nebo B může být přirážka nejvíce 0.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB A nebo B může být přirážka nejméně -1.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB A nebo B může být přirážka nejvíce 0.0%."_cp};
const EnergySurchargeLimits surchargeClassCD = {
    0.0, 2.0,
    "Pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp,
    "Pro budovu kategorie PENB C nebo D může být přirážka nejvíce 2.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB C nebo D může být přirážka nejvíce 2.0%."_cp};
// The lower bound lies above 0, so a surcharge of 0 is refused for these classes.
const EnergySurchargeLimits surchargeClassEFG = {
    0.2, 5.0,
    "Pro budovu kategorie PENB E, F nebo G může být přirážka nejméně 0.2%."_cp,
    "Pro budovu kategorie PENB E, F nebo G může být přirážka nejvíce 5.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB E, F nebo G může být přirážka nejméně 0.2%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB E, F nebo G může být přirážka nejvíce 5.0%."_cp};
// Spans the range from the lowest bound of the other classes to their highest, as the class is not
// known.
const EnergySurchargeLimits surchargeClassNone = {
    -1.0, 5.0,
    "Pro budovu bez určené kategorie PENB může být přirážka nejméně -1.0%."_cp,
    "Pro budovu bez určené kategorie PENB může být přirážka nejvíce 5.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu bez určené kategorie PENB může být přirážka nejméně -1.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu bez určené kategorie PENB může být přirážka nejvíce 5.0%."_cp};

// Each name is the middle part of an item path under "Rizika.FyzickaRizikaHS", so the spelling
// must match the data.
const char* const physicalHazards[] = {
    "HeatStress", "RiverFlood", "DroughtStress",     "Earthquake", "SeaLevelRise", "FireWeatherStress",
    "PrecipitationStress", "TropicalCyclone", "ExtratropicalStorm", "FlashFlood", "Hail", "StormSurge",
    "Tornado",    "Tsunami",    "Wildfire",          "GlobalLandslide", "ColdStress"};

}  // namespace

const EnergySurchargeLimits& EnergySurchargeLimitsOfClass(std::uint32_t energyClass) {
  switch (energyClass) {
    case 1: case 2: return surchargeClassAB;
    case 3: case 4: return surchargeClassCD;
    case 5: case 6: case 7: return surchargeClassEFG;
    default: return surchargeClassNone;
  }
}

const char* EnergySurchargeRefusal(std::uint32_t energyClass, double surcharge) {
  const EnergySurchargeLimits& limits = EnergySurchargeLimitsOfClass(energyClass);
  // Both bounds are themselves allowed: for class C a surcharge of 2.0 passes and 2.1 is refused.
  // An empty surcharge (NaN) fails both comparisons and so gives no message.
  if (surcharge < limits.least) return limits.leastMessage;
  if (surcharge > limits.most) return limits.mostMessage;
  return nullptr;
}

bool HasVeryHighPhysicalRisk(TKXDataObject& root) {
  // Until the risks are loaded the hazards are not read, and the answer is that there is no very
  // high one.
  if (!root.GetBool("Rizika.FyzickaRizikaHS.Loaded")) return false;
  for (const char* hazard : physicalHazards) {
    const std::uint32_t level = root.GetDword(("Rizika.FyzickaRizikaHS." + std::string(hazard) + ".Value").c_str());
    // An empty value has to be skipped before the comparisons below, which would treat it as a
    // number.
    if (is_NaN(level)) continue;
    // One item may hold either a level or a score. Values of 4 and 50 do not count as very high, 5
    // and 51 do, and the first such hazard ends the search.
    if (level == kVeryHighHazardLevel || level > kVeryHighHazardScore) return true;
  }
  return false;
}

const char* PhysicalRiskSurchargeRefusal(TKXDataObject& root, double surcharge) {
  // Without a very high hazard any surcharge is accepted, even an empty one.
  if (!HasVeryHighPhysicalRisk(root)) return nullptr;
  // With such a hazard an empty surcharge is refused, and so is 0.004, while 0.005 is just enough.
  // The NaN test states the empty case openly.
  if (!std::isnan(surcharge) && std::fabs(surcharge) >= kLeastPhysicalRiskSurcharge) return nullptr;
  return "Hodnota přirážky musí být větší než 0.0. Fyzická rizika z velmi vysokým rizikem musí být zohledněna v přirážce ke kapitalizační míře."_cp;
}
