/*
 * Decides which modes, tabs and captions the cost-method frame uses, from the property, the
 * subject and the methodology's settings. The functions keep no state and can be called in any
 * order. The order of tests inside them matters, because the first match wins over the later ones.
 */
#include "appraisal/methods/cost/choices/CostFrameLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstring>

namespace {

constexpr std::uint16_t kCostLayoutUnitSubject = 2003;

bool CostLayoutNamedGroup(std::uint32_t methodologyGroup) { return GroupHasTrait(TBankTrait::CostEnergyTab, methodologyGroup); }

}  // namespace

bool ClassifiesAUnit(std::uint32_t propertyGroup, std::int32_t propertyType) {
  return propertyGroup == 2 || propertyGroup == 3 || propertyType == 83 || propertyType == 85;
}

bool CountsFamilyHouseFlats(std::uint32_t propertyGroup, std::int32_t propertyType) {
  return propertyGroup == 1 || propertyGroup == 4 || propertyType == 81;
}

std::uint8_t UnitsFrameMode(std::uint16_t subjectCode, std::int32_t propertyType, bool bankLayout) {
  if (subjectCode != kCostLayoutUnitSubject) return 0;
  // Type 85 comes before the bank layout, so it gets 5 whatever bankLayout says.
  if (propertyType == 85) return 5;
  return bankLayout ? 3 : 1;
}

std::uint8_t FloorsFrameMode(std::int32_t propertyType, bool simplifiedPrice, bool bankLayout, bool usesRentRoll) {
  // For type 11 and the types listed below, the simplified price wins over the bank layout and the
  // rent roll is not looked at.
  if (propertyType == 11) return simplifiedPrice ? 4 : bankLayout ? 6 : 2;
  switch (propertyType) {
    case 12:
    case 41:
    case 42:
    case 43:
    case 81:
      return simplifiedPrice ? 5 : bankLayout ? 7 : 3;
    default:
      break;
  }
  // For the remaining types the rent roll wins even over the simplified price.
  if (usesRentRoll) return 8;
  return simplifiedPrice ? 5 : 1;
}

bool FloorsModeShowsUsableArea(std::uint8_t floorsMode) { return floorsMode == 0 || floorsMode == 1 || floorsMode == 8; }

BuildingStateLayout BuildingStateLayoutOf(std::uint8_t stateClass, bool future, bool assessmentHidden) {
  if (stateClass != 2 && stateClass != 3) return {false, false, true, ""};
  if (stateClass == 2) return {!assessmentHidden, false, false, ""};
  // The caption names the opposite state: future data is taken over from the current state.
  return {!assessmentHidden, true, false, future ? kTakeOverFromCurrent : kTakeOverFromFuture};
}

bool ShowsEnergyTab(std::uint32_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType,
                    const char* sectionGroup) {
  if (!CostLayoutNamedGroup(methodologyGroup)) return false;
  const bool shown = propertyGroup == 12 || propertyGroup == 1 || propertyType == 81 || propertyGroup == 2 ||
                     propertyGroup == 3 || propertyGroup == 7;
  if (!shown) return false;
  // An object without a section group passes; the null test must come first because std::strcmp
  // needs a valid string.
  return !sectionGroup || (std::strcmp(sectionGroup, "SG_OSTATNI") != 0 && std::strcmp(sectionGroup, "SG_PRISLUSENSTVI") != 0);
}

bool UsesShortEnergyLists(std::uint32_t methodologyGroup, std::uint32_t propertyGroup) {
  return CostLayoutNamedGroup(methodologyGroup) && (propertyGroup == 2 || propertyGroup == 3 || propertyGroup == 7);
}
