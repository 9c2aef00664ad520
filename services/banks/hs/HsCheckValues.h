#pragma once

#include <cstdint>

class TKXDataObject;
class TKXObject;

// How the HS check reads the appraisal's values.

// The bits of "Rekonstrukce".
inline constexpr std::uint32_t kHsTotalReconstruction = 1;
inline constexpr std::uint32_t kHsPartialReconstruction = 2;

// The year of a text item read as a decimal whole number kept to 16 bits; 65535 (the empty
// year, which no reconstruction year lies before) when the text is no number.
std::uint16_t HsYearOf(TKXDataObject& record, const char* item);

// Whether the Double item is filled and not small (at least 0.005 either way).
bool HsAmountGiven(TKXDataObject& record, const char* item);

// Whether the valued object is used and active.
bool IsHsObjectInUse(TKXObject& object);
