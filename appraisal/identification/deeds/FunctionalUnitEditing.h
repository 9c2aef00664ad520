#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// What the functional-unit overview's buttons do to the future state of the unit, the deeds of
// the identification's "Listy vlastnictvi BS": items removed from the unit stay stored with
// "FCDelItem" until they are deleted for good; items come back from the current state
// ("Listy vlastnictvi") under the same "Index", or are made by hand on the future state's deed
// without number. The rows of the overview follow in the forms.

enum class TFcItemKind { parcel, building, unit, buildingRight };

// "Pozemky", "Stavby", "Jednotky" or "Prava stavby".
const char* FcItemListName(TFcItemKind kind);

// Takes the item out of the unit: no longer used, removed. A parcel takes along the building
// that is part of it or that was entered by hand; the future state's links to a parcel or
// building are emptied.
void RemoveFcItem(TKXDataObject& identification, TFcItemKind kind, TKXDataObject& item);

// Brings an item offered from the current state into the future state: a removed future item
// is restored in place; otherwise a copy goes onto the future copy of the current deed that
// holds the item's "Index" (made when missing), named after that deed, with the sum of its used
// owners' shares (reduced). A parcel copy counts as added within the unit. Returns the restored
// or placed item; none when the current state holds no item of that "Index".
TKXDataObject* AddFcItemFromCurrentState(TKXDataObject& identification, TFcItemKind kind, TKXDataObject& item);

// The future state's deed without number that receives the items made by hand: a new deed with
// the identification's location and the next deed "Id", appended to the future state.
TKXDataObject& AddUnnamedFutureLv(TKXDataObject& identification);

// An empty item of the kind under the next item "Index" (taken at once, also when the item is
// never placed); a building takes the identification's "Obec", a parcel counts as added.
std::unique_ptr<TKXDataClassObject> NewFcItem(TKXDataObject& identification, TFcItemKind kind);

// Appends an item made by hand to the unnamed deed and marks what comes into the unit with it:
// a building the parcels it stands on; a unit its building and the parcels not yet used; a
// building right relinks the rights, marking the buildings they carry as entered by hand.
TKXDataObject& PlaceNewFcItem(TKXDataObject& identification, TKXDataObject& unnamedLv, TFcItemKind kind,
                              std::unique_ptr<TKXDataClassObject> item);

// Links the future state's building rights anew: each parcel of a right's "Pozemky" (found in
// the future state, else in the current one) gets the right's "PravoStavbyIdx", each building
// that a right names is part of it ("JeSoucasti", "JeSoucastiCode" 2), and manual when asked.
void RelinkFcBuildingRights(TKXDataObject& identification, bool markBuildingsManual);

// Deletes every removed item of the future state for good and empties the links that named
// them: "StavbaIdx" of parcels, units and rights, "ParcelaIdx" of the rights' parcels and
// "PravoStavbyIdx" of parcels. Returns how many items were deleted.
std::uint32_t DeleteRemovedFcItems(TKXDataObject& identification);
