#pragma once

#include <cstdint>

class TKXDataObject;

// The market comparison of an apartment building unit by unit ("DC_POROVNAVACI_TRH" linked
// through "Prehled jednotek" to the unit overview): each unit's unit price, its coefficients
// from the size, floor and orientation tables, its adjusted unit price and its price.

// Flats: the unit price is the comparable flats' average "SJC byty".
void RecalcUnitComparisonFlats(TKXDataObject& data);
// Non-residential units: the unit price is their type's "UJC"; no type coefficient.
void RecalcUnitComparisonNonResidential(TKXDataObject& data);
// Garages: priced per piece from their type's "UJC" and the equipment coefficient.
void RecalcUnitComparisonGarages(TKXDataObject& data);

// One comparable flat's "JC", "KC" and "UJC".
void RecomputeComparableFlat(TKXDataObject& comparable);
// "SJC byty": the sum of the comparables' filled "UJC" over their number; 0 without any.
void AverageComparableFlats(TKXDataObject& data);
// Every unit of the list gets its type's "UJC" as its unit price (0 without a type).
void ApplyTypeUnitPrices(TKXDataObject& data, const char* unitList, const char* typeList);

// The "Id" of a new orientation row: one more than the greatest of the table ("Koef byty
// orientace" or "Koef nebyty orientace"), leaving out the new row itself.
std::uint16_t NextOrientationId(TKXDataObject& data, const char* orientationList, const TKXDataObject* added);
// Every unit of the list oriented by the removed row loses its orientation.
void ClearUnitOrientation(TKXDataObject& data, const char* unitList, std::uint16_t orientationId);

// The code of the orientation choice "nerozhoduje".
inline constexpr std::uint16_t kOrientationIndifferent = 65534;
