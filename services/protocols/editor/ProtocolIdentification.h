#pragma once

#include "appraisal/identification/checks/FunctionalUnitCheckChain.h"

#include <cstdint>

class TKXList;

// The identification pages of a protocol ("Identifikace nemovité věci") without their frames:
// the layout of the title-deed sheets and the size of the functional unit's check.

// The title-deed sheets' form ("LV form type") and layout for the appraisal's property type,
// its methodology group, the identification's "LV mode" and whether the appraisal carries a
// building right; and whether the region frame shows its panel and stays collapsed.
struct LvFormLayout {
  std::uint8_t formType = 0;
  std::uint8_t sheetLayout = 0;
  bool regionPanelShown = true;
  bool regionCollapsed = false;
};
LvFormLayout LvFormLayoutOf(std::uint16_t propertyType, std::uint32_t methodologyGroup, std::uint8_t lvMode,
                            bool buildingRight);

// The items of the title deeds: every owner, building, unit, parcel and building right counts
// once to all and, when used, once to used; a used one adds to all the elements of its inner
// lists (a building's parcels, a unit's parcels and buildings, a parcel's or building right's
// structures).
struct LvItemCounts {
  std::uint32_t all = 0;
  std::uint32_t used = 0;
};
LvItemCounts CountLvItems(TKXList* deeds);

// The progress window of the functional unit's check: its steps and its bar's maximum, for a
// building with a future state (class not 1, or "IsZmenyVKN") or without.
struct FunctionalUnitCheckProgress {
  std::uint32_t steps = 0;
  std::uint32_t barMaximum = 0;
};
FunctionalUnitCheckProgress FunctionalUnitCheckProgressOf(const LvItemCounts& counts, bool future);

// The steps of the functional unit's check in a protocol: its own texts, no step of its own for
// the unregistered properties or the composed future state, and the future identification marked
// whichever state was checked.
const TFcCheckStepPlan& ProtocolFcCheckSteps();
