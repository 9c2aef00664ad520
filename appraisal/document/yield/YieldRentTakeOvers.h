#pragma once

class TKXDataObject;
struct SelItem;

// The residential rent rows that the market yield frame takes over besides the floors of the
// cost method (YieldRentRows.h): each is appended to the yield data's "Vynosy" with the unit
// rent given and priced when the rent and the area are known.

// The row of a flat valued by the cost method: named by the object and the flat's floor as the
// floor table words it (floorItems may be null), of the counted area.
void AppendFlatRentRow(TKXDataObject& yieldData, const char* objectName, TKXDataObject& methodData,
                       const SelItem* floorItems, double unitRent);

// The rows of a unit overview ("Prehled jednotek"): named by the unit's number, of its counted
// area; the list is chosen by "Typ seznamu jednotek" (1 "Jednotky KN", 2 "Jednotky"); any
// other type gives no rows.
void AppendOverviewRentRows(TKXDataObject& yieldData, TKXDataObject& overview, double unitRent);
