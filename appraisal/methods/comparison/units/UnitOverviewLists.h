#pragma once

#include <vector>

class TKXDataObject;

// The records of a list of the method data, read through its link to the unit overview
// ("Prehled jednotek.Byty", ...) or held by the data itself ("Koef byty velikost"); none when
// the link or the list is missing.
std::vector<TKXDataObject*> UnitListRecords(TKXDataObject& data, const char* path);

// The first type row of the list whose "Id" is the unit's "Typ prostoru"; null without one.
TKXDataObject* UnitTypeOf(TKXDataObject& data, const char* typeList, const TKXDataObject& unit);

// The "Hodnota" of the last band of the list, in order, with "Od" <= value < "Do"; the
// fallback when no band holds the value.
double BandCoefficient(TKXDataObject& data, const char* bandList, double value, double fallback);

// An empty number as 0.
double ZeroIfEmpty(double value);
