#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The future state of a functional unit: copies of current-state title deeds in the
// identification's "Listy vlastnictvi BS", which receive the items moved into the unit.

// The future-state deed with that "Id"; when there is none, a new one at the front of the list
// with the location, address, "Id", "Idx", "IdKN" and "Nazev" of the first current-state deed
// with that "Id" (but none of its owners or items). None when no current-state deed has it.
TKXDataObject* FindOrAddFutureStateLv(TKXDataObject& identification, std::uint32_t lvId);

// Places the item (normally a copy of a current-state parcel, building, unit or building right)
// at the end of the same list of the future-state copy of the deed that holds the item of its
// "Index", with that copy's number in "LV" and the owners' share in "Podil 1"/"Podil 2": of the
// current deed for a parcel, of the future-state copy for the others. Returns the placed item,
// now owned by that list; none, with the item released, when no current-state deed holds it.
TKXDataObject* AddItemToFutureState(TKXDataObject& identification, std::unique_ptr<TKXDataClassObject> item);
