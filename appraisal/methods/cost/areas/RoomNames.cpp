/*
 * Maps a room's type number to a fixed list of suggested names, with one lookup for rooms of
 * buildings and one for rooms of units. Both answer a span over a constant table, so no list is
 * copied and the span stays valid for the whole run. Several tables serve both lookups, and a
 * change to one of those shows in both places.
 */
#include "appraisal/methods/cost/areas/RoomNames.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// "chodba" stands twice in the building's list of residential names.
const char* const kBuildingResidentialNames[] = {
    "pokoj", "obývací pokoj"_cp, "obývací pokoj s kk"_cp, "dětský pokoj"_cp, "ložnice"_cp, "kuchyň"_cp,
    "kuchyňský kout"_cp, "chodba", "předsíň"_cp, "koupelna", "WC", "koupelna s WC", "sklad", "komora", "spíž"_cp,
    "balkon", "lodžie zasklená"_cp, "lodžie nezasklená"_cp, "terasa", "herna", "hala", "chodba", "schodiště"_cp,
    "zádveří"_cp, "fitness", "šatna"_cp, "sklep", "technická místnost"_cp, "zimní zahrada"_cp, "garáž"_cp};
// Names with Czech letters carry the _cp suffix and plain ASCII ones do not; a new name has to
// follow the same rule to match its neighbours.
const char* const kOfficeNames[] = {"sklad", "archiv", "dílna"_cp, "provozní místnost"_cp, "kuchyňka"_cp,
                                    "kancelář"_cp, "zasedací místnost"_cp, "jídelna"_cp};
// Used for buildings alone, as are the logistics, garage and service names; units get the office
// names for type 1100 and nothing for 1500, 1700 and 1800.
const char* const kShopNames[] = {"prodejna", "kancelář"_cp, "sklad", "showroom", "zasedací místnost"_cp, "kuchyňka"_cp};
const char* const kStorageNames[] = {"kancelář"_cp, "dílna"_cp, "denní místnost"_cp, "provozní prostor"_cp,
                                     "údržba"_cp, "příjmový prostor"_cp, "expedice"};
const char* const kProductionNames[] = {"výrobní hala"_cp, "manipulace", "příjem"_cp, "expedice", "sklad",
                                        "údržba"_cp, "dílna"_cp, "výdejna"_cp, "kancelář"_cp, "zkušebna"_cp,
                                        "vývojová dílna"_cp, "sklad nebezpečných látek"_cp};
const char* const kLogisticsNames[] = {"sklad", "příjem"_cp, "expedice", "kancelář"_cp, "distribuce",
                                       "sociální zázemí"_cp, "prostor pro balení"_cp, "manipulační prostory"_cp};
const char* const kOtherSpaceNames[] = {"skladové zpevněné plochy venkovní"_cp, "nezpevněné skladové plochy venkovní"_cp,
                                        "parkovací plochy"_cp, "přestřešené venkovní plochy"_cp, "přístřešek"_cp,
                                        "ocelový sklad opláštěný"_cp, "ocelový sklad neopláštěný"_cp,
                                        "stavba nezapsaná v KN"_cp};
const char* const kGarageNames[] = {"garáž"_cp, "manipulační plocha"_cp, "parkovací plochy"_cp, "parkovací místo"_cp,
                                    "servis"};
const char* const kServiceNames[] = {"sociální zázemí"_cp, "společná místnost"_cp, "kuchyňka"_cp, "kancelář"_cp,
                                     "ordinace", "jednací místnost"_cp};
const char* const kOperationsNames[] = {"sklad", "příjem"_cp, "expedice", "kancelář"_cp, "jídelna"_cp,
                                        "denní místnost"_cp, "dílna"_cp};
const char* const kNonRentableNames[] = {"chodby", "výtahové šachty"_cp, "ostatní zázemí"_cp};

// Each of these also stands in the building's residential list, but in another order and without
// entries such as "sklad" or "hala".
const char* const kUnitResidentialNames[] = {
    "obývací pokoj"_cp, "pokoj", "dětský pokoj"_cp, "ložnice"_cp, "kuchyň"_cp, "herna", "chodba", "schodiště"_cp,
    "koupelna", "WC", "fitness", "komora", "sklep", "technická místnost"_cp, "zimní zahrada"_cp,
    "lodžie zasklená"_cp, "lodžie nezasklená"_cp, "balkon", "terasa", "garáž"_cp};

}  // namespace

// Space ids have to match exactly: 1000 gives the office names, while a subtype such as 1005 gives
// an empty span, and so do the codes 100 to 106, which UnitRoomNames handles.
std::span<const char* const> BuildingRoomNames(std::uint32_t typeId) {
  if (typeId <= 25 || typeId == 1300) return kBuildingResidentialNames;
  switch (typeId) {
    case 1000: return kOfficeNames;
    case 1100: return kShopNames;
    case 1200: return kStorageNames;
    case 1400: return kProductionNames;
    case 1500: return kLogisticsNames;
    case 1600: return kOtherSpaceNames;
    case 1700: return kGarageNames;
    case 1800: return kServiceNames;
    case 1900: return kOperationsNames;
    case 9900: return kNonRentableNames;
    default: return {};
  }
}

std::span<const char* const> UnitRoomNames(std::uint32_t typeKey) {
  // The low range ends at 11 here, not at 25, so a unit's type 12 falls through to the empty
  // default.
  if (typeKey <= 11 || typeKey == 100 || typeKey == 1300) return kUnitResidentialNames;
  switch (typeKey) {
    // A space id and its code share a list: 1200 and 102 both give the storage names.
    case 1000: case 1100: case 101: return kOfficeNames;
    case 1200: case 102: return kStorageNames;
    case 1900: case 103: return kOperationsNames;
    case 1400: case 104: return kProductionNames;
    case 1600: case 105: return kOtherSpaceNames;
    case 9900: case 106: return kNonRentableNames;
    default: return {};
  }
}
