#pragma once

class TKXDataObject;

// The yield valuation of an apartment building unit by unit ("DC_VYNOSOVA_TRH" linked through
// "Prehled jednotek" to the unit overview): each unit's rent, costs, profit and yield value
// from its type, and the totals per kind. A missing overview leaves everything as it is.

// Flats: only the units to be valued ("Present"); whole crowns.
void RecalcUnitYieldFlats(TKXDataObject& data);
// Non-residential units: every unit; rent, costs and profit to hundredths.
void RecalcUnitYieldNonResidential(TKXDataObject& data);
// Garages: every unit, without a size coefficient; rent, costs and profit to hundredths.
void RecalcUnitYieldGarages(TKXDataObject& data);

// The unit rent from the monthly rent of the whole unit, when the area is not nought; false
// leaves "ON" as it was.
bool UnitRentFromMonthlyRent(TKXDataObject& unit, const char* areaItem);

// Every unit of the list of the type gets the type's usual rent as its unit rent; the number
// of units changed.
int ApplyTypeRent(TKXDataObject& data, const char* unitList, const TKXDataObject& type);
// The same for every type of the type list, in order.
void ApplyTypeRents(TKXDataObject& data, const char* unitList, const char* typeList);

// "Ocenit vše": every unit of the list is to be valued.
void MarkAllUnitsValued(TKXDataObject& data, const char* unitList);
