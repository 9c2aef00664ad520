#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>

class TKXDataObject;

// The property-state part of the findings: use, utilities, position in the municipality and
// surroundings, with a current and a future state.

// Which rows the property-state frame shows for the subject (2003 unit, 2004 land, others).
struct TPropertyStateRows {
  bool futureState = false;  // with the heading "Současný stav"
  bool landUse = false;
  bool use = false;
  bool shortUtilities = false;
  bool longUtilities = false;
};
TPropertyStateRows LayOutPropertyState(std::uint16_t subject, bool showFutureState);

// An exclusive row of boxes on bits of a byte: the user's change of the box of the bit keeps
// its new state and clears the other bits of the row (mask); bits outside it stay.
std::uint8_t ExclusiveBits(std::uint8_t value, std::uint8_t mask, int bit, bool checked);
inline constexpr std::uint8_t kUseBits = 0x3F;           // "Druh vyuziti", bits 0 to 5
inline constexpr std::uint8_t kSurroundingsBits = 0x3C;  // "Druh polohy", bits 2 to 5

// "Převzít ze současného stavu": land use, use and utilities of the current state become the
// future state's.
void CopyCurrentStateToFuture(TKXDataObject& findings);

// The choices of "Poloha v obci" in their three groups; each item's shown text names its group.
extern const SelItem PositionInMunicipalityItems[];
