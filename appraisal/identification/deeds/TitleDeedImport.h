#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// A title deed brought into the identification from the cadastre: from an extract file, an
// extract ordered from the remote-access service or the cadastre viewer.

// True when the deed has no number ("Nazev") and no buildings, units, parcels or building rights;
// owners alone leave it empty.
bool IsLvEmpty(TKXDataObject& lv);

// Drops from the deed's owners, buildings, parcels, units and building rights, in this order,
// every item the user did not mark as used ("IsUsed"); the rest keep their order.
void KeepUsedLvItems(TKXDataObject& lv);

// The deed that receives an import: with "LV mode" 0 the first deed of the identification (made
// when there is none), otherwise a new deed the caller appends once it is filled. A new deed takes
// its number now, so the number stays used even when nothing is read into it.
struct ReceivingLv {
  TKXDataObject* target = nullptr;
  // The new deed while the caller has not appended it; empty with "LV mode" 0.
  std::unique_ptr<TKXDataClassObject> fresh;
};
ReceivingLv TakeReceivingLv(TKXDataObject& identification);

// A new deed numbered from the identification's "Last LV Index".
std::unique_ptr<TKXDataClassObject> NewNumberedLv(TKXDataObject& identification);

// With "LV mode" 0 the first deed takes the content of the fresh one. The deed keeps its own "Id"
// (its items name it by "IdxLV", the valued objects by their data), and the parcel-building links
// ("Vazby") of its former buildings, building rights and parcels that the fresh content does not
// hold go. Nothing happens without a first deed.
void TakeOverFirstLv(TKXDataObject& identification, TKXDataObject& fresh);

// Whether the user's login to the remote-access service ("WSDP Username" and "WSDP Password" of
// the options) is given; the values are only tested for being empty.
bool WsdpLoginEntered();
