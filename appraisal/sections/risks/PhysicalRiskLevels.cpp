/*
 * Holds the tables that tie hazard records to the provider's services and level codes 1 to 5 to
 * their English and Czech texts, and brings a record's texts in line with its "Value". That value
 * is empty, a plain level, or a mitigated level times kMitigatedLevelBase plus the original one,
 * and the empty case is tested before the number is split. RefreshPhysicalRiskLevels writes Czech
 * texts and UpdateRiskLevelName the English name, both into "LevelName", so the later call decides
 * its language.
 */
#include "appraisal/sections/risks/PhysicalRiskLevels.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <array>

namespace {

// Each row gives the record's name, the service's category and name, and the member of the result
// that holds the value. River flood alone reads "HazardZoneDefended". The importer uses the row
// number as index for its values and records alike.
constexpr PhysicalHazard kPhysicalHazards[kPhysicalHazardCount] = {
    {"HeatStress", "ClimateChange", "HeatStressIndexSSP245Y2050", "HazardZone"},
    {"RiverFlood", "ClimateTimeline", "RiverFloodRCP45Y2050", "HazardZoneDefended"},
    {"DroughtStress", "ClimateChange", "DroughtStressIndexSSP245Y2050", "HazardZone"},
    {"Earthquake", "Hazards", "NathanEarthquake", "HazardZone"},
    {"SeaLevelRise", "ClimateTimeline", "SeaLevelRiseRCP45Y2100", "HazardZone"},
    {"FireWeatherStress", "ClimateChange", "FireWeatherStressIndexSSP245Y2050", "HazardZone"},
    {"PrecipitationStress", "ClimateChange", "PrecipitationStressIndexSSP245Y2050", "HazardZone"},
    {"TropicalCyclone", "ClimateTimeline", "TropicalCycloneRCP45Y2050", "HazardZone"},
    {"ExtratropicalStorm", "Hazards", "NathanExtratropicalStorm", "HazardZone"},
    {"FlashFlood", "Hazards", "NathanFlashFlood", "HazardZone"},
    {"Hail", "Hazards", "NathanHail", "HazardZone"},
    {"StormSurge", "Hazards", "NathanStormSurge", "HazardZone"},
    {"Tornado", "Hazards", "NathanTornado", "HazardZone"},
    {"Tsunami", "Hazards", "NathanTsunami", "HazardZone"},
    {"Wildfire", "Hazards", "NathanWildfire", "HazardZone"},
    {"GlobalLandslide", "OpenData", "GFDRRGlobalLandslide", "HazardZone"},
    {"ColdStress", "ClimateChange", "ColdStressIndexSSP245Y2050", "HazardZone"},
};

// The position is the level code, so the order must not change: "Medium Risk" is 3. The same holds
// for the two tables below.
constexpr std::array<const char*, 6> kHazardLevelNamesProvider = {
    "", "Very Low Risk", "Low Risk", "Medium Risk", "High Risk", "Very High Risk"};
// The provider's names are the English names; codes 6 to 9 have an empty one.
constexpr std::array<const char*, 10> kHazardLevelNamesEn = {
    "", "Very Low Risk", "Low Risk", "Medium Risk", "High Risk", "Very High Risk", "", "", "", ""};
constexpr std::array<const char*, 6> kHazardLevelTextsCz = {
    "", "velmi nízké riziko"_cp, "nízké riziko"_cp, "střední riziko"_cp, "vysoké riziko"_cp, "velmi vysoké riziko"_cp};

// The end row is what stops MitigationReasonText, so it has to stay last. Id 5 is the one
// kMitigationBackToPeak refers to.
constexpr SelItem kMitigationReasonItems[] = {
    PlainSelItem(1, "Nemovitost není v nebezpečné zóně"_cp),
    PlainSelItem(2, "Nemovitost je chráněna proti riziku"_cp),
    PlainSelItem(3, "Nebezpečí není pro nemovitost relevantní"_cp),
    PlainSelItem(4, "Zhoršení rizika na základě odborného vyhodnocení"_cp),
    PlainSelItem(5, "Změna na původní hodnotu z PEAK"_cp),
    kSelItemEndRow,
};

// The reason that an unmitigated hazard keeps for the export.
constexpr std::uint32_t kMitigationBackToPeak = 5;

// Null for an id outside the list, the empty one included; RefreshHazardLevelTexts then leaves
// "MRT" as it was.
const char* MitigationReasonText(std::uint32_t id) {
  for (const SelItem* item = kMitigationReasonItems; item->id != kSelItemEnd; ++item)
    if (item->id == id) return item->text;
  return nullptr;
}

void ClearHazardDescription(TKXDataObject& hazard) {
  if (TWPRtfStorage* description = hazard.GetRichText("MitigationDescription")) description->Clear();
}

// A level without a text (outside the tables) shows as empty rather than as a neighbour's.
void RefreshHazardLevelTexts(TKXDataObject& hazard) {
  const std::uint32_t value = hazard.GetDword("Value");
  if (value == kEmptyDword) return;
  if (value > kMitigatedLevelBase) {
    // For 2 * kMitigatedLevelBase + 4 the division gives 2, "nízké riziko", as the current level,
    // and the remainder 4, "vysoké riziko", as the old one.
    hazard.SetString("LevelName", HazardLevelTextCz(value / kMitigatedLevelBase));
    hazard.SetString("OldLevel", HazardLevelTextCz(value % kMitigatedLevelBase));
    if (const char* reason = MitigationReasonText(hazard.GetDword("MitigationReason"))) hazard.SetString("MRT", reason);
    return;
  }
  hazard.SetString("LevelName", HazardLevelTextCz(value));
  // A plain level has no mitigation, so a reason text left from before must not remain.
  hazard.SetString("MRT", TKXString());
}

}  // namespace

// The table has no end row; callers go through it by kPhysicalHazardCount.
const PhysicalHazard* PhysicalHazards() { return kPhysicalHazards; }

TKXString PhysicalHazardServiceId(const PhysicalHazard& hazard) {
  // This must match the provider's ids character for character, because the importer finds hazards
  // by comparing whole strings.
  return TKXString(hazard.category) + "~^~" + hazard.service;
}

int RiskLevelCode(const TKXString& name) {
  // Starts at 1 so that an empty name does not match the empty entry 0 but gives -1, as an unknown
  // name does. The importer relies on this when it shifts by level - 1.
  for (std::size_t level = 1; level < kHazardLevelNamesProvider.size(); ++level)
    if (name == kHazardLevelNamesProvider[level]) return int(level);
  return -1;
}

TKXString HazardLevelTextCz(std::uint32_t level) {
  // The bound keeps codes from 6 up, which the table does not hold, from reading past its end.
  return level < kHazardLevelTextsCz.size() ? TKXString(kHazardLevelTextsCz[level]) : TKXString();
}

TKXString HazardLevelNameEn(std::uint32_t level) {
  return level < kHazardLevelNamesEn.size() ? TKXString(kHazardLevelNamesEn[level]) : TKXString();
}

const SelItem* MitigationReasonItems() { return kMitigationReasonItems; }

void RefreshPhysicalRiskLevels(TKXDataObject& risks) {
  TKXDataObject* hazards = risks.GetDataObject("FyzickaRizikaHS");
  if (!hazards) return;
  // A missing hazard record is passed over and the rest are still refreshed.
  for (const PhysicalHazard& hazard : kPhysicalHazards)
    if (TKXDataObject* record = hazards->GetDataObject(hazard.record)) RefreshHazardLevelTexts(*record);
}

// Brings the other fields in line after "Value" has changed: an empty value drops name, reason and
// description, a mitigated one keeps reason and description, and a plain level drops the
// description and, with one exception, the reason.
void UpdateRiskLevelName(TKXDataObject& hazard) {
  const std::uint32_t value = hazard.GetDword("Value");
  if (value == kEmptyDword) {
    hazard.SetString("LevelName", TKXString());
    hazard.SetDword("MitigationReason", kEmptyDword);
    ClearHazardDescription(hazard);
    return;
  }
  if (value > kMitigatedLevelBase) {
    // Only the mitigated level is named; the original stays readable as the remainder of "Value".
    hazard.SetString("LevelName", HazardLevelNameEn(value / kMitigatedLevelBase));
    return;
  }
  hazard.SetString("LevelName", HazardLevelNameEn(value));
  // Reason 5 records a return to the provider's value, so it is valid on a plain level; any other
  // reason would describe a mitigation that is gone.
  if (hazard.GetDword("MitigationReason") != kMitigationBackToPeak) hazard.SetDword("MitigationReason", kEmptyDword);
  ClearHazardDescription(hazard);
}
