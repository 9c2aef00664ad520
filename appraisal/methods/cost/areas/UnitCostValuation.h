#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXList;

// The cost-method valuation of the units of a developer project: the building's reproduction
// cost spread over the units of the unit overview that the method record links to ("Prehled
// jednotek" of a "DC VECNA THU" record).

// Which units take part: all of them, or with units in several buildings those whose "Objekt"
// equals the filter exactly.
struct UnitValuationFilter {
  bool severalBuildings = false;
  AnsiString building;
};

// "Přepočítat": the price per m² (derived from the reproduction cost and the units' total
// area, or the typed one), and every taking-part unit's "JRC", "RC", "Opotrebeni", "VHB",
// "Rozestavenost" and "VHS". Returns the price per m² used. Without an overview nothing is
// written and 0 is returned.
double RecomputeUnitValuation(TKXDataObject& method, const UnitValuationFilter& filter);

// The cell of a unit row the user edited.
enum class UnitValuationEdit { UnitPrice, Wear, Completion, Other };

// The row's values after an edit; garages use their own area and no coefficient here.
void RecomputeUnitValuationRow(TKXDataObject& row, bool garage, UnitValuationEdit edit);

// Sets the completion of every row of the list and brings each row's value at the current
// completion ("VHS") up to date with it.
void SetUnitsCompletion(TKXList* rows, double completion);
