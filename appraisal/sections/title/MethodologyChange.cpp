/*
 * Adapts stored appraisal data to a changed methodology. Independent steps set the identification
 * mode and its deed lists, drop loaded climate results, and translate heating codes from the old
 * methodology's list to the new one's. They work directly on the records passed in and share no
 * other state. Plain values are mostly written through the IfChanged helpers, whose answers are
 * added up, so the caller learns whether anything really changed.
 */
#include "appraisal/sections/title/MethodologyChange.h"

#include "appraisal/sections/title/TitleSections.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/methods/cost/choices/HeatingCarryOver.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <cstring>
#include <optional>

const char* const kEmptyDeedListsQuestion =
    "Zvolená metodika identifikuje nemovitost po funkčních celcích. Dosud zadané listy vlastnictví budou "
    "vymazány. Chcete pokračovat?"_cp;

namespace {

constexpr const char* kTitleClimateHazards[] = {
    "HeatStress",    "RiverFlood",         "DroughtStress",   "Earthquake", "SeaLevelRise", "FireWeatherStress",
    "PrecipitationStress", "TropicalCyclone", "ExtratropicalStorm", "FlashFlood", "Hail",    "StormSurge",
    "Tornado",       "Tsunami",            "Wildfire",        "GlobalLandslide", "ColdStress"};

// The heating list the cost frame offers a building (a unit for a unit's appraisal) under the
// methodology; none before a methodology is chosen.
std::optional<HeatingList> TitleHeatingList(TKXDataObject& root, std::int16_t methodology) {
  // The property type comes from the root record, so both calls made by CarryHeatingToMethodology
  // see the same type and differ only by methodology.
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const auto group = std::uint8_t(MethodologyGroup(methodology));
  if (PropertySubjectCode(type) == psUnit) return UnitHeatingList(group, PropertyTypeGroup(type), type);
  return BuildingHeatingList(group, PropertyTypeGroup(type), type);
}

// A missing list counts as having deeds, so the caller adds a first deed only where a list exists
// and is empty.
bool IdentificationHasDeeds(TKXDataObject& identification) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  return !deeds || deeds->GetCount() != 0;
}

}  // namespace

std::uint8_t AppraisalKindForGroup(std::uint8_t kind, std::uint32_t group) {
  if (kind != 0) return kind;
  return InternalAppraiserOfGroup(group) ? 0 : 1;
}

bool SetByteIfChanged(TKXDataObject& record, const char* path, std::uint8_t value) {
  if (record.GetByte(path) == value) return false;
  record.SetByte(path, value);
  return true;
}

bool SetStringIfChanged(TKXDataObject& record, const char* path, const char* value) {
  // The comparison is by bytes, so a difference in case alone is a change. The value must not be
  // null.
  if (std::strcmp(record.GetString(path).c_str(), value) == 0) return false;
  record.SetString(path, value);
  return true;
}

bool MethodologyChangeEmptiesDeedLists(TKXDataObject& identification, bool deedListsPerState) {
  return deedListsPerState && identification.GetByte("Identifikace mode") == 1;
}

bool ApplyIdentificationModeForMethodology(TKXDataObject& identification, bool deedListsPerState, bool userChange,
                                           const std::function<bool()>& confirmEmptying, TCOMILexikonT* lexicon) {
  const std::uint8_t mode = identification.GetByte("Identifikace mode");
  if (!deedListsPerState) {
    // This branch comes before the test for mode 3, so a kept identification also goes back to
    // mode 1 here. The deed mode is restored from its separate field "LV mode FOM".
    bool changed = SetByteIfChanged(identification, "LV mode", identification.GetByte("LV mode FOM"));
    // The |= runs the write in any case; with || it would be skipped once changed is true.
    changed |= SetByteIfChanged(identification, "Identifikace mode", 1);
    if (!IdentificationHasDeeds(identification)) {
      EnsureOneLv(identification);
      changed = true;
    }
    return changed;
  }
  if (mode == 3) return false;
  if (MethodologyChangeEmptiesDeedLists(identification, deedListsPerState)) {
    // The order matters: a mere load never asks, a missing callback counts as a refusal, and only
    // then is the user asked. Each of these exits comes before the first write, so a refusal
    // leaves the identification untouched.
    if (!userChange || !confirmEmptying || !confirmEmptying()) return false;
    ClearLvListsWithTheirPlace(identification, lexicon);
  }
  // The mode was read before the lists were cleared. Mode 1 gets this far only after the emptying,
  // which counts as a change in itself.
  bool changed = mode == 1;
  changed |= SetByteIfChanged(identification, "LV mode", 2);
  changed |= SetByteIfChanged(identification, "Identifikace mode", 2);
  return changed;
}

bool ResetClimateRisksForGroup(TKXDataObject& root, std::uint32_t group, bool userChange) {
  const TBankDescription* bank = BankOfGroup(group);
  // A group without a known bank is treated like one that imports no climate risks, so loaded
  // results are dropped for it too.
  if (!userChange || (bank && bank->risksPage == TBankRisksPage::HsClimate)) return false;
  if (root.TestData("Rizika.FyzickaRizikaHS") != dtDataObject) return false;
  TKXDataObject* hazards = root.GetDataObject("Rizika.FyzickaRizikaHS");
  if (!hazards || !hazards->GetBool("Loaded")) return false;
  for (const char* hazard : kTitleClimateHazards) hazards->CreateDataObject(hazard, TKXDataObject::kNoIndex);
  // With the flag cleared, a repeated call stops at the test above and reports no change.
  hazards->SetBool("Loaded", false);
  hazards->SetBool("Visible", false);
  return true;
}

bool CarryHeatingToMethodology(TKXReview& review, std::int16_t from, std::int16_t to) {
  TKXDataObject& root = review.GetRootData();
  const std::optional<HeatingList> before = TitleHeatingList(root, from);
  const std::optional<HeatingList> after = TitleHeatingList(root, to);
  // The codes are left alone when either methodology has no list to translate by, and when both
  // use the same list, where each code keeps its meaning.
  if (!before || !after || *before == *after) return false;
  bool changed = false;
  for (const bool future : {false, true})
    ForEachObject(review, future, [&](TKXObject& object) {
      if (SectionCodeOf(object) != "SG_OBJEKTY") return;
      for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
        TKXDataObject& data = object.GetMethod(i)->GetData();
        // Methods that do not store a heating as a number are passed over, and so is an empty
        // heating just below, which has nothing to carry.
        if (data.TestData("Vytapeni") != dtDword) continue;
        const std::uint32_t heating = data.GetDword("Vytapeni");
        if (is_NaN(heating)) continue;
        // The stored code does not tell which list it belongs to. The function must therefore run
        // once per change, with from being the methodology the codes were entered under; a second
        // run would translate codes already translated.
        changed |= SetDwordIfChanged(data, "Vytapeni", CarriedHeating(heating, *before, *after));
      }
    });
  return changed;
}

bool SetDwordIfChanged(TKXDataObject& record, const char* path, std::uint32_t value) {
  if (record.GetDword(path) == value) return false;
  record.SetDword(path, value);
  return true;
}
