#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The title-deed list of the identification page over "Listy vlastnictvi": new deeds, copies,
// deletions and moves. The page inserts and removes the deeds in its list; these rules number
// them and keep the items' numbers and links sound.

// A new empty deed, not yet in the list: the identification's location and the next "Id".
std::unique_ptr<TKXDataClassObject> NewListDeed(TKXDataObject& identification);

// A copy of the source deed, not yet in the list, with the next "Id". Its items take new
// numbers from "Last LV ID" + 1 in the order owners, buildings, units, parcels, building rights,
// so that nothing that names an item of the source (links, valuation rows) moves to the copy;
// the copy's references among its own items follow the new numbers, and every parcel-building
// link of a copied parcel gets its own pair in "Vazby". The existing deeds stay as they are.
std::unique_ptr<TKXDataClassObject> CopyListDeed(TKXDataObject& identification, TKXDataObject& source);

// A copied owner's next "Index", given also to the property of additional co-ownership it holds.
void NumberCopiedOwner(TKXDataObject& identification, TKXDataObject& owner);

// A deed may go only while at least two remain before the deletion.
bool CanDeleteListDeed(TKXDataObject& identification);

// Exchanges the deeds at the two positions of "Listy vlastnictvi"; false (nothing moved) when
// either position is outside the list.
bool SwapListDeeds(TKXDataObject& identification, int position, int other);
