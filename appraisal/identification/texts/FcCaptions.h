#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The short texts of the functional-unit overview: code names and the captions of the buildings
// and parcels that items refer to (the building and parcel records kept inside an item).

// One row of a short-name table; a row without a short name ends the table.
struct FcCodeEntry {
  const char* shortName;
  std::uint32_t code;
  const char* longName;
};

// The building types: "č.p." 0, "č.e." 1, "bez čp/če" 2, "rozest." 3, "s roz.jed" 4,
// "posch. garáž" 5, "vod.dílo" 6.
extern const FcCodeEntry FcBuildingTypes[];
// The building uses 1 to 30; those without a short name of their own show their cadastre name.
const FcCodeEntry* FcBuildingUses();

// The short name of the first row with the code; the empty text when the table has none.
AnsiString FcCodeName(const FcCodeEntry* table, std::uint32_t code);

// "Běchovice, č.p. 12, LV 45, byt.dům": part of town, the type's short name, the number for
// types 0 and 1, then the deed and the use when set.
AnsiString FcBuildingCaption(TKXDataObject& building);
// "120/3, LV 45": the parcel number and the deed when set.
AnsiString FcParcelCaption(TKXDataObject& parcel);
// "120/3, 121, LV 45" when all parcels lie on one deed; otherwise one parcel a line with its
// deed. A deed the references do not name is left out with its word.
AnsiString FcParcelListCaption(TKXList* parcels);
// "Běchovice, č.p. 12, byt.dům": the building that a parcel or building-right row names, with the
// short names of its type and its use code.
AnsiString FcBuildingUseCaption(TKXDataObject& building);
