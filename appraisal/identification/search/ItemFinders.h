#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// Lookups of the title deeds, owners, buildings, units and building rights of a property's
// identification; the parcels have their own in ParcelFinders.h.
//
// "identification" is the record DC_LISTY_VLASTNICTVI: such a lookup searches the deeds in
// use of its "Listy vlastnictvi" (only the first deed when "LV mode" is 0). "lvs" is any list
// of DC_LV records, searched whole. Deeds are searched in order and each item list in order;
// the first match is returned, still owned by its list. When nothing matches, a lookup with a
// message sets it to its missing-item text; a found item leaves the message alone. Lookups
// that report a missing list set "Seznam listů vlastnictví je prázdný" when given none;
// otherwise a missing identification or list is searched as an empty one.

// The deed holding the item of that "Index" among its owners, buildings, units, parcels and
// building rights.
TKXDataObject* FindLvOfItem(TKXDataObject* identification, std::uint32_t index);
TKXDataObject* FindLvOfItemInList(TKXList* lvs, std::uint32_t index);
// The deed holding the building of that "Index"; no identification gives none, silently.
TKXDataObject* FindLvOfBuilding(TKXDataObject* identification, std::uint32_t buildingIndex, AnsiString& message);
// The first deed of the list with the same cadastral area ("KU") and number ("Nazev") as lv.
TKXDataObject* FindLvByKuAndNumber(TKXList* lvs, TKXDataObject* lv);

TKXDataObject* FindUnitByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message);
TKXDataObject* FindUnitByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message);
// An empty id finds the first unit without cadastre identifier.
TKXDataObject* FindUnitById(TKXList* lvs, const AnsiString& id);
// The first unit standing in the building ("StavbaIdx"), on the list's first deed only unless
// allLvs is set.
TKXDataObject* FindUnitOfBuilding(TKXList* lvs, bool allLvs, std::uint32_t buildingIndex, AnsiString& message);

// By the cadastre identifier "Id"; an empty id finds nothing.
TKXDataObject* FindBuildingById(TKXList* lvs, const AnsiString& id);
TKXDataObject* FindBuildingByIdInLvs(TKXDataObject* identification, const AnsiString& id, AnsiString& message);
// Per deed: a building of that "Id", else a parcel or building right of which a building of
// that "Id" is part, else (withUnits) a unit naming such a building; the record found.
TKXDataObject* FindBuildingByIdDeep(TKXList* lvs, const AnsiString& id, AnsiString& message, bool withUnits);
// No identification gives none and leaves the message alone.
TKXDataObject* FindBuildingByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message);
TKXDataObject* FindBuildingByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message);
// Per deed: the building of that "Index", else the used parcel still in the functional unit of
// which a building of that "Index" is part.
TKXDataObject* FindBuildingOrPartByIndex(TKXList* lvs, std::uint32_t index, AnsiString& message);

// An empty id finds the first building right without cadastre identifier.
TKXDataObject* FindBuildingRightById(TKXList* lvs, const AnsiString& id);
TKXDataObject* FindBuildingRightByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message);

// A deep copy, owned by the caller, of the first item of the list with that "Index".
std::unique_ptr<TKXDataClassObject> CopyItemByIndex(const TKXList* items, std::uint32_t index);

// How many buildings, parcels and units of the deeds in use carry the cadastre identifier (an
// empty id counts those without). Each match after the first sets the message to
// "Duplicitní výskyt nemovitostí na LV " and the number of its deed.
std::uint32_t CountItemsWithId(TKXDataObject* identification, const AnsiString& id, AnsiString& message);
