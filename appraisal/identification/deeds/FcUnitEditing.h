#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The rules of the functional unit's unit dialog over a unit (DC_LV_JEDNOTKA) of the
// identification's future state, without its window.

// The value of the building choice that makes a new building of the future state.
inline constexpr std::uint32_t kFcNewFutureBuilding = 1000000;

// A building as the choice names it: its part of town and its kind with its number.
AnsiString FcUnitBuildingText(TKXDataObject& building);
// The future state's buildings with their deed (", budoucí stavba" on the deed without number),
// the current state's other buildings and parcels whose buildings are their part, and "Nová
// budoucí stavba".
ChoiceTable FcUnitBuildingChoices(TKXDataObject& identification);

// The new building of the future state the unit stands in: entered by hand in the
// identification's municipality, a block of flats numbered as the unit's entrance, with the
// unit's share of the common parts, under the next item "Index".
std::unique_ptr<TKXDataClassObject> NewFcUnitBuilding(TKXDataObject& identification, TKXDataObject& unit);

// Puts the unit into the building chosen by value (a building of either state, or a current
// parcel whose building is its part): a building of the current state is carried into the
// future state with the parcels it stands on, each taken from the future state or verified in
// the cadastre. The building gets the unit's share of the common parts. False when no building
// could be taken; the unit is then left as it was.
bool FcUnitTakeBuilding(TKXDataObject& identification, TKXDataObject& unit, std::uint32_t value);

// The close checks of the mode; empty when the unit passes.
AnsiString FcUnitCloseCheck(TKXDataObject& unit, std::uint8_t mode);
// A co-owner's share must be at least 1.
const char* FcUnitShareRefusal(std::int64_t value);

// Appends to the unit's "Ostatni pozemky" a row of the parcel of that "Index": of the future
// state, or of the current one copied into the future state, unused. False when neither holds it.
bool AddFcUnitOtherParcel(TKXDataObject& identification, TKXDataObject& unit, std::uint32_t parcel);
// Appends a row of a parcel entered for the future state.
void AddFcUnitParcelRow(TKXDataObject& unit, TKXDataObject& parcel);
