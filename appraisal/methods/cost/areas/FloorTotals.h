#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
struct TFormatSettings;

// The presentation modes of the floors of a building (0 to 8), chosen by the cost-method frame.
// The odd modes and 8 keep the non-residential floor area; 6 and 7 also the heated area.
bool FloorModeKeepsNonResidential(std::uint8_t mode);
bool FloorModeKeepsHeatedArea(std::uint8_t mode);

// What the totals found besides the stored items: whether any storey is an attic. Null when the
// building has no floor lines, which leaves the attic items as they were.
struct FloorTotalsOutcome {
  bool anyFloor = false;
  bool attic = false;
};

// Recomputes the area totals of a cost-method building record ("DC VECNA THU") from its floor
// lines ("Podlazi") and volume lines ("OP") and stores them; a floor line with rooms gets the sum
// of their counted areas as its usable area. For a unit (isUnit) the building totals are left
// as they are and only the floor-area shares are written. Nothing is rounded.
FloorTotalsOutcome RecalcFloorTotals(TKXDataObject& building, std::uint8_t mode, bool isUnit);

// Replaces the volume lines by one per floor line: "(" + its area expression + ")*(" + its
// height with two decimals in the given settings + ")".
void BuildVolumeLines(TKXDataObject& building, const TFormatSettings& settings);

// The volume expression BuildVolumeLines writes for each floor line, in the floors' order.
std::vector<AnsiString> BuiltVolumeTexts(TKXDataObject& building, const TFormatSettings& settings);

// A volume line that still holds what BuildVolumeLines wrote for its floor line (builtBefore,
// from BuiltVolumeTexts before the floor changed) follows the floor's area and height; a line
// typed or changed by hand stays as it is. True when the line changed.
bool FollowFloorInVolumeLine(TKXDataObject& building, int row, const AnsiString& builtBefore,
                             const TFormatSettings& settings);
