/*
 * Checks the capitalisation rate of yield variants and adds an error, tied to the item concerned,
 * for each rule broken. CheckMarketYieldVariant tests the rate itself, then the reasons given for
 * surcharges, the limits set by the energy class and the surcharge for physical risks. Property
 * types 173 and 174, and methodologies whose settings have no surcharge rate, leave after the
 * first test. CheckCkomYieldVariant compares rate and growth for two other variants, and
 * SurchargeEnergyClass finds the record that holds the energy class.
 */
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "document/common/AppraisalCodes.h"
#include "document/yield/YieldMethodComputation.h"
#include "document/yield/YieldMethodSettings.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string>

namespace {

// Half of one hundredth: a smaller amount, such as 0.004, rounds to 0.00 and counts as no
// surcharge.
constexpr double kLeastSurcharge = 0.005;
// A hazard of this level, or a score above the other, is very high.
constexpr std::uint32_t kVeryHighLevel = 5;
// The two scales are tested side by side: 5 and 51 are very high, while 4, 6 and 50 are not.
constexpr std::uint32_t kVeryHighScore = 50;

// Ties a surcharge to the item with its reason and to the message shown when that reason is
// missing. A further surcharge with a required reason needs just another row.
struct SurchargeNote {
  const char* surcharge;
  const char* note;
  const char* message;
};

const SurchargeNote surchargeNotes[] = {
    {"MK stav budovy", "MK stav budovy pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za stav budovy."_cp},
    {"MK energeticka narocnost", "MK energeticka narocnost pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za energetickou náročnost budovy."_cp},
    {"MK fyzicka rizika", "MK fyzicka rizika pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za fyzická rizika."_cp},
    {"MK individualni", "MK individualni pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití individuální přirážky."_cp},
};

// Both bounds are allowed values, in percent. The messages repeat the numbers as text, so a
// changed limit needs its message changed too.
struct EnergySurchargeLimits {
  double least;
  double most;
  const char* leastMessage;
  const char* mostMessage;
};

const EnergySurchargeLimits classAB = {
    -1.0, 0.0,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB A nebo B může být přirážka nejméně -1.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB A nebo B může být přirážka nejvíce 0.0%."_cp};
const EnergySurchargeLimits classCD = {
    0.0, 2.0,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB C nebo D může být přirážka nejvíce 2.0%."_cp};
const EnergySurchargeLimits classEFG = {
    0.2, 5.0,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB E, F nebo G může být přirážka nejméně 0.2%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu kategorie PENB E, F nebo G může být přirážka nejvíce 5.0%."_cp};
const EnergySurchargeLimits classNone = {
    -1.0, 5.0,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu bez určené kategorie PENB může být přirážka nejméně -1.0%."_cp,
    "Riziková přirážka za energetickou náročnost budovy může být pro budovu bez určené kategorie PENB může být přirážka nejvíce 5.0%."_cp};

// Each name is one part of an item path built in HasVeryHighPhysicalRisk, so the spelling must
// match the stored items exactly.
const char* const hazards[] = {"HeatStress",  "RiverFlood",       "DroughtStress",      "Earthquake",
                               "SeaLevelRise", "FireWeatherStress", "PrecipitationStress", "TropicalCyclone",
                               "ExtratropicalStorm", "FlashFlood", "Hail",  "StormSurge",
                               "Tornado",     "Tsunami",          "Wildfire",           "GlobalLandslide",
                               "ColdStress"};

// Classes 1 to 7 stand for A to G. Any other number gets the widest range, -1.0 to 5.0.
const EnergySurchargeLimits& LimitsOfClass(std::uint32_t energyClass) {
  switch (energyClass) {
    case 1: case 2: return classAB;
    case 3: case 4: return classCD;
    case 5: case 6: case 7: return classEFG;
    default: return classNone;
  }
}

void CheckSurchargeNotes(TKXDataObject* data, TKXConsistList& list) {
  for (const SurchargeNote& entry : surchargeNotes) {
    const double surcharge = data->GetDouble(entry.surcharge);
    // The absolute value makes reductions need a reason as well: -0.5 with an empty note is an
    // error, and so is 0.5. The error points at the note, which is what the user has to fill in.
    if (!std::isnan(surcharge) && std::fabs(surcharge) > kLeastSurcharge && data->GetString(entry.note).IsEmpty())
      list.AddError(entry.message, entry.note);
  }
}

// The range depends on the class: 2.5 is too much for class 3, where 2.0 is the most, but fits
// class 5, where 0.1 would be too little.
void CheckEnergySurcharge(TKXDataObject* data, std::uint32_t energyClass, TKXConsistList& list) {
  const EnergySurchargeLimits& limits = LimitsOfClass(energyClass);
  const double surcharge = data->GetDouble("MK energeticka narocnost");
  // A surcharge without value is reported with the message for the lower limit.
  if (std::isnan(surcharge) || surcharge < limits.least)
    list.AddError(limits.leastMessage, "MK energeticka narocnost");
  // A comparison with NaN is false, so an empty surcharge does not bring a second error here.
  if (surcharge > limits.most) list.AddError(limits.mostMessage, "MK energeticka narocnost");
}

bool HasVeryHighPhysicalRisk(TKXDataObject& root) {
  // Until the risk data is loaded no hazard is read and no risk is reported.
  if (!root.GetBool("Rizika.FyzickaRizikaHS.Loaded")) return false;
  for (const char* hazard : hazards) {
    // Builds a path such as "Rizika.FyzickaRizikaHS.Hail.Value". The temporary string lives to the
    // end of the full expression, so its characters stay valid during the call.
    const std::uint32_t level = root.GetDword(("Rizika.FyzickaRizikaHS." + std::string(hazard) + ".Value").c_str());
    // One very high hazard is enough, so the rest are not read.
    if (level == kVeryHighLevel || level > kVeryHighScore) return true;
  }
  return false;
}

// A surcharge left without value accounts for the risk no more than one of 0.
void CheckPhysicalRiskSurcharge(TKXDataObject& root, TKXDataObject* data, TKXConsistList& list) {
  if (!HasVeryHighPhysicalRisk(root)) return;
  const double surcharge = data->GetDouble("MK fyzicka rizika");
  if (std::isnan(surcharge) || std::fabs(surcharge) < kLeastSurcharge)
    list.AddError(
        "Hodnota přirážky musí být větší než 0.0. Fyzická rizika z velmi vysokým rizikem musí být zohledněna v přirážce ke kapitalizační míře."_cp,
        "MK fyzicka rizika");
}

}  // namespace

void CheckMarketYieldVariant(TKXDataObject& root, std::uint8_t variantIndex, TKXDataObject* data,
                             std::uint32_t energyClass, TKXConsistList& list) {
  // Stands before the returns below, so that the two variable variants need a rate for every
  // property type and methodology.
  if (variantIndex == yvVariable || variantIndex == yvVariableSale) {
    const double rate = data->GetDouble("Urok");
    // NaN does not equal 0, so an empty rate needs its own test.
    if (std::isnan(rate) || rate == 0)
      list.AddError("Ve výnosové hodnotě musí být vyplněna míra kapitalizace."_cp, "Urok");
  }
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // These two property types skip all three surcharge checks.
  if (codes.propertyType == 173 || codes.propertyType == 174) return;
  if (!YieldMethodSettings(codes.methodologyGroup)->surchargeRate) return;
  CheckSurchargeNotes(data, list);
  CheckEnergySurcharge(data, energyClass, list);
  CheckPhysicalRiskSurcharge(root, data, list);
}

void CheckCkomYieldVariant(std::uint8_t variantIndex, TKXDataObject* data, TKXConsistList& list) {
  // Other variants have no growth to compare with the rate.
  if (variantIndex != yvCkomGrowing && variantIndex != yvCkomInflation) return;
  const double rate = data->GetDouble("Urok");
  // Growth is brought to a fraction like the rate: Progres 5 and a rate of 5 both become 0.05.
  // With inflation, CkomInflatedGrowth combines the two entries first.
  const long double growth = variantIndex == yvCkomGrowing
                                 ? data->GetDouble("Progres") / 100.0L
                                 : CkomInflatedGrowth(data->GetDouble("Progres"), data->GetDouble("Inflace"));
  // An empty rate fails the first comparison, since NaN > 0 is false, so neither it nor a rate of
  // 0 is compared with the growth.
  if (rate > 0 && CkomRateMeetsGrowth(rate / 100.0L, growth))
    list.AddError("Ve výnosové hodnotě ČKOM nesmí být míra kapitalizace rovna míře růstu výnosů."_cp, "Progres");
}

// Property groups 12 and 8 take the class from the certificate of the active building, other
// groups from the appraisal's findings. When those two groups have no active building, the class
// comes back empty.
std::uint32_t SurchargeEnergyClass(TKXDataObject& root, TKXDataObject* activeBuilding) {
  const std::uint32_t group = ReadAppraisalCodes(root).propertyGroup;
  if (group != 12 && group != 8) return root.GetDword("Nalez.Energeticky prukaz");
  return activeBuilding ? activeBuilding->GetDword("PENB.Energeticky prukaz") : kEmptyDword;
}
