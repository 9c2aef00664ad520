#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The texts of the functional-unit overview's rows: the values of each row's first line, left
// to right, and the texts of its further lines. The overview's widgets only place them.

// "Podil 1" + " / " + "Podil 2", both written as decimal integers; a part that holds no value
// shows empty.
AnsiString FcShareText(TKXDataObject& item);
// "byt.z." for unit type 3, "obč.z." for 4, empty otherwise.
AnsiString FcUnitKindText(std::uint32_t unitTypeCode);

// Parcel: "LV", the number, the area, the land kind, the use, the share. An area that holds
// no value shows empty.
std::vector<AnsiString> FcParcelRowValues(TKXDataObject& parcel);
// Building: "LV", its number text, its use, the numbers of the parcels of lvs under it, the share.
std::vector<AnsiString> FcBuildingRowValues(TKXList* lvs, TKXDataObject& building);
// Unit: "LV", its number text, its use, its kind, the share in the common parts, the share.
std::vector<AnsiString> FcUnitRowValues(TKXDataObject& unit);
// Building right: "LV", its purposes, the protection, the end of validity, the share.
std::vector<AnsiString> FcBuildingRightRowValues(TKXDataObject& right);

// The parcels a building right burdens: "120/3, LV 45; 121, LV 45".
AnsiString FcRightParcelsText(TKXDataObject& right);
// A unit's own parcel on its "Parcela" line: the caption, the land kind and the area in m2
// when they are set.
AnsiString FcUnitParcelText(TKXDataObject& parcel);

// The kinds of an unregistered property ("TypNemovitosti"), 1 to 5, ended by the end row.
extern const SelItem UnregisteredPropertyKinds[];
