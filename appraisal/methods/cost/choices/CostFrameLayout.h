#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>

// The layout decisions of the cost-method frame that follow from the appraisal alone.

// The property types whose object is a unit: the unit classification replaces the building's.
bool ClassifiesAUnit(std::uint32_t propertyGroup, std::int32_t propertyType);
// Family houses, cottages and type 81 count their flats one by one ("Pocet bytovych jednotek RD").
bool CountsFamilyHouseFlats(std::uint32_t propertyGroup, std::int32_t propertyType);

// The mode of the units frame and of the floors frame by the property and the methodology's
// cost-method settings.
std::uint8_t UnitsFrameMode(std::uint16_t subjectCode, std::int32_t propertyType, bool bankLayout);
std::uint8_t FloorsFrameMode(std::int32_t propertyType, bool simplifiedPrice, bool bankLayout, bool usesRentRoll);
// Whether the floors frame in that mode calls the rooms' counted area "Užitná plocha"; the
// other modes call it "Započitatelná plocha".
bool FloorsModeShowsUsableArea(std::uint8_t floorsMode);

// What the building state ("Typ stavby", its class 1 to 3) and the data's state show on the
// classification tabs.
struct BuildingStateLayout {
  bool costAssessmentTab;
  bool takeOverButtons;
  bool unusablePanels;  // the two "neumožňuje užívání" panels
  // Empty when the buttons are hidden; code page 1250.
  const char* takeOverCaption;
};
BuildingStateLayout BuildingStateLayoutOf(std::uint8_t stateClass, bool future, bool assessmentHidden);
inline constexpr const char* kTakeOverFromCurrent = "Převzít data ze stávajícího stavu"_cp;
inline constexpr const char* kTakeOverFromFuture = "Převzít data z budoucího stavu"_cp;

// The energy tab: shown only for methodology groups 1 and 101, for the property groups 12,
// 1, 2, 3 and 7 and type 81, never for objects of the sections "SG_OSTATNI" and
// "SG_PRISLUSENSTVI".
bool ShowsEnergyTab(std::uint32_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType,
                    const char* sectionGroup);
// The energy tab's shorter choice lists: property groups 2, 3 and 7 under methodology groups 1
// and 101.
bool UsesShortEnergyLists(std::uint32_t methodologyGroup, std::uint32_t propertyGroup);
