#pragma once

#include <cstdint>

class TKXDataObject;

// The codes of the title page that the valuation methods branch on, read once from the
// appraisal's root record.
struct AppraisalCodes {
  // "Titulni strana.Metodika" (its low 16 bits) and its group.
  std::int16_t methodology;
  std::uint32_t methodologyGroup;
  // "Titulni strana.Typ nemovitosti", its group and the subject of the valuation.
  std::int16_t propertyType;
  std::uint32_t propertyGroup;
  std::uint16_t subject;
  // The state class of "Titulni strana.Typ stavby": 1 finished, 2 under construction,
  // 3 a separate future state.
  std::uint8_t stateClass;

  // A unit is valued: the subject is a unit or the type is a set of units (83, 85).
  bool IsUnitValuation() const;
};

AppraisalCodes ReadAppraisalCodes(TKXDataObject& root);
